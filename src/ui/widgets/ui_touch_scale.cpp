/*
 * Answers a press with a tween and a sound, and raises an event for the press and for the click.
 * Both handlers ask CheckEnable first, so a disabled control gives no event, motion or sound. Each
 * tween ends at a scale that is handed in, not at the one the target had, so quick taps cannot add
 * up.
 */
#include "ui/widgets/ui_touch_scale.h"

#include "core/audio_manager.h"
#include "engine/canvas/button.h"
#include "engine/scene/type.h"

namespace pavolia {

// From rest (1, 1, 1) with amount 0.14 the scale goes to (1.14, 0.86, 1), then to (0.86, 1.14, 1),
// then back.
Tween SquashAndStretch(Ref<SceneObject> target, Vec3 rest, float amount, float during) {
    // With x flipped, wider means further below zero: -1 goes to -1.14.
    const bool mirrored = rest.x * rest.y <= 0;
    const Vec3 change(mirrored ? -amount : amount, -amount, 0);
    return Sequence(target)
        .Append(tween::Scale(target, rest + change, during / 4))
        .Append(tween::Scale(target, rest - change, during / 4))
        .Append(tween::Scale(target, rest, during / 3));
}

PAVOLIA_COMPONENT(UITouchScale);

void UITouchScale::Describe(Type<UITouchScale>& type) {
    type.Field("target", &UITouchScale::target)
        .Field("animable", &UITouchScale::animable)
        .Field("onlyScale", &UITouchScale::onlyScale)
        .Field("changeScale", &UITouchScale::changeScale)
        .Field("during", &UITouchScale::during)
        .Field("baseScale", &UITouchScale::baseScale)
        .Field("clickSound", &UITouchScale::clickSound)
        .Field("downPlaySound", &UITouchScale::downPlaySound)
        .Field("onTouchDown", &UITouchScale::onTouchDown)
        .Field("onTouchClick", &UITouchScale::onTouchClick)
        .Method("Anim", &UITouchScale::Anim);
}

void UITouchScale::OnCreate() {
    if (!target) target = Object();
}

bool UITouchScale::CheckEnable() const {
    const auto answers = [](Ref<Control> control) {
        return !control || (control->IsEnabled() && control->IsInteractable());
    };
    // A missing toggle or button counts as a yes.
    return IsEnabled() && answers(target->GetComponent<Toggle>()) && answers(target->GetComponent<Button>());
}

void UITouchScale::OnPointerDown(PointerEvent&) {
    if (!CheckEnable()) return;
    onTouchDown.Raise();
    if (animable) Anim();
    if (downPlaySound) PlayClickSound();
}

void UITouchScale::OnPointerClick(PointerEvent&) {
    if (!CheckEnable()) return;
    // The sound goes with either the press or the click, so one tap plays it once.
    if (!downPlaySound) PlayClickSound();
    onTouchClick.Raise();
}

void UITouchScale::Anim() {
    if (onlyScale) {
        Sequence{target}
            .Append(tween::Scale(target, baseScale * (1 + changeScale), during / 2))
            .Append(tween::Scale(target, baseScale, during / 2));
    } else {
        SquashAndStretch(target, baseScale, changeScale, during);
    }
}

void UITouchScale::PlayClickSound() const {
    if (!clickSound.empty()) PlayEffect(clickSound);
}

}  // namespace pavolia
