// The base of everything that fills its object's rectangle on a canvas and can be hit by a pointer.
#pragma once

#include "engine/assets/resources.h"
#include "engine/canvas/canvas_drawable.h"
#include "engine/scene/component.h"

namespace pavolia {

/// The mesh is filled afresh for every frame drawn, so fields can simply be set: nothing needs marking as changed.
class Graphic : public Component, public CanvasDrawable {
public:
    static void Describe(Type<Graphic>& type);

    /// Null draws plain colour, or the material's own texture.
    virtual const Texture* MainTexture() const { return nullptr; }
    /// Adds to an empty mesh, in the object's own space and in `color`. The default covers the rectangle.
    virtual void FillMesh(Mesh& mesh);
    /// Gives the rectangle the size of the picture, if there is one.
    virtual void SetNativeSize() {}

    void DrawOnCanvas(Batcher& batcher, const CanvasContext& context) override;

    Color color;
    Shared<Material> material;
    bool raycastTarget = true;

protected:
    /// Also stops the rectangle stretching with its parent.
    void SetFixedSize(Vec2 size);
    /// Whether the object was given neither a size nor anchors that stretch it.
    bool IsUnsized() const;
};

/// While enabled, it rewrites the mesh of the graphic on its object.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace pavolia
