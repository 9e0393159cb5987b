/*
 * Turns two marker objects into a pixel rectangle and copies that part of a bitmap into a new
 * texture, after cutting the rectangle to the bitmap's edges.
 */
#include "ui/widgets/screen_shot.h"

#include "engine/system/log.h"

namespace pavolia {

Rect ZoneOnScreen(const SceneObject& zone, const Camera& camera) {
    const Vec3 topLeft = camera.WorldToScreen(zone.Child(0)->Position());
    const Vec3 bottomRight = camera.WorldToScreen(zone.Child(1)->Position());
    // Since y grows upwards, the least corner takes its x from the top left marker and its y from
    // the bottom right one.
    return Rect::Between({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
}

Shared<Texture> CutOut(const Bitmap& screen, Rect rect) {
    // Corners that were converted from the world may fall a hair short of a whole pixel.
    constexpr float kHair = 0.01f;
    const Vec2 min = glm::max(rect.Min(), 0.0f);
    // A side of 99.995 counts as 100 pixels, not 99.
    const Vec2 size = glm::floor(glm::min(rect.Max(), Vec2(screen.Width(), screen.Height())) - min + kHair);
    if (size.x < 1 || size.y < 1) {
        LogError("There is nothing to capture: the rectangle covers no pixel of the screen");
        return nullptr;
    }
    const Vec2 corner = glm::floor(min + kHair);
    return std::make_shared<Texture>(screen.Crop(Rect::Between(corner, corner + size)));
}

}  // namespace pavolia
