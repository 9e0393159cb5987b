/*
 * Moves a sprite between a hidden and a shown x, both worked out afresh from the screen's edge and
 * the sprite's width at each show(). A show leads from the slide in to OnShowEnd and, if wanted,
 * to the pulse; a hide leads from the slide out to OnHideEnd and the object's final active state.
 * m_isShowing spans all of it, so hide() does nothing before a show(), and show() does nothing
 * until the slide out is over.
 */
#include "ui/widgets/appear_in_out_screen.h"

#include "core/audio_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"
#include "ui/widgets/screen_util.h"

namespace pavolia {
namespace {

/// How far beyond the edge its middle hides, in widths of the sprite.
constexpr float kHiddenDistance = 1 / 1.5f;
constexpr Vec3 kPulseGrowth{0.1f, 0.1f, 0};
constexpr float kPulseSeconds = 0.5f;

}  // namespace

PAVOLIA_COMPONENT(AppearInOutScreen);

EnumNames<AppearInOutScreen::AppearType> NamesOf(AppearInOutScreen::AppearType) {
    using enum AppearInOutScreen::AppearType;
    return {{"Left", Left}, {"Right", Right}};
}

void AppearInOutScreen::EventCallBack::Describe(Type<EventCallBack>& type) {
    type.Field("OnShowBegin", &EventCallBack::OnShowBegin)
        .Field("OnShowEnd", &EventCallBack::OnShowEnd)
        .Field("OnHideBegin", &EventCallBack::OnHideBegin)
        .Field("OnHideEnd", &EventCallBack::OnHideEnd);
}

// hide has two overloads, so each needs a cast to name the one that is meant.
void AppearInOutScreen::Describe(Type<AppearInOutScreen>& type) {
    using Self = AppearInOutScreen;
    type.Field("autoShow", &Self::autoShow)
        .Field("autoShowDelay", &Self::autoShowDelay)
        .Field("appearType", &Self::appearType)
        .Field("appearOffsetX", &Self::appearOffsetX)
        .Field("showTime", &Self::showTime)
        .Field("hideTime", &Self::hideTime)
        .Field("appearEase", &Self::appearEase)
        .Field("disappearEase", &Self::disappearEase)
        .Field("appearIndicate", &Self::appearIndicate)
        .Field("disappearActive", &Self::disappearActive)
        .Field("showSound", &Self::showSound)
        .Field("disappearSound", &Self::disappearSound)
        .Field("eventCallBack", &Self::eventCallBack)
        .Method("show", &Self::show)
        .Method("hide", static_cast<void (Self::*)()>(&Self::hide))
        .Method("hide", static_cast<void (Self::*)(bool)>(&Self::hide))
        .Method("indicateAnimation", &Self::indicateAnimation);
}

void AppearInOutScreen::OnFirstFrame() {
    if (autoShow) After(autoShowDelay, [this] { show(); });
}

void AppearInOutScreen::Measure() {
    const bool right = appearType == AppearType::Right;
    const float edge = Native2dScreenUtil::PointAt(right ? ScreenAnchor::RIGHT : ScreenAnchor::LEFT).x;
    const float outwards = right ? 1 : -1;
    spriteWidth = GetComponent<SpriteRenderer>()->Bounds().width;
    // With the right edge at 5 and a width of 3, the middle rests at 3.5 and hides at 7, which
    // leaves half a unit between sprite and screen. On the left, an edge of -5 gives -3.5 and -7.
    // The offset is not mirrored: a positive one moves the sprite to the right at both edges.
    desinationX = edge - outwards * spriteWidth / 2 + appearOffsetX;
    hideX = edge + outwards * spriteWidth * kHiddenDistance;
}

void AppearInOutScreen::show() {
    if (m_isShowing) return;
    if (showSound) AudioManager::Instance()->PlaySoundEffect(showSound);
    m_isShowing = true;
    m_isShowEnd = false;
    // Before Measure(), so that the sprite has its own scale again, and not that of a pulse, when
    // its bounds are read.
    StopTweens();
    Measure();
    slide_ = tween::MoveX(Object(), desinationX, showTime).With(appearEase).OnComplete(this, [this] {
        eventCallBack.OnShowEnd.Raise();
        m_isShowEnd = true;
        // A listener may have sent it away again, and the pulse would stop that slide.
        if (appearIndicate && !slide_.IsActive()) indicateAnimation();
    });
    eventCallBack.OnShowBegin.Raise();
}

void AppearInOutScreen::hide() {
    if (!m_isShowing) return;
    if (disappearSound) AudioManager::Instance()->PlaySoundEffect(disappearSound);
    // Only the slide is stopped, so a pulse goes on while the sprite leaves; the next show() ends
    // it.
    slide_.Kill();
    slide_ = tween::MoveX(Object(), hideX, hideTime).With(disappearEase).OnComplete(this, [this] {
        m_isShowing = false;
        eventCallBack.OnHideEnd.Raise();
        Object()->SetActive(disappearActive);
    });
    eventCallBack.OnHideBegin.Raise();
}

void AppearInOutScreen::hide(bool active) {
    disappearActive = active;
    hide();
}

void AppearInOutScreen::indicateAnimation() {
    StopTweens();
    // The growth is relative: a scale of 1 swings between 1 and 1.1, half a second each way, and 1
    // is what StopTweens() puts back.
    scaleBeforePulse_ = Object()->LocalScale();
    pulse_ = tween::Scale(Object(), kPulseGrowth, kPulseSeconds).Relative().Loops(kForever, Loop::Yoyo);
}

void AppearInOutScreen::StopTweens() {
    // Asked before the kill, after which the pulse no longer counts as active.
    if (pulse_.IsActive()) Object()->SetLocalScale(scaleBeforePulse_);
    tween::Kill(Object());
}

}  // namespace pavolia
