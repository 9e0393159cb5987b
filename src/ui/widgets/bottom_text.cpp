/*
 * Runs a subtitle line from typing to its Next button and away again. ShowText() is called
 * directly or by event, stops what the last line left running, brings the bar in by moving or by
 * scaling, and types; once the typing is complete the Next button grows. NextClick() hides the bar
 * and sends out the skip event. Prepare() has to come before any of this, so both showing and
 * hiding call it first.
 */
#include "ui/widgets/bottom_text.h"

#include "core/messenger.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/type.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

constexpr float kShownY = 50;
constexpr float kHiddenY = -250;
/// For a speaker on the right; mirrored for one on the left.
constexpr float kHeadHiddenX = -470;
constexpr float kHeadSlide = 300;
constexpr float kScaleInSeconds = 0.3f;
constexpr Color kDialogueColor{96 / 255.0f, 27 / 255.0f, 15 / 255.0f, 1};

void SetAnchoredX(SceneObject& object, float x) {
    object.SetAnchoredPosition({x, object.AnchoredPosition().y});
}

void SetAnchoredY(SceneObject& object, float y) {
    object.SetAnchoredPosition({object.AnchoredPosition().x, y});
}

}  // namespace

PAVOLIA_COMPONENT(BottomText);

void BottomText::Describe(Type<BottomText>& type) {
    type.Field("bottomText", &BottomText::bottomText)
        .Field("bgImage", &BottomText::bgImage)
        .Field("btnNext", &BottomText::btnNext)
        .Field("headIcon", &BottomText::headIcon)
        .Field("content", &BottomText::content)
        .Field("appearAnimation", &BottomText::appearAnimation)
        .Method("HideText", &BottomText::HideText)
        .Method("HideTextDelay", &BottomText::HideTextDelay)
        .Method("NextClick", &BottomText::NextClick);
}

void BottomText::OnActivate() {
    Messenger::AddListener(EVENT_SHOW_TIMELINE_TEXT, this, &BottomText::OnTimelineText);
    Messenger::AddListener(EVENT_HIDE_TIMELINE_TEXT, this, &BottomText::HideText);
    Messenger::AddListener(EVENT_HIDE_TIMELINE_TEXT_DELAY, this, &BottomText::HideTextDelay);
}

void BottomText::OnDeactivate() {
    Messenger::RemoveListener(EVENT_SHOW_TIMELINE_TEXT, this, &BottomText::OnTimelineText);
    Messenger::RemoveListener(EVENT_HIDE_TIMELINE_TEXT, this, &BottomText::HideText);
    Messenger::RemoveListener(EVENT_HIDE_TIMELINE_TEXT_DELAY, this, &BottomText::HideTextDelay);
}

// Once: at the first frame, or for a line that comes even sooner.
void BottomText::Prepare() {
    if (std::exchange(prepared_, true)) return;
    if (appearAnimation == AppearAniamtion::SCALE) {
        content->SetLocalScale(0);
    } else {
        SetAnchoredY(*Object(), kHiddenY);
    }
    if (btnNext) {
        btnNext->animable = false;
        btnNext->onTouchClick.Add(this, &BottomText::NextClick);
        // Stays null without a Next button, and ShowNext() and HideNext() then do nothing.
        _btnNextImage = btnNext->GetComponent<Image>();
        HideNext();
    }
    if (headIcon) {
        SetAnchoredX(*headIcon->Object(), kHeadHiddenX);
        bottomText->color = kDialogueColor;
    }
}

void BottomText::ShowText(const std::string& text, float animationTime, bool right) {
    _defaultDirection = right;
    ShowText(text, animationTime);
}

void BottomText::ShowText(const std::string& text, float animationTime) {
    // Otherwise the first frame's Prepare() would hide the bar again under a line that came
    // sooner.
    Prepare();
    // What is left of hiding the last line would hide this one.
    drop_.Kill();
    tween::Kill(bgImage);
    HideNext();

    bgImage->Object()->SetLocalScale({Side(), 1, 1});
    if (headIcon) {
        const Ref<SceneObject> head = headIcon->Object();
        tween::Kill(head);
        SetAnchoredX(*head, kHeadHiddenX * Side());
        // Relative to the start set above: from -470 to -170 for a speaker on the right, from 470
        // to 170 for one on the left.
        tween::AnchorX(head, kHeadSlide * Side(), 0.5f).Relative().With(Ease::OutBack).Delay(0.5f);
    }
    if (appearAnimation == AppearAniamtion::SCALE) {
        // A scaling still under way jumps to its end, so the new one does not start from a size in
        // between.
        tween::Complete(content);
        tween::Scale(content, 1, kScaleInSeconds);
        tween::Fade(bgImage, 1, kScaleInSeconds);
    } else {
        SetAnchoredY(*Object(), kShownY);
        bgImage->color.a = 1;
    }

    tween::Kill(bottomText);
    bottomText->text.clear();
    // AudioHelper can pass a time below 0 for a short clip; -0.4 becomes 0.
    tween::TypeText(bottomText, text, std::max(animationTime, 0.0f))
        .With(Ease::Linear)
        .Delay(0.2f)
        .OnComplete(this, [this] { ShowNext(); });
}

// The delay holds for the fade of the background and, with MOVE, for the drop; the Next button,
// the head and the scaling do not wait for it.
void BottomText::HideTextDelay(float delay) {
    Prepare();
    HideNext();
    if (headIcon) {
        tween::Kill(headIcon->Object());
        tween::AnchorX(headIcon->Object(), kHeadHiddenX * Side(), 0.2f).With(Ease::InBack);
    }
    tween::Kill(bottomText);
    tween::Kill(bgImage);
    tween::Fade(bgImage, 0, 0.1f).Delay(delay);
    if (appearAnimation == AppearAniamtion::SCALE) {
        tween::Kill(content);
        tween::Scale(content, 0, 0.2f);
    } else {
        drop_.Kill();
        drop_ = tween::DelayedCall(this, delay, [this] {
            SetAnchoredY(*Object(), kHiddenY);
            bottomText->text.clear();
        });
    }
}

void BottomText::NextClick() {
    // Comes first, because the skip event can complete a line whose callback speaks the next one;
    // hiding after that would take the new line off the screen.
    HideText();
    Messenger::DispatchEvent(EVENT_SKIP_TEXT);
    OnNextClick.Raise();
}

void BottomText::ShowNext() {
    if (!_btnNextImage) return;
    tween::Scale(_btnNextImage->Object(), 1, 0.7f).With(Ease::OutBack).Delay(0.5f).OnComplete(this, [this] {
        // Takes taps only at full size, 1.2 seconds after the typing: 0.5 of delay and 0.7 of
        // growth.
        _btnNextImage->raycastTarget = true;
    });
}

void BottomText::HideNext() {
    if (!_btnNextImage) return;
    _btnNextImage->raycastTarget = false;
    // A growth still waiting or running would otherwise bring the button back.
    tween::Kill(_btnNextImage->Object());
    _btnNextImage->Object()->SetLocalScale(0);
}

}  // namespace pavolia
