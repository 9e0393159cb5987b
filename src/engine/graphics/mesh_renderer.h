// Draws a mesh that code has built, in its object's own space.
#pragma once

#include <optional>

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

protected:
    void OnLoaded() override;

private:
    /// A file's way to give it a mesh: a rectangle of this size around the object.
    std::optional<Vec2> quad_;
};

}  // namespace pavolia
