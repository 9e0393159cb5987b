// Draws a mesh that code has built, in its object's own space.
#pragma once

#include "engine/graphics/renderer.h"

namespace pavolia {

class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    void Draw(Batcher& batcher) override;
    Rect LocalBounds() const override;

    Shared<Mesh> mesh;
    Shared<Material> material;
    PropertyBlock properties;
};

}  // namespace pavolia
