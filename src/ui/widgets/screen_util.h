// The size of the screen and its nine anchor points, in world units as the main camera sees them.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

enum class ScreenAnchor { CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
EnumNames<ScreenAnchor> NamesOf(ScreenAnchor);

class Native2dScreenUtil {
public:
    /// The width and height in view, less the camera's x and y.
    static float GetScreenWidth();
    static float GetScreenHeight();

    static Vec2 GetScreenCenter() { return PointAt(ScreenAnchor::CENTER); }
    static Vec2 GetScreenTopCenter() { return PointAt(ScreenAnchor::TOP); }
    static Vec2 GetScreenBottomCenter() { return PointAt(ScreenAnchor::BOTTOM); }
    static Vec2 GetScreenMiddleLeft() { return PointAt(ScreenAnchor::LEFT); }
    static Vec2 GetScreenMiddleRight() { return PointAt(ScreenAnchor::RIGHT); }
    static Vec2 GetScreenTopLeft() { return PointAt(ScreenAnchor::TOP_LEFT); }
    static Vec2 GetScreenTopRight() { return PointAt(ScreenAnchor::TOP_RIGHT); }
    static Vec2 GetScreenBottomLeft() { return PointAt(ScreenAnchor::BOTTOM_LEFT); }
    static Vec2 GetScreenBottomRight() { return PointAt(ScreenAnchor::BOTTOM_RIGHT); }

    static Vec2 PointAt(ScreenAnchor anchor);
    /// The way from the middle of a rectangle to that point of it, in fractions of its size.
    static Vec2 OffsetOf(ScreenAnchor anchor);
};

}  // namespace pavolia
