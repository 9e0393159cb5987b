/*
 * Shows or hides a hint arrow on request, and destroys it when the component is switched off.
 */
#include "tools/drag/handle_target.h"

#include "engine/scene/type.h"
#include "tools/drag/optional_parts.h"

namespace pavolia {

PAVOLIA_COMPONENT(HandleTarget);

void HandleTarget::Describe(Type<HandleTarget>& type) {
    type.Field("arrow", &HandleTarget::arrow)
        .Method("ShowArrow", &HandleTarget::ShowArrow)
        .Method("HideArrow", &HandleTarget::HideArrow);
}

void HandleTarget::ShowArrow() {
    SetShown(arrow, true);
}

void HandleTarget::HideArrow() {
    SetShown(arrow, false);
}

void HandleTarget::OnDeactivate() {
    // Empty if no arrow was set or an earlier switching off destroyed it.
    if (arrow) arrow->Destroy();
}

}  // namespace pavolia
