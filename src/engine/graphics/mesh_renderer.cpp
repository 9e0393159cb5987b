/*
 * Hands a mesh to the batcher under its object's world matrix, with its material and any
 * overriding properties. Without a mesh it draws nothing and its bounds are empty.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("material", &MeshRenderer::material).Field("quad", &MeshRenderer::quad_);
}

void MeshRenderer::OnLoaded() {
    if (!quad_) return;
    mesh = std::make_shared<Mesh>();
    // A size of (2, 1) spans (-1, -0.5) to (1, 0.5).
    mesh->AddQuad(Rect::Between(-*quad_ / 2.0f, *quad_ / 2.0f));
}

void MeshRenderer::Draw(Batcher& batcher) {
    if (!mesh) return;
    batcher.Add(*mesh, Object()->WorldMatrix(),
                {.material = material.get(), .properties = properties.IsEmpty() ? nullptr : &properties});
}

Rect MeshRenderer::LocalBounds() const {
    return mesh ? mesh->Bounds() : Rect{};
}

}  // namespace pavolia
