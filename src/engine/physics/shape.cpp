/*
 * Builds shapes and tests them for overlap by measuring the distance between their edges.
 * `Overlaps` first asks whether one outline encloses a point of the other, then looks for two
 * edges no further apart than the sum of the radii. Points and lines go through the same path as
 * edges of a degenerate outline.
 */
#include "engine/physics/shape.h"

namespace pavolia {
namespace {

struct Edge {
    Vec2 from, to;

    /// Positive on the left of the edge, negative on its right.
    float Side(Vec2 point) const { return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x); }
    bool Separates(Edge other) const { return Side(other.from) * Side(other.to) < 0; }

    float Distance(Vec2 point) const {
        const Vec2 along = to - from;
        const float squaredLength = glm::dot(along, along);
        // A point edge has no length to divide by, so t is 0. For the edge (0, 0) to (4, 0) and
        // the point (6, 0), t is 24 / 16, clamped to 1, and the distance is 2.
        const float t = squaredLength > 0 ? Clamp01(glm::dot(point - from, along) / squaredLength) : 0;
        return glm::distance(point, from + along * t);
    }

    float Distance(Edge other) const {
        if (Separates(other) && other.Separates(*this)) return 0;
        // Edges that do not cross are closest at an end of one of them.
        return std::min({Distance(other.from), Distance(other.to), other.Distance(from), other.Distance(to)});
    }
};

Edge EdgeOf(const Shape& shape, size_t index) {
    // The last point joins the first; a single point gives an edge from itself to itself.
    return {shape.points[index], shape.points[(index + 1) % shape.points.size()]};
}

bool Encloses(const Shape& shape, Vec2 point) {
    if (shape.points.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0; i < shape.points.size(); ++i) {
        const Edge edge = EdgeOf(shape, i);
        const bool spansHeight = (edge.from.y > point.y) != (edge.to.y > point.y);
        // Counts the edges to the right of the point; an odd number means inside, also for concave
        // outlines.
        if (spansHeight && (edge.Side(point) > 0) == (edge.to.y > edge.from.y)) inside = !inside;
    }
    return inside;
}

}  // namespace

void Shape::SetBox(Rect box, const Affine& toWorld) {
    const Vec2 min = box.Min(), max = box.Max();
    points = {min, {max.x, min.y}, max, {min.x, max.y}};
    for (Vec2& point : points) point = toWorld.Point(point);
    radius = 0;
}

Rect Shape::Bounds() const {
    if (points.empty()) return {};
    Vec2 min = points.front(), max = min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min - radius, max + radius);
}

bool Shape::Overlaps(const Shape& other) const {
    if (points.empty() || other.points.empty()) return false;
    // One point is enough: a shape only partly inside has edges that cross, which the loops find.
    if (Encloses(*this, other.points.front()) || Encloses(other, points.front())) return true;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t k = 0; k < other.points.size(); ++k) {
            if (EdgeOf(*this, i).Distance(EdgeOf(other, k)) <= radius + other.radius) return true;
        }
    }
    return false;
}

}  // namespace pavolia
