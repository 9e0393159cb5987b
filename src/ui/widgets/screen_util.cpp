/*
 * Finds points of the main camera's view by adding a fraction of the view's size to the camera's
 * position. The fractions come from OffsetOf, which needs no camera and so serves other rectangles
 * too.
 */
#include "ui/widgets/screen_util.h"

#include "engine/graphics/camera.h"

namespace pavolia {

EnumNames<ScreenAnchor> NamesOf(ScreenAnchor) {
    using enum ScreenAnchor;
    return {{"CENTER", CENTER},
            {"TOP", TOP},
            {"BOTTOM", BOTTOM},
            {"LEFT", LEFT},
            {"RIGHT", RIGHT},
            {"TOP_LEFT", TOP_LEFT},
            {"TOP_RIGHT", TOP_RIGHT},
            {"BOTTOM_LEFT", BOTTOM_LEFT},
            {"BOTTOM_RIGHT", BOTTOM_RIGHT}};
}

float Native2dScreenUtil::GetScreenWidth() {
    return Camera::Main()->ViewSize().x - GetScreenCenter().x;
}

float Native2dScreenUtil::GetScreenHeight() {
    return Camera::Main()->ViewSize().y - GetScreenCenter().y;
}

Vec2 Native2dScreenUtil::PointAt(ScreenAnchor anchor) {
    const Ref<Camera> camera = Camera::Main();
    // With the camera at (3, 1) and a view of 20 by 10, TOP_RIGHT is (3 + 10, 1 + 5) = (13, 6).
    return Vec2(camera->Object()->Position()) + OffsetOf(anchor) * camera->ViewSize();
}

Vec2 Native2dScreenUtil::OffsetOf(ScreenAnchor anchor) {
    // The anchor's number is the index, so the entries must stay in the order of ScreenAnchor.
    static constexpr std::array<Vec2, 9> kDirections{
        {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
    return kDirections.at(static_cast<std::size_t>(anchor)) * 0.5f;
}

}  // namespace pavolia
