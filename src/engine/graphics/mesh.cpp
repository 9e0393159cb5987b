/*
 * Builds and measures indexed triangles. Both forms of AddQuad end in the same place, adding four
 * vertices and six indices, so the two triangles of a quad share the corners on their diagonal.
 */
#include "engine/graphics/mesh.h"

namespace pavolia {

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insert, because indices count from the start of the whole mesh: the second
    // quad gets 4, 5, 6, 6, 7, 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    for (const std::uint32_t corner : kQuadTriangles) triangles.push_back(first + corner);
}

void Mesh::AddQuad(Rect area, Rect uv, Color color) {
    const auto [a, b, c, d] = QuadCorners(area, uv, color);
    AddQuad(a, b, c, d);
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::Between(min, max);
}

std::array<Vertex, 4> QuadCorners(Rect area, Rect uv, Color color) {
    return {{{area.Min(), uv.Min(), color},
             {{area.x, area.y + area.height}, {uv.x, uv.y + uv.height}, color},
             {area.Max(), uv.Max(), color},
             {{area.x + area.width, area.y}, {uv.x + uv.width, uv.y}, color}}};
}

Rect BoundsOf(Rect rect, const Affine& matrix) {
    const Vec2 center = matrix.Point(rect.Center());
    // Half the size of the result. A 2 by 1 rectangle turned by 90 degrees has sides (0, 2) and
    // (-1, 0), so the reach is (0.5, 1).
    const Vec2 reach = (glm::abs(matrix.xAxis * rect.width) + glm::abs(matrix.yAxis * rect.height)) * 0.5f;
    return Rect::Between(center - reach, center + reach);
}

}  // namespace pavolia
