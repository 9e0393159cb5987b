// Small pieces of geometry and chance: `MathUtil`, `Matrix2D` and `BesizerUtil`.
#pragma once

#include <utility>
#include <vector>

#include "engine/system/math.h"
#include "engine/system/random.h"

namespace pavolia {

class MathUtil {
public:
    /// Sizes may be negative. Edges that only touch do not count.
    static bool Intersect(Rect a, Rect b);
    /// The same area with a positive size.
    static void FlipNegative(Rect& r);

    template <class T>
    static std::vector<T> RandomSort(std::vector<T> array) {
        for (int left = static_cast<int>(array.size()); left > 1; --left) {
            std::iter_swap(array.begin() + (left - 1), array.begin() + Random::Int(0, left));
        }
        return array;
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix2D {
    /// Anticlockwise, in radians, after what it does already.
    Matrix2D& Rotate(float angle);
    /// Leaves `b` and `c` alone, so scale before rotating.
    Matrix2D& Scale(float x, float y);
    Matrix2D& Translate(float txx, float tyy);
    Matrix2D& Identity() { return *this = {}; }

    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

/// Points of the cubic curve that leaves `anchor1` towards `control1` and reaches `anchor2` from `control2`.
class BesizerUtil {
public:
    static Vec2 GetBezierPoint(Vec2 anchor1, Vec2 control1, Vec2 anchor2, Vec2 control2, float t);
    static Vec3 GetBezierPoint3D(Vec3 anchor1, Vec3 control1, Vec3 anchor2, Vec3 control2, float t);
};

}  // namespace pavolia
