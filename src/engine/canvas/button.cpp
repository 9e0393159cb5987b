/*
 * Passes accepted taps on as events. A click is dropped unless `IsInteractable` allows it, then
 * raises `onClick` or flips a toggle through `SetOn`. Toggles with the same group share its
 * `current_`, through which the one that comes on switches off the one before it.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(Button);
PAVOLIA_COMPONENT(Toggle);
PAVOLIA_COMPONENT(ToggleGroup);

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable);
}

bool Control::IsInteractable() const {
    // The walk starts at the control's own object, so a group beside the control locks it as well.
    for (auto object = Object(); object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("offGraphic", &Toggle::offGraphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    // This is set before anything is raised, so a handler that calls `SetOn(true)` again returns
    // at once.
    isOn_ = on;
    ShowState();
    if (on) ClaimGroup();
    onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEvent&) {
    const bool heldOn = isOn_ && group && !group->allowSwitchOff;
    if (IsInteractable() && !heldOn) SetOn(!isOn_);
}

void Toggle::OnLoaded() {
    // Of several that a file sets on, the first stays on.
    if (isOn_ && group) {
        // The claim of `current_` counts only while that toggle is still on. No event is raised
        // for a state that was loaded.
        isOn_ = !group->current_ || !group->current_->isOn_;
        if (isOn_) group->current_ = this;
    }
    ShowState();
}

void Toggle::ShowState() {
    if (graphic) graphic->SetEnabled(isOn_);
    if (offGraphic) offGraphic->SetEnabled(!isOn_);
}

void Toggle::ClaimGroup() {
    if (!group) return;
    const Ref<Toggle> previous = std::exchange(group->current_, this);
    // Switching off leaves `current_` as it is, so a toggle put on, off and on again finds itself
    // here and must not undo its own change.
    if (previous && previous != this) previous->SetOn(false);
}

}  // namespace pavolia
