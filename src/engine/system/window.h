// The game's window: it feeds `Input`, shows the frames and paces them.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/graphics/bitmap.h"
#include "engine/system/math.h"

struct SDL_Window;
union SDL_Event;

namespace pavolia {

/// There is one at most. It must outlive the engine, whose textures live in its context.
class Window {
public:
    /// With no `size` it is as large as suits the display. Throws if there is no display.
    Window(const char* title, std::optional<Vec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The part of a window that shows the game; the rest is bars.
    static Rect ViewportIn(Vec2 windowSize);
    Rect Viewport() const;

    /// Hands what has happened since the last call to the engine. False once the player has closed the window.
    bool PollEvents();
    /// The drawing step of a frame.
    void Draw() const;
    /// Shows the frame drawn and sleeps until the next is due. Returns the seconds since it last returned.
    float Present(int framesPerSecond);
    /// Shows the frame drawn at once.
    void Show() const;
    /// Draws the window, bars and all, and reads it back.
    Bitmap ReadPixels() const;

    /// Where a screen point is on the display, in the display's whole points from its top left: where the mouse
    /// pointer goes to touch it.
    glm::ivec2 ScreenToDisplay(Vec2 screenPoint) const;

    /// What the window has last handed to the engine, for a host that works it from outside.
    struct Handed {
        Vec2 mouse{0};  ///< in screen points
        bool mouseHeld = false;
        int backPresses = 0;
    };
    const Handed& HandedOn() const { return handed_; }

    /// Hands a link to the browser.
    static void OpenLink(const std::string& url);
    /// Where the system wants `program` to keep its user's data, without a closing slash.
    static std::string UserDataDir(const char* program);

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    Vec2 PixelSize() const;
    /// From fractions of the window, y down.
    Vec2 FingerToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point frameDue_ = frameStart_;
    Handed handed_;
};

}  // namespace pavolia
