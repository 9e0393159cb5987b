/*
 * Slides an object in from a starting point to its place, and out again. TakePlace works out both
 * points once and moves the object to the start; show and disAppear call it first, so they also
 * work before the first frame. Both share one tween handle, and a new slide stops the one before
 * it. When a slide completes, showEnd or disAppearEnd is called.
 */
#include "ui/widgets/ui_effect.h"

#include "core/audio_manager.h"
#include "engine/scene/type.h"
#include "ui/widgets/screen_util.h"

namespace pavolia {
namespace {

constexpr float kOvershoot = 0.1f;
constexpr float kOvershootSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;

/// From `CENTER` on, the target types are the screen's anchors in their order.
ScreenAnchor AnchorOf(UIEffect::TargetType type) {
    // CENTER becomes 0 and the next type 1. None and CURRENT have no anchor, and getTargetPosition
    // keeps them away from here.
    return static_cast<ScreenAnchor>(static_cast<int>(type) - static_cast<int>(UIEffect::TargetType::CENTER));
}

}  // namespace

PAVOLIA_COMPONENT(UIEffect);

EnumNames<UIEffect::AppearDirection> NamesOf(UIEffect::AppearDirection) {
    using enum UIEffect::AppearDirection;
    return {{"None", None}, {"Left", Left}, {"Right", Right}, {"Center", Center}, {"Up", Up}};
}

EnumNames<UIEffect::TargetType> NamesOf(UIEffect::TargetType) {
    using enum UIEffect::TargetType;
    return {{"None", None},
            {"CURRENT", CURRENT},
            {"CENTER", CENTER},
            {"TOP", TOP},
            {"BOTTOM", BOTTOM},
            {"LEFT", LEFT},
            {"RIGHT", RIGHT},
            {"TOP_LEFT", TOP_LEFT},
            {"TOP_RIGHT", TOP_RIGHT},
            {"BOTTOM_LEFT", BOTTOM_LEFT},
            {"BOTTOM_RIGHT", BOTTOM_RIGHT}};
}

EnumNames<UIEffect::DisAppearType> NamesOf(UIEffect::DisAppearType) {
    using enum UIEffect::DisAppearType;
    return {{"None", None}, {"AppearPoint", AppearPoint}, {"OppositeAppearPoint", OppositeAppearPoint}};
}

void UIEffect::UIEffectCallBack::Describe(Type<UIEffectCallBack>& type) {
    type.Field("onDidShow", &UIEffectCallBack::onDidShow).Field("onDidDisappear", &UIEffectCallBack::onDidDisappear);
}

void UIEffect::Describe(Type<UIEffect>& type) {
    type.Base<Effect>()
        .Field("appearDirection", &UIEffect::appearDirection)
        .Field("targetType", &UIEffect::targetType)
        .Field("disAppearType", &UIEffect::disAppearType)
        .Field("targetOffset", &UIEffect::targetOffset)
        .Field("appearOffset", &UIEffect::appearOffset)
        .Field("easeShow", &UIEffect::easeShow)
        .Field("easeDisappear", &UIEffect::easeDisappear)
        .Field("tweenTime", &UIEffect::tweenTime)
        .Field("tweenTimeDisappear", &UIEffect::tweenTimeDisappear)
        .Field("showMoveBackEffect", &UIEffect::showMoveBackEffect)
        .Field("disAppearAffterEffect", &UIEffect::disAppearAffterEffect)
        .Field("disappearActive", &UIEffect::disappearActive)
        .Field("showSound", &UIEffect::showSound)
        .Field("disappearSound", &UIEffect::disappearSound)
        .Field("callBack", &UIEffect::callBack);
}

void UIEffect::OnFirstFrame() {
    TakePlace();
    if (autoShow) delayShow(delay);
}

void UIEffect::TakePlace() {
    // A second run would take the object's present position for its place and add the listeners
    // again.
    if (std::exchange(placed_, true)) return;
    effectTarget = Target();
    // The target has to be read before the object is moved to its start, because a type of None or
    // CURRENT takes the place where the object stands.
    m_targetPos = getTargetPosition();
    m_appearPos = getAppearPosition(m_targetPos);
    effectTarget->SetPosition(m_appearPos);
    OnShowEnd.Add(this, [this] { callBack.onDidShow.Raise(); });
    OnDisAppearEnd.Add(this, [this] { callBack.onDidDisappear.Raise(); });
}

void UIEffect::show() {
    TakePlace();
    if (showSound) AudioManager::Instance()->PlaySoundEffect(showSound);
    // Without this, an unfinished slide out would pull against the slide in, and could still
    // switch the object off at its end.
    slide_.Kill();
    slide_ = showMoveBackEffect ? SlideWithOvershoot() : tween::Move(effectTarget, m_targetPos, tweenTime);
    slide_.OnComplete(this, [this] { showEnd(); });
}

Tween UIEffect::SlideWithOvershoot() const {
    // Overshoots by a tenth of the way: coming from x = -500 to 0, the object runs on to 50 and
    // then settles back. This adds 0.3 seconds to tweenTime.
    const Vec3 beyond = m_targetPos + (m_targetPos - m_appearPos) * kOvershoot;
    return Sequence(effectTarget)
        .Append(tween::Move(effectTarget, m_targetPos, tweenTime).With(easeShow))
        .Append(tween::Move(effectTarget, beyond, kOvershootSeconds))
        .Append(tween::Move(effectTarget, m_targetPos, kSettleSeconds));
}

void UIEffect::disAppear() {
    TakePlace();
    if (disappearSound) AudioManager::Instance()->PlaySoundEffect(disappearSound);
    slide_.Kill();
    slide_ = tween::Move(effectTarget, getDisAppearPosition(m_appearPos, m_targetPos), tweenTimeDisappear);
    slide_.With(easeDisappear).OnComplete(this, [this] {
        // The active state is set before disAppearEnd, so whatever that call sets off finds the
        // object in its final state.
        if (disAppearAffterEffect) effectTarget->SetActive(disappearActive);
        disAppearEnd();
    });
}

Vec3 UIEffect::getTargetPosition() const {
    const Vec3 current = Target()->Position();
    // Both types keep the object where it is, apart from the offset.
    const bool stays = targetType == TargetType::None || targetType == TargetType::CURRENT;
    const Vec2 point = stays ? Vec2(current) : Native2dScreenUtil::PointAt(AnchorOf(targetType));
    const Ref<SceneObject> parent = Object()->Parent();
    // The offset is scaled by the parent: 100 under a parent at 0.01 moves the target by 1.
    // Without a parent it counts in full. The depth is kept.
    return {point + targetOffset * (parent ? parent->LocalScale().x : 1), current.z};
}

// The start is measured from the target, with appearOffset in world units and not scaled by the
// parent. None starts on the target itself, so the slide in covers no distance.
Vec3 UIEffect::getAppearPosition(Vec3 target) const {
    switch (appearDirection) {
        case AppearDirection::Left:
            return target - Vec3(appearOffset, 0, 0);
        case AppearDirection::Right:
            return target + Vec3(appearOffset, 0, 0);
        case AppearDirection::Up:
            return target + Vec3(0, appearOffset, 0);
        case AppearDirection::Center:
            // Center means the origin of the world, whatever the target; just the depth is taken
            // over.
            return {0, 0, target.z};
        case AppearDirection::None:
            break;
    }
    return target;
}

// None returns the present position, so the object rests there for the length of the slide out and
// the end is still reported.
Vec3 UIEffect::getDisAppearPosition(Vec3 appear, Vec3 target) const {
    if (disAppearType == DisAppearType::None) return Target()->Position();
    // The opposite point mirrors the start across the target: in from x = -500 to 0 means out to
    // 500.
    return disAppearType == DisAppearType::AppearPoint ? appear : target + (target - appear);
}

}  // namespace pavolia
