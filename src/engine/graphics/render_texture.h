// A texture that can be drawn into: by a camera, or at once by the calls below.
#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace pavolia {

class Material;

/// Positions are its own pixels, from the top left with y down. A null material is the plain one.
class RenderTexture : public Texture {
public:
    /// Starts out clear.
    RenderTexture(int width, int height);

    /// Leaves it clear.
    void Resize(int width, int height);
    void Clear(Color color);
    /// Replaces all of it with `source`, stretched to fit.
    void Blit(const Texture& source);
    /// Draws `texture` upright into `area`.
    void DrawTexture(Rect area, const Texture& texture, const Material* material = nullptr);
    /// Each vertex makes a triangle with the two before it.
    void DrawStrip(std::span<const Vertex> vertices, const Material* material = nullptr);
    /// Each four vertices, in order round its edge, make a quad.
    void DrawQuads(std::span<const Vertex> vertices, const Material* material = nullptr);

    using Texture::BindAsTarget;

private:
    void Draw(const Mesh& mesh, const Texture* texture, const Material* material);
};

}  // namespace pavolia
