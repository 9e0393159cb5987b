// Components that act on their object and on all below it: `CanvasGroup` fades and locks, `RectClip` cuts.
#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace pavolia {

class CanvasGroup : public Component, public RaycastFilter {
public:
    static void Describe(Type<CanvasGroup>& type);

    bool IsRaycastLocationValid(Vec2, const Camera&) override { return blocksRaycasts; }

    float alpha = 1;
    /// Off, pointers pass through.
    bool blocksRaycasts = true;
    /// Off, buttons and toggles do not answer.
    bool interactable = true;
};

/// Nothing is drawn or hit outside its object's rectangle, which should be upright.
class RectClip : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) override;
};

}  // namespace pavolia
