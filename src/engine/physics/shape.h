// A flat shape in world space, and the one overlap test that every query and contact comes down to.
#pragma once

#include <vector>

#include "engine/system/math.h"

namespace pavolia {

/// Everything within `radius` of an outline. One point makes a point or a circle, two a line, more a filled polygon,
/// which may be concave. Without points the shape is empty.
struct Shape {
    std::vector<Vec2> points;
    float radius = 0;

    void SetBox(Rect box, const Affine& toWorld);

    Rect Bounds() const;
    /// Shapes that only touch count.
    bool Overlaps(const Shape& other) const;
};

}  // namespace pavolia
