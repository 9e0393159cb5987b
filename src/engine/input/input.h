// What the fingers, the mouse, the tilt sensor and the back key do in this frame. A host (the window, a test) posts
// events at any time; they take effect at the start of the next frame.
#pragma once

#include <cstdint>
#include <span>

#include "engine/system/math.h"

namespace pavolia {

using PointerId = std::int64_t;
/// Fingers have ids from 0 up.
inline constexpr PointerId kMousePointer = -1;

/// A finger, or the mouse with its left button. Positions are screen pixels from the bottom left.
struct Pointer {
    PointerId id = kMousePointer;
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last frame
    bool held = false;
    bool pressed = false;    ///< went down in this frame
    bool released = false;   ///< went up in this frame
    bool cancelled = false;  ///< released by the loss of focus, not by the player
};

class Input {
public:
    /// "The pointer" is the mouse or the first finger on the screen. It keeps its position after a release.
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();

    /// The fingers on the screen, with those lifted in this frame. The mouse is no touch.
    static std::span<const Pointer> Touches();
    static int TouchCount();
    /// Null until the mouse is used, and again from the moment a finger takes over.
    static const Pointer* Mouse();

    /// While off, a finger that comes down beside another is ignored until it is lifted. On at the start.
    static void SetMultiTouch(bool on);

    /// In g; x is positive when the device leans to the right.
    static Vec3 Acceleration();
    static bool BackPressed();
    static bool HasFocus();
    static bool FocusChanged();

    static void PostPress(Vec2 position, PointerId id = kMousePointer);
    static void PostMove(Vec2 position, PointerId id = kMousePointer);
    static void PostRelease(Vec2 position, PointerId id = kMousePointer);
    static void PostAcceleration(Vec3 acceleration);
    static void PostBack();
    /// Losing the focus releases every pointer.
    static void PostFocus(bool focused);

    /// Applies what was posted. An event that would hide an earlier one of the same frame, such as the release of a
    /// very quick tap, waits for the next frame.
    static void BeginFrame();
};

}  // namespace pavolia
