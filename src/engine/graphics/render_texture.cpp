/*
 * Draws into a texture at once, without a camera. The public drawing calls each build a
 * short-lived mesh in pixel positions, and the private Draw binds the texture as target and runs
 * one batch for it.
 */
#include "engine/graphics/render_texture.h"

#include "engine/graphics/batcher.h"
#include "engine/graphics/gpu.h"
#include "engine/system/global.h"

namespace pavolia {

RenderTexture::RenderTexture(int width, int height) : Texture(Bitmap(width, height)) {}

void RenderTexture::Resize(int width, int height) {
    SetPixels(Bitmap(width, height));
}

void RenderTexture::Clear(Color color) {
    BindAsTarget();
    gpu::Clear(color);
}

void RenderTexture::Blit(const Texture& source) {
    // A texture cannot be read while it is the target, and copying it onto itself would change
    // nothing.
    if (&source == this) return;
    Clear(kClear);
    DrawTexture(Rect::Between(Vec2(0), Size()), source);
}

void RenderTexture::DrawTexture(Rect area, const Texture& texture, const Material* material) {
    // With y down, the area's minimum is its top edge, so v starts at 1, the top of the texture,
    // and runs down to 0.
    constexpr Rect kTopRowFirst{0, 1, 1, -1};
    Mesh mesh;
    mesh.AddQuad(area, kTopRowFirst);
    Draw(mesh, &texture, material);
}

void RenderTexture::DrawStrip(std::span<const Vertex> vertices, const Material* material) {
    Mesh mesh;
    mesh.vertices.assign(vertices.begin(), vertices.end());
    // Five vertices give 0 1 2, 1 2 3 and 2 3 4; fewer than three give nothing.
    for (std::uint32_t i = 2; i < vertices.size(); ++i) mesh.triangles.insert(mesh.triangles.end(), {i - 2, i - 1, i});
    Draw(mesh, nullptr, material);
}

void RenderTexture::DrawQuads(std::span<const Vertex> vertices, const Material* material) {
    Mesh mesh;
    // One to three vertices left over at the end are ignored.
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        mesh.AddQuad(vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]);
    }
    Draw(mesh, nullptr, material);
}

void RenderTexture::Draw(const Mesh& mesh, const Texture* texture, const Material* material) {
    BindAsTarget();
    Batcher& batcher = Global<Batcher>();
    // Maps pixels to the view's -1 to 1 with y turned over. At 200 by 100 the scale is (0.01,
    // -0.02), so pixel (0, 0) lands on (-1, 1) and (200, 100) on (1, -1).
    batcher.Begin(Rect::Between(Vec2(0), Size()), Affine::From({-1, 1, 0}, 0, {Vec2(2, -2) / Size(), 1}));
    batcher.Add(mesh, {}, {.texture = texture, .material = material});
    batcher.End();
}

}  // namespace pavolia
