// Small variations on an image: a larger touch area, a touch area of any shape, and a gradient.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/pointer_event.h"
#include "engine/physics/collider_2d.h"

namespace pavolia {

/// Its rectangle, which takes the presses, is larger than its picture by `extend`.
class ExtendImage : public Image {
public:
    static void Describe(Type<ExtendImage>& type);

    void FillMesh(Mesh& mesh) override;
    void SetNativeSize() override;

    Vec2 extend{0};
};

/// It takes presses only inside the polygon collider on its object.
class UIPolygon : public Image, public RaycastFilter {
public:
    Ref<PolygonCollider2D> polygon() const { return GetComponent<PolygonCollider2D>(); }

    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) override;
};

/// Replaces the colours of a graphic by a blend from its bottom to its top.
class Gradient : public MeshEffect {
public:
    static void Describe(Type<Gradient>& type);

    void ModifyMesh(Mesh& mesh) override;

    Color topColor = kWhite;
    Color bottomColor = kBlack;
};

}  // namespace pavolia
