/*
 * An icon raises onClickEvent from its toggle turning on or, without a toggle, from a pointer
 * click.
 */
#include "tools/drag/tool_icon_button.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(ToolIconButton);

void ToolIconButton::Describe(Type<ToolIconButton>& type) {
    type.Field("id", &ToolIconButton::id).Field("onClickEvent", &ToolIconButton::onClickEvent);
}

void ToolIconButton::OnFirstFrame() {
    // A preset id wins over the object's name.
    if (id.empty()) id = Object()->name;
    if (const auto toggle = GetComponent<Toggle>()) {
        toggle->onValueChanged.Add(this, [this](bool on) {
            if (on) onClickEvent.Raise();
        });
    }
}

void ToolIconButton::OnPointerClick(PointerEvent&) {
    // With a toggle the click is left to it, or one tap could report twice.
    if (!GetComponent<Toggle>()) onClickEvent.Raise();
}

}  // namespace pavolia
