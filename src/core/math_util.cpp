/*
 * Rectangle overlap, a chainable 2D transform, and cubic curves that share one template for two
 * and three dimensions.
 */
#include "core/math_util.h"

namespace pavolia {
namespace {

template <class Point>
Point CubicBezier(Point anchor1, Point control1, Point anchor2, Point control2, float t) {
    // The curve as a polynomial in t, evaluated by Horner's rule. With anchors 0 and 1, and
    // controls 0 and 1, c = 0, b = 3 and a = -2, so t = 0.5 gives 0.5.
    const Point c = 3.0f * (control1 - anchor1);
    const Point b = 3.0f * (control2 - control1) - c;
    const Point a = anchor2 - anchor1 - c - b;
    return ((a * t + b) * t + c) * t + anchor1;
}

}  // namespace

bool MathUtil::Intersect(Rect a, Rect b) {
    FlipNegative(a);
    FlipNegative(b);
    return a.Overlaps(b);
}

void MathUtil::FlipNegative(Rect& r) {
    // An x of 10 with width -4 becomes x 6 with width 4.
    r = {r.x + std::min(r.width, 0.0f), r.y + std::min(r.height, 0.0f), std::abs(r.width), std::abs(r.height)};
}

Matrix2D& Matrix2D::Rotate(float angle) {
    // Multiplied from the left, so the translation turns as well.
    const Affine turned = Affine::From(Vec3(0), glm::degrees(angle), Vec3(1)) * Affine{{a, b}, {c, d}, 1, {tx, ty, 0}};
    return *this = {turned.xAxis.x, turned.xAxis.y, turned.yAxis.x, turned.yAxis.y, turned.origin.x, turned.origin.y};
}

Matrix2D& Matrix2D::Scale(float x, float y) {
    a *= x;
    d *= y;
    tx *= x;
    ty *= y;
    return *this;
}

Matrix2D& Matrix2D::Translate(float txx, float tyy) {
    tx += txx;
    ty += tyy;
    return *this;
}

Vec2 BesizerUtil::GetBezierPoint(Vec2 anchor1, Vec2 control1, Vec2 anchor2, Vec2 control2, float t) {
    return CubicBezier(anchor1, control1, anchor2, control2, t);
}

Vec3 BesizerUtil::GetBezierPoint3D(Vec3 anchor1, Vec3 control1, Vec3 anchor2, Vec3 control2, float t) {
    return CubicBezier(anchor1, control1, anchor2, control2, t);
}

}  // namespace pavolia
