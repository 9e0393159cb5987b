/*
 * Describes the fields of the group, and makes a clip refuse pointers outside its rectangle by the
 * same `RectContains` test that graphics are hit with.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(CanvasGroup);
PAVOLIA_COMPONENT(RectClip);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("interactable", &CanvasGroup::interactable);
}

bool RectClip::IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) {
    return RectContains(*Object(), screenPoint, camera);
}

}  // namespace pavolia
