/*
 * Moves a target between its home pose and the finger, leaving the coordinate space, the drawing
 * order and the flight home to the derived class. `PickUp` stores the home and starts the tweens
 * to the dragged pose, and `Follow` then closes in on the finger. The drag ends either in
 * `DropInPlace`, or in `PrepareWayBack` followed by `StartWayBack`, which leads to `Arrive` at
 * once or after a delay. `lifted_` ties these together: while it is set, a new grab keeps the old
 * home.
 */
#include "tools/drag/drag.h"

#include "engine/canvas/canvas_group.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

/// The part of the way to the finger that the target covers in a frame; it tightens as the drag goes on.
constexpr float kFirstDamping = 0.3f;
constexpr float kDampingGain = 0.01f;
constexpr float kTiltSeconds = 0.4f;
constexpr float kRelaxSeconds = 0.25f;

}  // namespace

EnumNames<DragBackEffect> NamesOf(DragBackEffect) {
    using enum DragBackEffect;
    return {{"None", None},
            {"Immediately", Immediately},
            {"TweenPosition", TweenPosition},
            {"TweenScale", TweenScale},
            {"ScaleDestroy", ScaleDestroy},
            {"FadeOutDestroy", FadeOutDestroy},
            {"Destroy", Destroy}};
}

EnumNames<TriggerType> NamesOf(TriggerType) {
    return {{"Point", TriggerType::Point}, {"Circle", TriggerType::Circle}, {"Range", TriggerType::Range}};
}

void Drag::Describe(Type<Drag>& type) {
    type.Field("dragTarget", &Drag::dragTarget)
        .Field("rayCastCamera", &Drag::rayCastCamera)
        .Field("isDragOriginPoint", &Drag::isDragOriginPoint)
        .Field("dragOffset", &Drag::dragOffset)
        .Field("dragOffsetZ", &Drag::dragOffsetZ)
        .Field("dragChangeScale", &Drag::dragChangeScale)
        .Field("dragChangeRotate", &Drag::dragChangeRotate)
        .Field("triggerPos", &Drag::triggerPos)
        .Field("triggerType", &Drag::triggerType)
        .Field("triggerRadius", &Drag::triggerRadius)
        .Field("triggerRange", &Drag::triggerRange)
        .Field("sendHoverEvent", &Drag::sendHoverEvent)
        .Field("onHoverMethodName", &Drag::onHoverMethodName)
        .Field("onHoverOutMethodName", &Drag::onHoverOutMethodName)
        .Field("onDropMethodName", &Drag::onDropMethodName)
        .Field("releaseAutoBack", &Drag::releaseAutoBack)
        .Field("backEffect", &Drag::backEffect)
        .Field("backDuring", &Drag::backDuring)
        .Field("tweenEase", &Drag::tweenEase)
        .Method("BackPosition", static_cast<void (Drag::*)()>(&Drag::BackPosition))
        .Method("SetCanDrag", &Drag::SetCanDrag)
        .Method("SetDefaultPosition", &Drag::SetDefaultPosition)
        .Method("SetDefaultRotation", &Drag::SetDefaultRotation)
        .Method("SetDefaultScale", &Drag::SetDefaultScale);
}

void Drag::OnFirstFrame() {
    dragTarget = Target();
    triggerPos = Trigger();
    if (!rayCastCamera) rayCastCamera = Camera::Main();
    // Serves only the `SetDefault...` methods; the way back uses `home_`, which is taken anew when
    // a target that was put down is picked up.
    initial_ = CurrentPose();
}

void Drag::OnDeactivate() {
    // Has to read `m_isDown` before the next line clears it. `lifted_` stays set, because the
    // target is still out of its place.
    interrupted_ = interrupted_ || (m_isDown && lifted_);
    m_isDown = m_isDragging = false;
}

void Drag::SetCanDrag(bool can) {
    m_canDrag = can;
    // Noted before `LetGo` clears `m_isDown`, and kept until the next `PickUp`, so it can still be
    // asked after the drag has ended.
    takenFromFinger_ = takenFromFinger_ || (!can && m_isDown);
    if (!can) LetGo();
}

bool Drag::IsTweened(DragBackEffect effect) {
    using enum DragBackEffect;
    return effect == TweenPosition || effect == TweenScale || effect == ScaleDestroy || effect == FadeOutDestroy;
}

bool Drag::Destroys(DragBackEffect effect) {
    using enum DragBackEffect;
    return effect == ScaleDestroy || effect == FadeOutDestroy || effect == Destroy;
}

Drag::Pose Drag::CurrentPose() const {
    return {Place(), Target()->LocalScale(), Target()->LocalRotation()};
}

void Drag::PickUp(std::optional<float> growSeconds) {
    const Ref<SceneObject> target = Target();
    // Grabbed again before it has shrunk back, it would otherwise grow with every grab.
    for (const Tween& step : std::exchange(homing, {})) step.Complete();
    tween::Kill(target);
    m_dragMoveDamp = kFirstDamping;
    interrupted_ = false;
    takenFromFinger_ = false;
    everDragged_ = true;
    // Only a target that was put down gets a new home and the depth offset. Grabbed again while
    // still lifted, it would otherwise take a spot along the way for its home and add
    // `dragOffsetZ` twice.
    if (!std::exchange(lifted_, true)) {
        RememberHome();
        target->SetPosition(target->Position() + Vec3(0, 0, dragOffsetZ));
    }
    growing.clear();
    if (growSeconds) growing.push_back(tween::Scale(target, home_.scale * dragChangeScale, *growSeconds));
    if (dragChangeRotate != 0) {
        growing.push_back(tween::LocalRotate(target, home_.rotation + dragChangeRotate, kTiltSeconds));
    }
}

void Drag::Follow(Vec3 goal) {
    // The gain is added first, so the first call covers 0.31 of the way: 31 units of a distance of
    // 100. After about 70 calls the part reaches 1 and the target sits on the goal.
    m_dragMoveDamp = std::min(m_dragMoveDamp + kDampingGain, 1.0f);
    Target()->SetPosition(Lerp(Target()->Position(), goal, m_dragMoveDamp));
}

void Drag::Relax() {
    // A grow or tilt tween still running would pull against the ones started here. Those go into
    // `homing`, where the next `PickUp` can complete them.
    tween::Kill(Target());
    if (dragChangeScale != 0) homing.push_back(tween::Scale(Target(), home_.scale, kRelaxSeconds));
    if (dragChangeRotate != 0) homing.push_back(tween::LocalRotate(Target(), home_.rotation, kRelaxSeconds));
}

void Drag::DropInPlace() {
    // Takes off the depth that `PickUp` added, so it must run once for each lift. With an offset
    // of -5, a target lifted from z 0 to -5 returns to 0.
    Target()->SetPosition(Target()->Position() - Vec3(0, 0, dragOffsetZ));
    Lower();
    lifted_ = false;
}

void Drag::PrepareWayBack() {
    // A target sent back without ever being dragged has no home yet, and would go to the default
    // pose. On a way back already running, its pose is a point in between and must not become the
    // home.
    if (!everDragged_ && !m_isBacking) RememberHome();
    takenFromFinger_ = takenFromFinger_ || m_isDown;
    LetGo();
    m_isBacking = true;
    arrival_.Kill();
}

void Drag::StartWayBack(DragBackEffect effect, float seconds) {
    const Ref<SceneObject> target = Target();
    arrival_.Kill();
    // Killed where they stand, unlike in `PickUp`, so that the way back starts from the pose now
    // seen.
    for (const Tween& step : std::exchange(homing, {})) step.Kill();
    for (const Tween& step : std::exchange(growing, {})) step.Kill();

    switch (effect) {
        case DragBackEffect::TweenPosition:
            homing = {FlyHome(seconds), tween::LocalRotate(target, home_.rotation, seconds),
                      tween::Scale(target, home_.scale, seconds)};
            break;
        case DragBackEffect::TweenScale:
            // Already home, it then grows from nothing. `lifted_` is cleared here, while
            // `isBacking` stays true until the arrival.
            PutHome();
            target->SetLocalScale(0.0f);
            homing = {tween::Scale(target, home_.scale, seconds)};
            break;
        case DragBackEffect::ScaleDestroy:
            homing = {tween::Scale(target, 0.0f, seconds)};
            break;
        case DragBackEffect::FadeOutDestroy: {
            const Ref<CanvasGroup> group = target->GetOrAddComponent<CanvasGroup>();
            // The fading target must not catch presses meant for what lies behind it.
            group->blocksRaycasts = false;
            homing = {tween::Fade(group, 0, seconds)};
            for (const auto& sprite : target->GetComponentsInChildren<SpriteRenderer>()) {
                homing.push_back(tween::Fade(sprite, 0, seconds));
            }
            break;
        }
        default:
            // `None`, `Immediately` and `Destroy` finish within this call and ignore `seconds`.
            // `None` also puts the target home.
            return Arrive(effect);
    }
    for (const Tween& step : homing) step.With(tweenEase);
    // Timed apart from the target's tweens, which anyone may kill.
    arrival_ = tween::DelayedCall(this, seconds, [this, effect] { Arrive(effect); });
}

void Drag::PutHome() {
    Lower();
    lifted_ = false;
    SetPlace(home_.place);
    Target()->SetLocalRotation(home_.rotation);
    Target()->SetLocalScale(home_.scale);
}

void Drag::Arrive(DragBackEffect effect) {
    if (Destroys(effect)) {
        Target()->Destroy();
    } else {
        // Sets the exact home pose, even if the tweens were killed halfway.
        PutHome();
        // Cleared before the hook below, which therefore finds the way back finished.
        m_isBacking = false;
    }
    OnWayBackOver(effect);
}

Physics2D::Hits Drag::Query(LayerMask layers, float depth) const {
    const QueryFilter filter{layers, -depth, depth};
    const Vec2 point = Trigger()->Position();
    switch (triggerType) {
        case TriggerType::Circle:
            return Physics2D::OverlapCircleAll(point, triggerRadius, filter);
        // `triggerRange` holds half sizes, so (1, 1) asks for a box of 2 by 2, turned with the
        // trigger.
        case TriggerType::Range:
            return Physics2D::OverlapBoxAll(point, triggerRange * 2.0f, Trigger()->Rotation(), filter);
        default:
            return Physics2D::OverlapPointAll(point, filter);
    }
}

void Drag::TellOthers(std::span<const Ref<Collider2D>> hits, const std::string& message) const {
    for (const auto& hit : hits) {
        // Checked at each turn, since an earlier receiver may have destroyed a later hit. An
        // object hit through two colliders gets the message twice.
        if (hit && hit->Object() != Object()) hit->Object()->SendMessage(message, Target());
    }
}

}  // namespace pavolia
