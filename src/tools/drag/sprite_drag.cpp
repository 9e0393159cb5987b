/*
 * A per-frame poll turns the pointer into a drag: Tick records a press, later held frames go
 * through Hold, and the release or an interruption ends in Release. Hold starts the drag through
 * Begin on its first run, then moves the target, sends the hover messages and announces the move.
 * The stages go out through Announce, which the derived classes turn into typed events. A tweened
 * way back disables the component in BackPosition, and OnWayBackOver enables it again, so no press
 * is polled in between.
 */
#include "tools/drag/sprite_drag.h"

#include "core/input_util.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kQueryDepth = 100;

}  // namespace

PAVOLIA_COMPONENT(SpriteDrag);
PAVOLIA_COMPONENT(SpriteDragNew);

void SpriteDragBase::Describe(Type<SpriteDragBase>& type) {
    type.Base<Drag>()
        .Field("dragRayCastMask", &SpriteDragBase::dragRayCastMask)
        .Field("dropRayCastMask", &SpriteDragBase::dropRayCastMask)
        .Field("dragCheckUI", &SpriteDragBase::dragCheckUI)
        .Field("dragIgnoreTop", &SpriteDragBase::dragIgnoreTop)
        .Field("dropIgnoreBottom", &SpriteDragBase::dropIgnoreBottom)
        .Field("dragSortLayerName", &SpriteDragBase::dragSortLayerName)
        .Field("dragChangeOrder", &SpriteDragBase::dragChangeOrder);
}

SpriteDragBase::SpriteDragBase() {
    triggerRadius = 0.5f;
    triggerRange = Vec2(0.5f);
}

// Without a sprite renderer below the target the resting layer stays "Default". An empty drag
// layer falls back to the resting one, so raising the sprite then changes its order alone.
void SpriteDragBase::OnFirstFrame() {
    Drag::OnFirstFrame();
    if (const auto sprite = dragTarget->GetComponentInChildren<SpriteRenderer>()) restingLayer_ = sprite->sortingLayer;
    if (dragSortLayerName.empty()) dragSortLayerName = restingLayer_;
}

void SpriteDragBase::Tick() {
    // The release is never filtered: a second finger or a closed gate must not leave the sprite in the air.
    if (interrupted_ || (m_isDown && !Input::PointerHeld())) return Release(m_isDragging || interrupted_);
    // With a second finger down, or touches refused, the held sprite stays where it is. The drag
    // is not ended, and it moves on once this passes again.
    if (!TakesTouches() || Input::TouchCount() > 1) return;
    if (m_isDown) {
        Hold();
    } else if (Input::PointerPressed() && TakesPress()) {
        // The press is just noted here; Hold runs from the next frame on. A tap released before
        // that reaches Release with false and raises no events.
        m_isDown = true;
        pressTime_ = Time::RealNow();
        pressPosition = Input::PointerPosition();
    }
}

void SpriteDragBase::OnAppFocus(bool focused) {
    // A press that has not become a drag is left for Tick to clear.
    if (!focused && m_isDragging) Release(true);
}

bool SpriteDragBase::TakesPress() const {
    if (dragCheckUI && InputUtil::CheckMouseOnUI()) return false;
    for (const auto& hit : Physics2D::OverlapPointAll(FingerPoint(), {dragRayCastMask})) {
        if (hit->Object() == Object()) return true;
        // The loop then looks at the first hit alone. With hits {other, own}, the press is refused
        // if dragIgnoreTop is set and taken if it is not.
        if (dragIgnoreTop) break;
    }
    return false;
}

Vec3 SpriteDragBase::FingerPoint() const {
    return WorldPoint(Input::PointerPosition());
}

Vec3 SpriteDragBase::WorldPoint(Vec2 screenPoint) const {
    // The target's own depth is kept, so offsets between this point and the target have no z part.
    return {Vec2(ViewCamera().ScreenToWorld(screenPoint)), Target()->Position().z};
}

void SpriteDragBase::Begin() {
    // A refusal leaves m_isDragging false, so the question is put again on the next held frame.
    m_canDrag = DragValidCheckEvent.Ask();
    if (!m_canDrag) return;
    Announce(Moment::PrevBegin);
    m_isDragging = true;
    const bool grows = dragChangeScale != 1 && dragChangeScale != 0;
    PickUp(grows ? std::optional(kGrowSeconds) : std::nullopt);
    SetRaised(true);
    // From where the finger went down: by the first held frame it may have moved on, far on a slow device, and the
    // sprite would trail it by that much all the way.
    grabOffset_ = Target()->Position() - WorldPoint(pressPosition);
    Announce(Moment::Begin);
}

void SpriteDragBase::Hold() {
    if (!m_isDragging) Begin();
    // Begin may have refused, hence the second look at m_isDragging. If Moves says no, the drag
    // stays open but sends neither hovers nor the Drag moment.
    if (!m_isDragging || !Moves()) return;
    // With the target at (3, 2) and the press at (2.5, 2), the grab offset is (0.5, 0); a finger
    // at (4, 3) then leads the target to (4.5, 3). In origin mode dragOffset is added as it
    // stands, in world units.
    Follow(FingerPoint() + (isDragOriginPoint ? Vec3(dragOffset, 0) : grabOffset_));
    if (sendHoverEvent) {
        const Physics2D::Hits hits = HitsUnderTrigger();
        TellHits(hits, onHoverMethodName);
        ReportHover(hits);
    }
    Announce(Moment::Drag);
}

// LetGo runs for a mere press too; the rest is for a drag that had begun.
void SpriteDragBase::Release(bool endsDrag) {
    LetGo();
    if (!endsDrag) return;
    // Asked first, because some ways back put the sprite home at once.
    const Physics2D::Hits hits = sendHoverEvent ? HitsUnderTrigger() : Physics2D::Hits();
    Relax();
    releaseAutoBack ? BackPosition() : DropInPlace();
    if (sendHoverEvent) {
        TellHits(hits, onDropMethodName);
        ReportDrop(hits);
    }
    Announce(Moment::End);
}

void SpriteDragBase::BackPosition(DragBackEffect effect, float seconds) {
    // Read before the preparation, so that End follows below just when the call cut short a
    // running drag.
    const bool endsDrag = m_isDragging;
    PrepareWayBack();
    Announce(Moment::TweenStart);
    // Suspended before the start, so that OnWayBackOver finds the flag set however soon it comes.
    if (IsTweened(effect)) SetSuspended(true);
    StartWayBack(effect, seconds);
    if (endsDrag) Announce(Moment::End);
}

void SpriteDragBase::OnWayBackOver(DragBackEffect effect) {
    // After an effect that destroys the target the component stays disabled. Otherwise it is
    // enabled before the TweenBack listeners hear of it.
    if (suspended_ && !Destroys(effect)) SetSuspended(false);
    if (IsTweened(effect)) Announce(Moment::TweenBack);
}

void SpriteDragBase::SetSuspended(bool suspend) {
    suspended_ = suspend;
    m_canDrag = !suspend;
    SetEnabled(!suspend);
}

Tween SpriteDragBase::FlyHome(float seconds) {
    return tween::Move(Target(), Vec3(Vec2(home_.place), Target()->Position().z), seconds);
}

void SpriteDragBase::SetRaised(bool raise) {
    // The order is changed by adding and subtracting, so a repeated call must do nothing. With
    // order 3 and a change of 10, raising gives 13 and lowering 3; a second raise let through
    // would give 23.
    if (std::exchange(raised_, raise) == raise) return;
    for (const auto& sprite : Target()->GetComponentsInChildren<SpriteRenderer>(true)) {
        sprite->sortingLayer = raise ? dragSortLayerName : restingLayer_;
        sprite->sortingOrder += raise ? dragChangeOrder : -dragChangeOrder;
    }
}

Physics2D::Hits SpriteDragBase::HitsUnderTrigger() const {
    return Query(dropRayCastMask, kQueryDepth);
}

void SpriteDragBase::TellHits(const Physics2D::Hits& hits, const std::string& message) const {
    // An empty list must take the size branch, since first(1) on an empty span is undefined.
    TellOthers(std::span(hits).first(dropIgnoreBottom && !hits.empty() ? 1 : hits.size()), message);
}

void SpriteDragBase::ReportHover(const Physics2D::Hits& hits) {
    // The drag's own object gets the whole list, even where dropIgnoreBottom cut it to one hit for
    // the others.
    hits.empty() ? Object()->SendMessage(onHoverOutMethodName) : Object()->SendMessage(onHoverMethodName, hits);
}

// EndDragAndBackPosition is overloaded; the cast picks the form without arguments.
void SpriteDrag::Describe(Type<SpriteDrag>& type) {
    type.Base<SpriteDragBase>()
        .Field("touchEnable", &SpriteDrag::touchEnable)
        .Field("moveEnable", &SpriteDrag::moveEnable)
        .Method("PauseDragState", &SpriteDrag::PauseDragState)
        .Method("ResumeDragState", &SpriteDrag::ResumeDragState)
        .Method("EndDragAndBackPosition", static_cast<void (SpriteDrag::*)()>(&SpriteDrag::EndDragAndBackPosition));
}

void SpriteDrag::OnFirstFrame() {
    SpriteDragBase::OnFirstFrame();
    spriteRender = dragTarget->GetComponentInChildren<SpriteRenderer>();
}

void SpriteDrag::BackPosition(DragBackEffect effect, float seconds) {
    // Resumed first, so that a paused drag counts as running again and the base method announces
    // its End.
    ResumeDragState();
    SpriteDragBase::BackPosition(effect, seconds);
}

void SpriteDrag::PauseDragState() {
    if (!m_isDragging) return;
    SetCanDrag(false);
    SetEnabled(false);
    paused_ = true;
}

void SpriteDrag::ResumeDragState() {
    // Does nothing unless paused, so it cannot enable a component that its own way back has
    // suspended.
    if (!std::exchange(paused_, false)) return;
    SetEnabled(true);
    // With m_isDragging set, the next press goes on in Hold without Begin, and the begin events
    // are not raised twice.
    m_isDragging = m_canDrag = true;
}

void SpriteDrag::EndDragAndBackPosition() {
    ResumeDragState();
    // A sprite that is not lifted, or is already on its way back, is let go without a second End.
    Release(lifted_ && !isBacking());
}

void SpriteDrag::EndDragAndBackPosition(Vec3 newPosition) {
    // The new home must be in place before the release, because the way back reads it.
    SetCachePosition(newPosition);
    EndDragAndBackPosition();
}

void SpriteDrag::Announce(Moment moment) {
    SpriteDragWithEvents::Announce(moment);
    // The event is emptied before it is raised, so a handler that adds itself again is kept for
    // the next way back.
    if (moment == Moment::TweenBack) std::exchange(OnTweenBackActionOnce, {}).Raise(this);
}

void SpriteDrag::ReportHover(const Physics2D::Hits& hits) {
    const bool onlyItself = hits.size() == 1 && hits.front() && hits.front()->Object() == Object();
    // The sprite's own collider as the sole hit counts as hovering over nothing. The base then
    // still sends the hover with that hit.
    if (onlyItself) Object()->SendMessage(onHoverOutMethodName);
    SpriteDragBase::ReportHover(hits);
}

void SpriteDrag::ReportDrop(const Physics2D::Hits& hits) {
    // Sent with an empty list too; SpriteDragHoverListener needs that to tell a drop on nothing.
    Object()->SendMessage(onDropMethodName, hits);
}

bool SpriteDragNew::TakesPress() const {
    // The UI test here applies whatever dragCheckUI says.
    return !InputUtil::isOnUI() && SpriteDragBase::TakesPress();
}

void SpriteDragNew::ReportDrop(const Physics2D::Hits& hits) {
    if (!hits.empty()) Object()->SendMessage(onDropMethodName, hits);
}

}  // namespace pavolia
