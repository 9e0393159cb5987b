/*
 * Gives effects their delayed show and leave calls, and lets one event send the active ones away.
 * DisAppearUI dispatches the event, and each listening effect that has showDisAppearEffect set
 * calls its own disAppear after its disappearDelay. What showing and leaving look like is left to
 * subclasses, since both methods are empty here.
 */
#include "ui/widgets/effect.h"

#include "core/messenger.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

constexpr float kNegligibleDelay = 0.01f;

}  // namespace

PAVOLIA_COMPONENT(Effect);

void Effect::Describe(Type<Effect>& type) {
    type.Field("effectTarget", &Effect::effectTarget)
        .Field("autoShow", &Effect::autoShow)
        .Field("delay", &Effect::delay)
        .Field("disappearDelay", &Effect::disappearDelay)
        .Field("showDisAppearEffect", &Effect::showDisAppearEffect)
        .Method("DisAppearUI", &Effect::DisAppearAll)
        .Method("show", &Effect::show)
        .Method("disAppear", &Effect::disAppear)
        .Method("delayShow", &Effect::delayShow)
        .Method("delayDisAppear", &Effect::delayDisAppear);
}

void Effect::DisAppearUI() {
    Messenger::DispatchEvent(EVENT_UI_DISAPPEAR_EFFECT);
}

void Effect::delayShow(float time) {
    // A delay of 0.01 or less calls show directly, without a timer and without asking whether the
    // effect is running.
    if (time <= kNegligibleDelay) return show();
    if (IsRunning()) After(time, [this] { show(); });
}

void Effect::delayDisAppear(float time) {
    if (time <= kNegligibleDelay) return disAppear();
    After(time, [this] { disAppear(); });
}

void Effect::OnDisAppear() {
    if (showDisAppearEffect) delayDisAppear(disappearDelay);
}

void Effect::OnActivate() {
    // Listening lasts from activation to deactivation, so an inactive effect is not reached by
    // DisAppearUI.
    Messenger::AddListener(EVENT_UI_DISAPPEAR_EFFECT, this, &Effect::OnDisAppear);
}

void Effect::OnDeactivate() {
    Messenger::RemoveListener(EVENT_UI_DISAPPEAR_EFFECT, this, &Effect::OnDisAppear);
}

}  // namespace pavolia
