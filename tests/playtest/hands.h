// How the player's touches reach the game: posted straight into the engine, or made with the mouse on a real window.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/system/math.h"

namespace pavolia {
class Window;
}

namespace pavolia::playtest {

/// Points are on the screen. Each call returns once the engine has what was done, for its next frame.
class Hands {
public:
    virtual ~Hands() = default;

    virtual void Press(Vec2 point) = 0;
    virtual void Move(Vec2 point) = 0;
    virtual void Release(Vec2 point) = 0;
    virtual void PressBack() = 0;
};

/// A finger, straight into the engine.
class PostingHands final : public Hands {
public:
    void Press(Vec2 point) override;
    void Move(Vec2 point) override;
    void Release(Vec2 point) override;
    void PressBack() override;
};

/// The mouse and the Escape key of the X display that shows `window`, worked by xdotool. What they do goes through the
/// display and the window's own handling of its events.
class WindowHands final : public Hands {
public:
    explicit WindowHands(Window& window);
    ~WindowHands() override;
    WindowHands(const WindowHands&) = delete;
    WindowHands& operator=(const WindowHands&) = delete;

    void Press(Vec2 point) override;
    void Move(Vec2 point) override;
    void Release(Vec2 point) override;
    void PressBack() override;

private:
    /// Moves the pointer there and does `then`, and waits until the window has handed it on.
    void Act(Vec2 point, const char* then, bool held);
    void Send(const std::string& command);
    /// Pumps the window's events until `arrived` says so. Throws after a while.
    void AwaitWindow(const char* what, const std::function<bool()>& arrived);

    Window& window_;
    std::FILE* xdotool_ = nullptr;
};

}  // namespace pavolia::playtest
