#include "hands.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/input/input.h"
#include "engine/system/window.h"

namespace pavolia::playtest {
namespace {

constexpr PointerId kFinger = 0;
/// X events are asynchronous, but on an idle display they arrive in milliseconds.
constexpr auto kPatience = std::chrono::seconds(10);

}  // namespace

void PostingHands::Press(Vec2 point) {
    Input::PostPress(point, kFinger);
}

void PostingHands::Move(Vec2 point) {
    Input::PostMove(point, kFinger);
}

void PostingHands::Release(Vec2 point) {
    Input::PostRelease(point, kFinger);
}

void PostingHands::PressBack() {
    Input::PostBack();
}

WindowHands::WindowHands(Window& window) : window_(window) {
    // One xdotool for the whole run, which reads its commands line by line: starting one for each would take longer
    // than the frame.
    // Should it end, writing to it fails, and says so, in place of ending this program.
    std::signal(SIGPIPE, SIG_IGN);
    xdotool_ = popen("xdotool -", "w");
    if (!xdotool_) throw std::runtime_error("cannot start xdotool");
    // The pointer starts wherever the display had it, perhaps over the window. In a place of its own, it makes the run
    // the same every time.
    Move(Vec2(1));
}

WindowHands::~WindowHands() {
    pclose(xdotool_);
}

void WindowHands::Press(Vec2 point) {
    Act(point, " mousedown 1", true);
}

void WindowHands::Move(Vec2 point) {
    Act(point, "", window_.HandedOn().mouseHeld);
}

void WindowHands::Release(Vec2 point) {
    Act(point, " mouseup 1", false);
}

void WindowHands::PressBack() {
    const int before = window_.HandedOn().backPresses;
    Send("key Escape");
    AwaitWindow("the back key", [&] { return window_.HandedOn().backPresses > before; });
}

void WindowHands::Act(Vec2 point, const char* then, bool held) {
    const glm::ivec2 onDisplay = window_.ScreenToDisplay(point);
    Send(fmt::format("mousemove {} {}{}", onDisplay.x, onDisplay.y, then));
    AwaitWindow("the mouse", [&] {
        const Window::Handed& handed = window_.HandedOn();
        // A whole point on the display may be more than one on the screen, and the window takes its middle.
        return handed.mouseHeld == held && glm::distance(handed.mouse, point) <= 1.5f;
    });
}

void WindowHands::Send(const std::string& command) {
    if (std::fputs((command + '\n').c_str(), xdotool_) < 0 || std::fflush(xdotool_) != 0) {
        throw std::runtime_error("xdotool has stopped");
    }
}

void WindowHands::AwaitWindow(const char* what, const std::function<bool()>& arrived) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    do {
        if (!window_.PollEvents()) throw std::runtime_error("the window was closed");
        if (arrived()) return;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    throw std::runtime_error(fmt::format("the window never got {} from xdotool", what));
}

}  // namespace pavolia::playtest
