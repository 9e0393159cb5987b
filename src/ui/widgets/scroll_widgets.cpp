/*
 * Gives scroll views their buttons: one component turns clicks into short tweens of a view's
 * normalised position, another makes a close button pop. The click handler is attached on the
 * first frame and picks axis and sign from its direction setting.
 */
#include "ui/widgets/scroll_widgets.h"

#include "core/audio_manager.h"
#include "engine/canvas/button.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_sounds.h"

namespace pavolia {
namespace {

constexpr float kStep = 0.1f;
constexpr float kStepSeconds = 0.4f;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

PAVOLIA_COMPONENT(ScrollButtonController);
PAVOLIA_COMPONENT(SecondScrollView);
PAVOLIA_COMPONENT(ScrollEnhance);

EnumNames<ScrollButtonController::Direction> NamesOf(ScrollButtonController::Direction) {
    using enum ScrollButtonController::Direction;
    return {{"LeftBtn", LeftBtn}, {"RightBtn", RightBtn}, {"TopBtn", TopBtn}, {"DownBtn", DownBtn}};
}

void ScrollButtonController::Describe(Type<ScrollButtonController>& type) {
    type.Field("scrollRect", &ScrollButtonController::scrollRect)
        .Field("direction", &ScrollButtonController::direction)
        .Method("OnClickBtn", &ScrollButtonController::OnClickBtn);
}

void ScrollButtonController::OnFirstFrame() {
    GetComponent<Button>()->onClick.Add(this, &ScrollButtonController::OnClickBtn);
}

void ScrollButtonController::OnClickBtn() {
    // The sound comes before the checks, so a click is heard even when there is nothing to scroll.
    PlayEffect(kButtonSound);
    if (!scrollRect || !scrollRect->IsEnabled()) return;
    const bool sideways = direction == Direction::LeftBtn || direction == Direction::RightBtn;
    const bool lowers = direction == Direction::LeftBtn || direction == Direction::TopBtn;
    // Both lambdas outlive this call inside the tween, so they hold their own copies of the view
    // handle and the axis instead of references to locals.
    const auto get = [view = scrollRect, sideways] { return view->NormalizedPosition()[sideways ? 0 : 1]; };
    const auto set = [view = scrollRect, sideways](float position) {
        sideways ? view->SetHorizontalNormalizedPosition(position) : view->SetVerticalNormalizedPosition(position);
    };
    // A view already at the end it is asked to move towards stays put, and a tween still running
    // on it is not cut off.
    if (lowers ? get() <= 0 : get() >= 1) return;
    // A new click replaces the running step and counts from where the view is now: clicked at 0.3
    // and again at 0.36, it heads for 0.46, not 0.5.
    tween::Kill(scrollRect);
    tween::To(scrollRect, get, set, get() + (lowers ? -kStep : kStep), kStepSeconds);
}

void SecondScrollView::Describe(Type<SecondScrollView>& type) {
    type.Field("content", &SecondScrollView::content)
        .Field("closeBtn", &SecondScrollView::closeBtn)
        .Method("CloseBtnAnimation", &SecondScrollView::CloseBtnAnimation);
}

void SecondScrollView::CloseBtnAnimation() {
    closeBtn->SetActive(true);
    // The two scalings run one after the other: up to 1.2 in 0.2 seconds, then back to 1 in
    // another 0.2.
    Sequence(closeBtn)
        .Append(tween::Scale(closeBtn, kPopScale, kPopSeconds).With(Ease::InOutSine))
        .Append(tween::Scale(closeBtn, 1, kPopSeconds));
}

}  // namespace pavolia
