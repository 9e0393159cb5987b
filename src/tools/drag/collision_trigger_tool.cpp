/*
 * Turns the hovers of a drag into reports about a shrinking list of target colliders. The first
 * frame fills the list and points the drag's hover messages at this tool; the start of a drag
 * switches the listed colliders on, and its end switches them off. A hover stores its target
 * before raising the event, so a handler can take that target off the list at once. What was
 * reached and finished meanwhile decides at the end whether the tool counts as used.
 */
#include "tools/drag/collision_trigger_tool.h"

#include "engine/scene/type.h"
#include "tools/drag/optional_parts.h"

namespace pavolia {

PAVOLIA_COMPONENT(CollisionTriggerTool);

void CollisionTriggerTool::Describe(Type<CollisionTriggerTool>& type) {
    type.Base<BaseTool>()
        .Field("sendHoverEvtOnce", &CollisionTriggerTool::sendHoverEvtOnce)
        .Field("colliders", &CollisionTriggerTool::colliders)
        .Field("collidersContainer", &CollisionTriggerTool::collidersContainer)
        .Field("dragingParticle", &CollisionTriggerTool::dragingParticle)
        .Field("hoverParticle", &CollisionTriggerTool::hoverParticle)
        .Field("onHoverCollisionsEvt", &CollisionTriggerTool::onHoverCollisionsEvt)
        .Field("onToolUsed", &CollisionTriggerTool::onToolUsed)
        .Method("OnToolHover", &CollisionTriggerTool::OnToolHover)
        .Method("OnToolHoverOut", &CollisionTriggerTool::OnToolHoverOut);
}

void CollisionTriggerTool::OnFirstFrame() {
    BaseTool::OnFirstFrame();
    if (const Ref<UIDrag> drag = drager()) {
        drag->sendHoverEvent = true;
        drag->onHoverMethodName = "OnToolHover";
        drag->onHoverOutMethodName = "OnToolHoverOut";
    }
    if (collidersContainer) colliders = collidersContainer->GetComponentsInChildren<Collider2D>();
    // A copy, so that `colliders` keeps the full set while `remaining_` shrinks.
    remaining_ = colliders;
    targetColliderCount = totalColliderCount = static_cast<int>(remaining_.size());
    SetAllEnabled(remaining_, false);
}

void CollisionTriggerTool::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolBegin(drag, event);
    SetAllEnabled(remaining_, true);
    SetPlaying(dragingParticle, true);
    onToolStart.Raise();
    hoverReported_ = false;
    reachedTarget_ = finishedTarget_ = false;
}

void CollisionTriggerTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolEnd(drag, event);
    SetAllEnabled(remaining_, false);
    SetPlaying(dragingParticle, false);
    SetPlaying(hoverParticle, false);
    onToolEnd.Raise();
    // A tool switched off while its drag is still held is being taken from the finger, as one sent back is.
    const Ref<UIDrag> held = drager();
    const bool taken = held && (held->TakenFromFinger() || held->isDragging());
    // A release followed by switching the tool off runs this method twice. The exchange clears
    // `reachedTarget_` the first time, so the second run cannot raise `onToolUsed` again.
    if (std::exchange(reachedTarget_, false) && (std::exchange(finishedTarget_, false) || taken)) onToolUsed.Raise();
}

void CollisionTriggerTool::OnToolHover(const Physics2D::Hits& hits) {
    if (sendHoverEvtOnce && hoverReported_) return;
    const Ref<Collider2D> found = FirstAmong(hits, remaining_);
    // Over something that is not its target, it has left its target all the same.
    if (!found) return SetPlaying(hoverParticle, false);
    current = found;
    if (hoverParticle && !hoverParticle->IsEmitting()) hoverParticle->Play();
    hoverReported_ = true;
    reachedTarget_ = true;
    onHoverCollisionsEvt.Raise();
}

void CollisionTriggerTool::OnToolHoverOut() {
    SetPlaying(hoverParticle, false);
}

void CollisionTriggerTool::RemoveCurrentCollider(const std::function<void()>& onAllRemoved, bool destroy) {
    // Emptied before the removal, so a second call without a new hover does not count the same
    // target off twice.
    RemoveTargetCollider(std::exchange(current, nullptr), onAllRemoved, destroy);
}

void CollisionTriggerTool::RemoveTargetCollider(Ref<Collider2D> target, const std::function<void()>& onAllRemoved,
                                                bool destroy) {
    // Compared by handle, so that a target can still be counted off after its collider has gone.
    const auto listed =
        std::ranges::find_if(remaining_, [&](const auto& other) { return !(other < target) && !(target < other); });
    if (listed == remaining_.end()) return;
    remaining_.erase(listed);
    --targetColliderCount;
    finishedTarget_ = true;
    // The collider's whole object goes. The reference may be empty by now, since the search went
    // by handle.
    if (destroy && target) target->Object()->Destroy();
    // With three targets the count goes 3, 2, 1, 0, and the callback runs on the third removal.
    if (onAllRemoved && targetColliderCount == 0) onAllRemoved();
}

// Lets a tool with `sendHoverEvtOnce` report again. Targets already taken off stay off.
void CollisionTriggerTool::ResetStatus() {
    if (!keepStatus) SetAllEnabled(remaining_, false);
    hoverReported_ = false;
}

}  // namespace pavolia
