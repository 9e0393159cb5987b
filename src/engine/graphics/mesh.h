// Flat, coloured and textured triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/system/math.h"

namespace pavolia {

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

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
    /// Adds the corners bottom left, top left, top right, bottom right.
    void AddQuad(Rect area, Rect uv = kWholeTexture, Color color = kWhite);
    Rect Bounds() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;  ///< Three indices into `vertices` for each.
};

/// The smallest upright rectangle around `rect` once it is mapped by `matrix`.
Rect BoundsOf(Rect rect, const Affine& matrix);

}  // namespace pavolia
