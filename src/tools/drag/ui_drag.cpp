/*
 * Pointer events set a goal for a canvas element, and Tick moves the element towards it, so target
 * and finger can be apart for a while. OnBeginDrag lifts the target and puts it under the dragging
 * parent, OnDrag works out the goal, and Release sends the drop messages before PutDown ends the
 * drag or sends the target home. Home is a parent, a sibling index and a local place, so the
 * target must be under its parent again before the other two are applied. UIDragRestrict joins in
 * through the move check and can refuse a move.
 */
#include "tools/drag/ui_drag.h"

#include "engine/canvas/canvas.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

constexpr float kGrowSeconds = 0.4f;
/// World units within which the target has caught up with the finger.
constexpr float kCaughtUp = 0.001f;
/// And within which it is as good as there.
constexpr float kArrived = 0.05f;
constexpr float kRestSeconds = 0.05f;

}  // namespace

PAVOLIA_COMPONENT(UIDrag);
PAVOLIA_COMPONENT(UIDragRestrict);

void UIDrag::Describe(Type<UIDrag>& type) {
    type.Base<Drag>()
        .Field("rayCastMask", &UIDrag::rayCastMask)
        .Field("raycastDepth", &UIDrag::raycastDepth)
        .Field("dragingParentNode", &UIDrag::dragingParentNode)
        .Field("dragingParent", &UIDrag::dragingParent)
        .Field("dragOnPointerDown", &UIDrag::dragOnPointerDown)
        .Method("SetDefaultIndex", &UIDrag::SetDefaultIndex);
}

void UIDrag::OnFirstFrame() {
    Drag::OnFirstFrame();
    initialIndex_ = dragTarget->SiblingIndex();
    // The named node may not exist yet; MoveUnderDraggingParent looks for it again.
    FindDraggingParent();
}

void UIDrag::OnPointerDown(PointerEvent& event) {
    if (isBacking() || !dragOnPointerDown) return;
    m_dragValid = DragValidCheckEvent.Ask(event);
    if (!m_dragValid) return;
    OnBeginDrag(event);
    // OnDrag sets a goal just for an event marked as dragging, and here it should do so on the
    // press itself.
    event.dragging = true;
    OnDrag(event);
}

void UIDrag::OnBeginDrag(PointerEvent& event) {
    if (isBacking()) return;
    // No press has asked for validity in this mode. In the other one the answer given on the press
    // stands.
    if (!dragOnPointerDown) m_dragValid = true;
    // m_isDown turns away a second begin, such as one that follows a drag already started on the
    // press.
    if (!IsEnabled() || m_isDown || !m_canDrag || !m_dragValid || !DragValidCheckEvent.Ask(event)) return;

    OnPrevBeginDragAction.Raise(this, &event);
    m_isDown = true;
    PickUp(dragChangeScale != 0 ? std::optional(kGrowSeconds) : std::nullopt);
    m_touchDownTargetOffset = Target()->Position() - FingerPoint(event);
    pressPoint_ = FingerPoint(event);
    pulledOut_ = 0;
    MoveUnderDraggingParent();
    OnBeginDragAction.Raise(this, &event);
}

void UIDrag::OnDrag(PointerEvent& event) {
    if (!IsEnabled() || !m_isDown) return;
    MoveUnderDraggingParent();
    if (event.dragging) {
        // A refused move keeps the old goal and raises no drag event.
        if (!MoveValidCheckEvent.Ask(event)) return;
        m_isDragging = true;
        const Vec3 finger = FingerPoint(event);
        // Either the target's origin goes to the finger, or the distance it had when taken is
        // kept. The drag offset is added on top.
        const Vec3 held = isDragOriginPoint ? finger : finger + m_touchDownTargetOffset;
        dragTargetWorldPos = held + OffsetInSight(held, OffsetSoFar(finger));
        if (sendHoverEvent && !SendHits(onHoverMethodName)) Object()->SendMessage(onHoverOutMethodName);
    }
    OnDragAction.Raise(this, &event);
}

void UIDrag::Tick() {
    const Ref<SceneObject> target = Target();
    if (lifted_ && HomeIsGone() && target->Parent() == dragingParentNode) {
        // What it was lifted out of has gone, a popup say, and would have taken it along.
        target->Destroy();
    } else if (interrupted_) {
        LetGo();
        Relax();
        // An interrupted drag sends no drop message, and its listeners get a null event.
        PutDown(nullptr);
    } else if (isDragging()) {
        const auto lag = [&] { return glm::distance(Vec2(target->Position()), Vec2(dragTargetWorldPos)); };
        // Measured before and after Follow, so the check below is set up in the frame that crosses
        // kArrived. A lag going from 0.2 to 0.04 does so; from 0.04 to 0.03 does not.
        const bool wasOnItsWay = lag() > kArrived;
        Follow(dragTargetWorldPos);
        if (lag() > kCaughtUp) OnDragTargetMoveAction.Raise(this);
        // A finger that has stopped sends no more hovers, though the tool behind it may only now reach its goal.
        if (!sendHoverEvent || !wasOnItsWay || lag() > kArrived) return;
        // If the goal has changed by then the finger has moved on, and this check is dropped.
        After(kRestSeconds, [this, goal = dragTargetWorldPos] {
            if (IsEnabled() && isDragging() && goal == dragTargetWorldPos) SendHits(onHoverMethodName);
        });
    }
}

void UIDrag::OnAppFocus(bool focused) {
    if (!focused) Release(nullptr);
}

void UIDrag::Release(const PointerEvent* event) {
    if (!IsEnabled() || !m_isDown) return;
    LetGo();
    m_dragValid = false;
    Relax();
    // Sent while the target is still where it was let go, since the query depends on its place.
    if (sendHoverEvent) SendHits(onDropMethodName);
    // A drop handler may have sent it back already.
    if (lifted_ && !isBacking()) PutDown(event);
}

void UIDrag::PutDown(const PointerEvent* event) {
    // BackPosition raises OnEndDragAction itself, so the raise below must not follow it.
    if (releaseAutoBack) return BackPosition();
    DropInPlace();
    OnEndDragAction.Raise(this, event);
}

void UIDrag::BackPosition(DragBackEffect effect, float seconds) {
    PrepareWayBack();
    m_dragValid = false;
    OnTweenStartAction.Raise(this);
    // Listeners hear of the end before the target sets off, and receive no pointer event.
    OnEndDragAction.Raise(this, nullptr);
    StartWayBack(effect, seconds);
}

void UIDrag::OnWayBackOver(DragBackEffect) {
    OnTweenOverAction.Raise(this);
    // Emptied before it is raised, so a handler can add itself for the next time.
    std::exchange(OnTweenOverActionOnce, {}).Raise(this);
}

void UIDrag::RememberHome() {
    Drag::RememberHome();
    m_parent = Target()->Parent();
    // A null parent could later also mean one that has been destroyed; this records that there was
    // none to begin with.
    homeIsRoot_ = !m_parent;
    homeIndex_ = Target()->SiblingIndex();
}

void UIDrag::Lower() {
    // The sibling index counts within the parent, so the parent has to be restored first.
    ReturnToParent();
    Target()->SetSiblingIndex(homeIndex_);
}

Tween UIDrag::FlyHome(float seconds) {
    // The home place is local to the old parent, so the tween must run beneath it.
    ReturnToParent();
    return tween::LocalMove(Target(), home_.place, seconds);
}

Vec3 UIDrag::FingerToReach(Vec3 goal) const {
    // Held, the target grows and turns about its origin, and the trigger with it.
    const float grow = dragChangeScale != 0 ? dragChangeScale : 1;
    // The trigger's distance from the origin is scaled, turned and taken off the goal with the
    // full offset. For a trigger 1 to the right, scale 2, a turn of 90 degrees and no offset, it
    // becomes (0, 2), so a goal of (5, 5) needs the finger at (5, 3).
    const Vec2 resting = Vec2(Trigger()->Position() - Target()->Position()) * grow;
    const float turn = glm::radians(dragChangeRotate);
    const Vec2 held{resting.x * std::cos(turn) - resting.y * std::sin(turn),
                    resting.x * std::sin(turn) + resting.y * std::cos(turn)};
    return goal - Vec3(held + dragOffset / kPixelsPerUnit, 0);
}

Vec3 UIDrag::OffsetSoFar(Vec3 finger) {
    // Taken, the target stays under the finger; it slides ahead of it as the finger draws it out by as far again.
    const Vec3 offset(dragOffset / kPixelsPerUnit, 0);
    const float length = glm::length(offset);
    // Without an offset there is nothing to slide, and the division below would be by zero.
    if (length == 0) return offset;
    // The greatest distance counts, so the offset does not shrink when the finger comes back. With
    // an offset of length 2, drawing out by 1 gives half of it, and by 3 the whole.
    pulledOut_ = std::max(pulledOut_, glm::distance(Vec2(finger), Vec2(pressPoint_)));
    return offset * std::min(pulledOut_ / length, 1.0f);
}

Vec3 UIDrag::OffsetInSight(Vec3 at, Vec3 offset) const {
    if (offset == Vec3(0)) return offset;
    const Ref<SceneObject> target = Target();
    // Its rectangle about its origin as it is held, once it has grown.
    const Vec3 scale = target->LocalScale();
    // The target may still be growing, so its present rectangle is scaled up to the final size.
    // With home scale 1, drag scale 1.5 and a present scale of 1.25, the factor is 1.2.
    const float grown = dragChangeScale != 0 && scale.x != 0 ? std::abs(home_.scale.x * dragChangeScale / scale.x) : 1;
    const Rect drawn = BoundsOf(target->LocalRect(), target->WorldMatrix());
    const Vec2 low = (drawn.Min() - Vec2(target->Position())) * grown;
    const Vec2 high = (drawn.Max() - Vec2(target->Position())) * grown;
    const Camera& camera = ViewCamera();
    const Vec2 middle = camera.Object()->Position();
    const Vec2 view = camera.ViewSize() * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        const float past = at[axis] + offset[axis] + high[axis] - (middle[axis] + view[axis]);
        const float before = middle[axis] - view[axis] - (at[axis] + offset[axis] + low[axis]);
        // The offset is cut back by what sticks out, but not past zero, so it cannot change
        // direction. With the edge at 5, the finger's place at 4, an offset of 1 and 0.5 of target
        // beyond its origin, 0.5 sticks out and 0.5 of the offset is left.
        if (offset[axis] > 0 && past > 0) offset[axis] = std::max(offset[axis] - past, 0.0f);
        if (offset[axis] < 0 && before > 0) offset[axis] = std::min(offset[axis] + before, 0.0f);
    }
    return offset;
}

Vec3 UIDrag::FingerPoint(const PointerEvent& event) const {
    return ScreenToWorldOn(*Target(), event.position, ViewCamera());
}

void UIDrag::FindDraggingParent() {
    if (!dragingParentNode && !dragingParent.empty()) dragingParentNode = SceneObject::Find(dragingParent);
}

void UIDrag::MoveUnderDraggingParent() {
    FindDraggingParent();
    // Called on each drag event, so a node found late still takes the target in. The comparison
    // spares setting the same parent again.
    if (dragingParentNode && Target()->Parent() != dragingParentNode) Target()->SetParent(dragingParentNode);
}

void UIDrag::ReturnToParent() {
    if (!HomeIsGone() && Target()->Parent() != m_parent) Target()->SetParent(m_parent);
}

bool UIDrag::SendHits(const std::string& message) {
    // With no hits neither side gets a message; OnDrag uses the false result to send the hover-out
    // instead.
    const Physics2D::Hits hits = Query(rayCastMask, raycastDepth);
    if (hits.empty()) return false;
    TellOthers(hits, message);
    Object()->SendMessage(message, hits);
    return true;
}

void UIDragRestrict::Describe(Type<UIDragRestrict>& type) {
    type.Field("isLimit", &UIDragRestrict::isLimit)
        .Field("autoBack", &UIDragRestrict::autoBack)
        .Field("minPosY", &UIDragRestrict::minPosY);
}

void UIDragRestrict::OnCreate() {
    drager = GetComponent<UIDrag>();
    // CheckMove is reached through this subscription, so it can use drager without a test.
    if (drager) drager->MoveValidCheckEvent.Add(this, std::bind_front(&UIDragRestrict::CheckMove, this));
}

bool UIDragRestrict::CheckMove(const PointerEvent& event) {
    if (!isLimit) return true;
    const float height = Camera::Main()->ScreenToWorld(event.position).y;
    LogInfo("{}", height);
    // The limit itself is refused: with minPosY at -2, a finger at -2 does not pass.
    if (height > minPosY) return true;
    // The target is sent home from inside OnDrag; the false below then makes OnDrag stop before it
    // sets a new goal.
    if (autoBack) drager->BackPosition();
    return false;
}

}  // namespace pavolia
