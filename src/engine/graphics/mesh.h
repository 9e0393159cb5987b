// Flat, coloured and textured triangles.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/system/math.h"

namespace pavolia {

inline constexpr Rect kWholeTexture{0, 0, 1, 1};
inline constexpr std::array<std::uint32_t, 6> kQuadTriangles{0, 1, 2, 2, 3, 0};

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};  ///< From the texture's bottom left.
    Color color;
};

/// Read afresh whenever it is drawn, so it can simply be rewritten. Both sides of a triangle show.
struct Mesh {
    /// Keeps its memory.
    void Clear();
    /// The corners go round the edge.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddQuad(Rect area, Rect uv = kWholeTexture, Color color = kWhite);
    Rect Bounds() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;  ///< Three indices into `vertices` for each.
};

/// Bottom left, top left, top right, bottom right.
std::array<Vertex, 4> QuadCorners(Rect area, Rect uv, Color color);
/// The smallest upright rectangle around `rect` once it is mapped by `matrix`.
Rect BoundsOf(Rect rect, const Affine& matrix);

}  // namespace pavolia
