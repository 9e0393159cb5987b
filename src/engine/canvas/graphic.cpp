/*
 * Draws a graphic by filling a shared mesh, letting the running effects on the object rewrite it,
 * and handing it to the batcher with the context's clip and tint. The sizing helpers serve
 * graphics that take the size of their picture.
 */
#include "engine/canvas/graphic.h"

#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

/// All graphics fill the one mesh in turn, which soon stops needing new memory.
struct ScratchMesh : Mesh {};

}  // namespace

PAVOLIA_COMPONENT(Graphic);

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Method("SetNativeSize", &Graphic::SetNativeSize);
}

void Graphic::FillMesh(Mesh& mesh) {
    mesh.AddQuad(Object()->LocalRect(), kWholeTexture, color);
}

void Graphic::DrawOnCanvas(Batcher& batcher, const CanvasContext& context) {
    Mesh& mesh = Global<ScratchMesh>();
    mesh.Clear();
    FillMesh(mesh);
    for (const auto& component : Object()->Components()) {
        // Effects run in component order, each on the result of the one before.
        if (const auto effect = component.As<MeshEffect>(); effect && effect->IsRunning()) effect->ModifyMesh(mesh);
    }
    const Look look{.texture = MainTexture(), .material = material.get(), .clip = context.clip};
    batcher.Add(mesh, Object()->WorldMatrix(), look, context.Tint());
}

void Graphic::SetFixedSize(Vec2 size) {
    SceneObject& object = *Object();
    if (object.AnchorMin() != object.AnchorMax()) {
        // The anchors meet at the pivot's share of the way between them: 0.2 and 0.6 with a pivot
        // of 0.25 give 0.3. Apart, they would add their stretch to the size set below.
        const Vec2 anchor = glm::mix(object.AnchorMin(), object.AnchorMax(), object.Pivot());
        object.SetAnchors(anchor, anchor);
    }
    object.SetSizeDelta(size);
}

bool Graphic::IsUnsized() const {
    const SceneObject& object = *Object();
    return object.SizeDelta() == Vec2(0) && object.AnchorMin() == object.AnchorMax();
}

}  // namespace pavolia
