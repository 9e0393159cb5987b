/*
 * Turns SDL's events into calls on `Input` and puts the game's picture on the display. A frame
 * goes through `PollEvents`, which also sets the screen's size, then `Draw`, then `Present`, which
 * swaps and sleeps. Three measures meet here: window points, which SDL's mouse uses, drawable
 * pixels, and screen points, which are pixels counted from the bottom left of the viewport. The
 * conversions between them read the window's current size, so nothing has to be kept up to date on
 * a resize.
 */
#include "engine/system/window.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/graphics/display.h"
#include "engine/graphics/gpu.h"
#include "engine/input/input.h"
#include "engine/system/application.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

// Aspects are width over height.
constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 9.0f / 21;
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestSide = 120;
constexpr int kDefaultFrameRate = 60;

void OpenDisplay() {
    // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
    const bool asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = opened ? SDL_GetCurrentVideoDriver() : "";
    // A driver that shows nothing is accepted when the environment names a driver, as for a run
    // without a display.
    if (!opened || (!asked && (driver == "offscreen" || driver == "dummy"))) {
        throw std::runtime_error("There is no display to open the game's window on.");
    }
}

Vec2 SizeThatFitsDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignSize;
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / kDesignSize;
    // The smaller ratio keeps the design's proportions, and the 1 keeps the window from growing
    // past the design size: ratios of 0.5 and 0.7 give a window at half size.
    return glm::round(kDesignSize * std::min({room.x, room.y, 1.0f}));
}

// Tilt is optional, so a device without a sensor passes silently. The first accelerometer that
// opens is enough; its readings then arrive as events in `Handle`.
void OpenTiltSensor() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) return;
    }
}

}  // namespace

Window::Window(const char* title, std::optional<Vec2> size) {
    // SDL can make mouse events out of touches and touches out of mouse events. With both off, one
    // press is not posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The hints come first, since SDL reads some of them only while it sets up video or creates a
    // window.
    OpenDisplay();
    const glm::ivec2 points(size ? *size : SizeThatFitsDisplay());
    window_ = gpu::OpenWindow(title, points.x, points.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    OpenTiltSensor();
}

Window::~Window() {
    // SDL's video stays up until the process ends: unloading the graphics driver would strand what it has allocated.
    gpu::CloseWindow();
}

// Cuts the longer side to keep the aspect within its limits, and centres what is left. A window of
// 1920 by 1080 gets 810 by 1080 with its corner at (555, 0); one of 900 by 2400 gets 900 by 2100
// at (0, 150). Sides are at least 1, so a window of no size still yields a viewport that can be
// divided by.
Rect Window::ViewportIn(Vec2 windowSize) {
    const Vec2 largest{windowSize.y * kWidestAspect, windowSize.x / kNarrowestAspect};
    const Vec2 size = glm::max(glm::min(windowSize, glm::round(largest)), 1.0f);
    const Vec2 corner = glm::floor((windowSize - size) * 0.5f);
    return Rect::Between(corner, corner + size);
}

Rect Window::Viewport() const {
    return ViewportIn(PixelSize());
}

bool Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events queued behind the quit are left unhandled, and the screen keeps its size.
        if (event.type == SDL_QUIT) return false;
        Handle(event);
    }
    // Set on each call instead of on a resize event, so a change of pixel density is picked up as
    // well.
    Screen::SetSize(Viewport().Size());
    return true;
}

void Window::Draw() const {
    const bool minimized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    if (!minimized) Display::DrawInWindow(Viewport());
}

void Window::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

std::string Window::UserDataDir(const char* program) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", program), SDL_free);
    // SDL's path ends in a separator, and `parent_path` takes off just that: "/data/game/" becomes
    // "/data/game".
    if (path) return std::filesystem::path(path.get()).parent_path();
    // The folder cannot be made, as in a read-only home. The game plays all the same; each save says what went wrong.
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/{}", home ? home : ".", program);
}

void Window::Show() const {
    SDL_GL_SwapWindow(window_);
}

Bitmap Window::ReadPixels() const {
    // A swap leaves the back buffer undefined, so the frame is drawn anew before it is read.
    Draw();
    return Display::ReadWindow(PixelSize());
}

// The reverse of `MouseToScreen`. Take a window of 400 by 800 points with 800 by 1600 pixels, all
// viewport: screen point (200, 400) lies 1200 pixels from the top, which makes (100, 600) in the
// window, and the window's position is added to that.
glm::ivec2 Window::ScreenToDisplay(Vec2 screenPoint) const {
    const Vec2 pixels = PixelSize();
    const Vec2 fromBottom = screenPoint + Viewport().Min();
    glm::ivec2 points(1);
    SDL_GetWindowSize(window_, &points.x, &points.y);
    const Vec2 inWindow = Vec2(fromBottom.x, pixels.y - fromBottom.y) / pixels * Vec2(points);
    glm::ivec2 corner(0);
    SDL_GetWindowPosition(window_, &corner.x, &corner.y);
    return corner + glm::ivec2(glm::floor(inWindow));
}

// Each frame is due one period after the last was. At 50 frames a second, with the last due at 100
// ms, a call at 110 sleeps until 120; a call at 150 does not sleep, and the next frame is due at
// 170.
float Window::Present(int framesPerSecond) {
    Show();
    const auto period =
        Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate);
    // A late frame is not made up for by hurrying the next ones.
    frameDue_ = std::max(frameDue_ + period, Clock::now());
    std::this_thread::sleep_until(frameDue_);
    // Measured from wake to wake, so the time slept is included. The first call counts from the
    // window's construction.
    const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
    return std::chrono::duration<float>(frameStart_ - previous).count();
}

void Window::Handle(const SDL_Event& event) {
    const auto finger = [&](void (*post)(Vec2, PointerId)) {
        // A touch pad reports fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // The mask clears the sign bit of SDL's 64-bit finger id.
        post(FingerToScreen({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId & SDL_MAX_SINT64);
    };
    const auto button = [&](void (*post)(Vec2, PointerId)) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        // Noted before it is posted, so `HandedOn` already agrees when `Input` gets the press.
        handed_.mouse = MouseToScreen(event.button.x, event.button.y);
        handed_.mouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
        post(handed_.mouse, kMousePointer);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return button(Input::PostPress);
        case SDL_MOUSEBUTTONUP:
            return button(Input::PostRelease);
        case SDL_MOUSEMOTION:
            handed_.mouse = MouseToScreen(event.motion.x, event.motion.y);
            return Input::PostMove(handed_.mouse);
        case SDL_FINGERDOWN:
            return finger(Input::PostPress);
        case SDL_FINGERUP:
            return finger(Input::PostRelease);
        case SDL_FINGERMOTION:
            return finger(Input::PostMove);
        case SDL_SENSORUPDATE: {
            // The sensor feels the push that holds the device up, which is the opposite of gravity.
            const float* push = event.sensor.data;
            // In units of g: a device at rest whose sensor reads (0, 9.8, 0) posts about (0, -1,
            // 0).
            return Input::PostAcceleration(-Vec3(push[0], push[1], push[2]) / SDL_STANDARD_GRAVITY);
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Holding the key down counts as one press. SDLK_AC_BACK is the back button on
            // Android.
            if (event.key.repeat || (key != SDLK_ESCAPE && key != SDLK_AC_BACK)) return;
            ++handed_.backPresses;
            return Input::PostBack();
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::PostFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::PostFocus(false);
            return;
        default:
            return;
    }
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// A point on the bars is not clamped: it comes out negative or beyond the viewport's size.
Vec2 Window::FingerToScreen(Vec2 fraction) const {
    return Vec2(fraction.x, 1 - fraction.y) * PixelSize() - Viewport().Min();
}

Vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 points(1);
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // The half aims at the middle of the point, so that `ScreenToDisplay`, which rounds down,
    // leads back to the same one.
    return FingerToScreen((Vec2(x, y) + 0.5f) / Vec2(points));
}

}  // namespace pavolia
