/*
 * Hits sent by the drag are matched against a list of targets and passed on as events. OnHover,
 * OnHoverOut and OnDrop share the target last hovered, which is how a first contact is told from a
 * repeated one and a real exit from hovering over nothing. The list is filled on the first frame
 * and can be changed later through the add and remove methods.
 */
#include "tools/drag/sprite_drag_hover_listener.h"

#include "engine/scene/type.h"
#include "tools/drag/optional_parts.h"
#include "tools/drag/sprite_drag.h"

namespace pavolia {

PAVOLIA_COMPONENT(SpriteDragHoverListener);

void SpriteDragHoverListener::HoveCallBack::Describe(Type<HoveCallBack>& type) {
    type.Field("OnHoverInEvent", &HoveCallBack::OnHoverInEvent)
        .Field("OnHoverOutEvent", &HoveCallBack::OnHoverOutEvent)
        .Field("OnPickEvent", &HoveCallBack::OnPickEvent)
        .Field("OnDropEvent", &HoveCallBack::OnDropEvent)
        .Field("OnHoverEnterEvent", &HoveCallBack::OnHoverEnterEvent)
        .Field("OnHoverExitEvent", &HoveCallBack::OnHoverExitEvent)
        .Field("OnDropInEvent", &HoveCallBack::OnDropInEvent)
        .Field("OnDropOutEvent", &HoveCallBack::OnDropOutEvent);
}

void SpriteDragHoverListener::Describe(Type<SpriteDragHoverListener>& type) {
    type.Field("specifiedTargets", &SpriteDragHoverListener::specifiedTargets)
        .Field("callBack", &SpriteDragHoverListener::callBack)
        .Method("addSpecifiedTarget", &SpriteDragHoverListener::addSpecifiedTarget)
        .Method("OnHover", &SpriteDragHoverListener::OnHover)
        .Method("OnHoverOut", &SpriteDragHoverListener::OnHoverOut)
        .Method("OnDrop", &SpriteDragHoverListener::OnDrop);
}

void SpriteDragHoverListener::OnFirstFrame() {
    tool = Object();
    // Appended, so targets added before the first frame are kept. Later changes to
    // specifiedTargets itself have no effect.
    targets_.insert(targets_.end(), specifiedTargets.begin(), specifiedTargets.end());
    if (const auto drag = GetComponent<SpriteDrag>()) {
        // Pick events need a SpriteDrag on the same object; they carry the object being moved,
        // which may be another than the tool.
        drag->OnBeginDragAction.Add(this,
                                    [this](Ref<SpriteDrag> picked) { callBack.OnPickEvent.Raise(picked->Target()); });
    }
}

void SpriteDragHoverListener::removeSpecifiedTarget(Ref<Collider2D> target) {
    // One entry goes per call, so a target added twice is still listed once afterwards. The count
    // below goes up by one either way.
    if (const auto listed = std::ranges::find(targets_, target); listed != targets_.end()) targets_.erase(listed);
    ++removedCount_;
}

void SpriteDragHoverListener::removeSpecifiedTarget(Ref<SceneObject> target) {
    // An object without a collider changes neither the list nor the count.
    if (const auto collider = target->GetComponent<Collider2D>()) removeSpecifiedTarget(collider);
}

void SpriteDragHoverListener::OnHover(const Physics2D::Hits& hits) {
    // The order of the hits decides, not that of the targets. Hits without a target leave hovered_
    // as it is.
    const Ref<Collider2D> target = FirstAmong(hits, targets_);
    if (!target) return;
    // The first contact raises the enter event alone, and repeats raise the hover event. Target A
    // in two messages and then B gives enter A, hover A, enter B.
    if (std::exchange(hovered_, target) == target) return callBack.OnHoverInEvent.Raise(tool, target->Object());
    callBack.OnHoverEnterEvent.Raise(tool, target->Object());
    LogInfo("OnHoverEnterEvent");
}

void SpriteDragHoverListener::OnHoverOut() {
    if (!hovered_) return callBack.OnHoverOutEvent.Raise(tool);
    // hovered_ is cleared before the handlers run, so further messages of this kind raise
    // OnHoverOutEvent until a target is hovered again.
    callBack.OnHoverExitEvent.Raise(tool, std::exchange(hovered_, nullptr)->Object());
    LogInfo("OnHoverExitEvent");
}

void SpriteDragHoverListener::OnDrop(const Physics2D::Hits& hits) {
    // Cleared without an exit event; the next contact counts as an enter again, even with the same
    // target.
    hovered_ = nullptr;
    callBack.OnDropEvent.Raise(tool);
    if (const Ref<Collider2D> target = FirstAmong(hits, targets_)) {
        callBack.OnDropInEvent.Raise(tool, target->Object());
        LogInfo("OnDropInEvent");
    } else if (hits.empty()) {
        callBack.OnDropOutEvent.Raise(tool);
        LogInfo("OnDropOutEvent");
    }
}

}  // namespace pavolia
