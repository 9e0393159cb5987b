/*
 * Decides whether a tool icon answers a touch, and stamps it with a done mark once its step is
 * over. On the first frame it joins the validity checks of the drag beside it or, where there is
 * none, listens to the touch button. A refusal shakes the icon, except in a drag with
 * `touchEnableAnimation` off. Completion closes the gate, which `SetTouchEnable` can open again.
 */
#include "tools/drag/ui_tool_complete_check.h"

#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "tools/drag/ui_drag.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {

PAVOLIA_COMPONENT(UIToolCompleteCheck);

void UIToolCompleteCheck::Describe(Type<UIToolCompleteCheck>& type) {
    type.Field("touchEnable", &UIToolCompleteCheck::touchEnable)
        .Field("touchEnableAnimation", &UIToolCompleteCheck::touchEnableAnimation)
        .Field("clickTool", &UIToolCompleteCheck::clickTool)
        .Field("doneImage", &UIToolCompleteCheck::doneImage)
        .Field("OnClickToolClick", &UIToolCompleteCheck::OnClickToolClick)
        .Field("onTooEarly", &UIToolCompleteCheck::onTooEarly)
        .Method("SetTouchEnable", &UIToolCompleteCheck::SetTouchEnable)
        .Method("OnComplete", &UIToolCompleteCheck::OnComplete)
        .Method("SetComplete", &UIToolCompleteCheck::SetComplete);
}

void UIToolCompleteCheck::OnFirstFrame() {
    if (const auto drag = GetComponent<UIDrag>()) {
        drag->DragValidCheckEvent.Add(this, [this](const PointerEvent&) { return CheckDrag(); });
    } else if (const auto button = GetComponent<UITouchScale>()) {
        button->onTouchDown.Add(this, &UIToolCompleteCheck::OnTouchDown);
    }
    // Completion may come before the first frame, and its mark must then stay.
    if (doneImage && !complete) {
        doneImage->Object()->SetActive(false);
        doneImage->Object()->SetLocalScale(0.0f);
    }
}

void UIToolCompleteCheck::SetTouchEnable(bool enable) {
    touchEnable = enable;
    if (const auto drag = GetComponent<UIDrag>()) drag->SetCanDrag(true);
}

void UIToolCompleteCheck::OnComplete() {
    constexpr float kStampDelay = 1;
    complete = true;
    touchEnable = false;
    if (!doneImage) return;
    const Ref<SceneObject> mark = doneImage->Object();
    mark->SetActive(true);
    // Active at once but at zero size, the mark stays unseen through the one-second delay, then
    // grows to full size in 0.7 seconds.
    mark->SetLocalScale(0.0f);
    tween::Scale(mark, 1.0f, 0.7f).With(Ease::OutBack).Delay(kStampDelay);
}

bool UIToolCompleteCheck::CheckDrag() {
    // A drag must not take a place in mid-shake for the icon's home.
    shake_.Complete();
    if (!touchEnableAnimation) return touchEnable;
    if (!touchEnable) {
        Refuse();
    } else if (clickTool) {
        Click();
    }
    return touchEnable && !clickTool;
}

void UIToolCompleteCheck::OnTouchDown() {
    // Completion alone refuses a button press, even after `SetTouchEnable(true)`. `CheckDrag`
    // looks only at `touchEnable`, so a finished drag tool can be opened again.
    if (complete || !touchEnable) Refuse();
}

void UIToolCompleteCheck::Refuse() {
    Shake();
    if (!complete) onTooEarly.Raise();
}

void UIToolCompleteCheck::Click() {
    constexpr float kClickGap = 0.01f;
    // The count starts at 0.2, above the gap, so the first press gets through.
    clickTime_ += Time::Delta();
    if (clickTime_ <= kClickGap) return;
    clickTime_ = 0;
    OnClickToolClick.Raise();
}

void UIToolCompleteCheck::Shake() {
    constexpr Vec2 kStrength{10};
    constexpr int kShakesPerSecond = 20;
    // Shakes that overlapped would walk the icon away from its place.
    shake_.Complete();
    shake_ = tween::ShakePosition(Object(), 0.5f, kStrength, kShakesPerSecond);
}

}  // namespace pavolia
