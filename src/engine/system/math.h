// Vectors, colours, rectangles and the flat transform that the whole game measures with.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace pavolia {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPixelsPerUnit = 100;
inline constexpr Vec2 kDesignSize{768, 1024};
/// In world units.
inline constexpr float kWorldWidth = kDesignSize.x / kPixelsPerUnit;

/// Straight (not premultiplied) colour; channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// Edges that only touch do not count.
    bool Overlaps(Rect o) const { return Max().x > o.x && x < o.Max().x && Max().y > o.y && y < o.Max().y; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Not clamped: eases may overshoot.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

inline Rect Lerp(Rect from, Rect to, float t) {
    return Rect::Between(Lerp(from.Min(), to.Min(), t), Lerp(from.Max(), to.Max(), t));
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Maps one space of the plane onto another; depth is only scaled and shifted.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    float zScale = 1;
    Vec3 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec3 position, float degrees, Vec3 scale) {
        const float angle = glm::radians(degrees);
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(angle), std::sin(angle)};
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, scale.z, position};
    }

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + Vec2(origin); }
    Vec3 Point(Vec3 p) const { return {Point(Vec2(p)), p.z * zScale + origin.z}; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A space squashed to nothing has no inverse; everything then maps to its origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float k = std::abs(determinant) > 1e-20f ? 1 / determinant : 0;
        Affine inverse{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k, zScale != 0 ? 1 / zScale : 0};
        inverse.origin = -inverse.Point(origin);
        return inverse;
    }

    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.zScale * inner.zScale,
                outer.Point(inner.origin)};
    }
};

}  // namespace pavolia
