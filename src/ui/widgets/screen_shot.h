// Finds a rectangle of the screen and cuts it out of a picture. Rectangles are pixels from the bottom left.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"

namespace pavolia {

/// The first two children of `zone` mark its top left and its bottom right corner.
Rect ZoneOnScreen(const SceneObject& zone, const Camera& camera);

/// What lies outside `screen` is left out. A rectangle that misses it is logged and gives null.
Shared<Texture> CutOut(const Bitmap& screen, Rect rect);

}  // namespace pavolia
