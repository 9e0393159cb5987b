/*
 * Follows every present pointer from frame to frame and turns its state into handler calls. `Step`
 * drops the trackers of vanished pointers, then lets one `PointerTracker` for each id raycast and
 * work through hover, press, move and release, in that order. The targets of a press are chosen
 * when it lands and kept until the release. `Raycast` searches the canvases by draw rank, and
 * within a canvas from front to back.
 */
#include "engine/canvas/event_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

// This is in the units of the pointer's position. Moving 6 across and 8 up is exactly 10, which
// already begins a drag.
constexpr float kDragThreshold = 10;

template <class Interface>
Interface* IfRunning(Component* component) {
    return component && component->IsRunning() ? dynamic_cast<Interface*>(component) : nullptr;
}

bool PassesFilters(const SceneObject& target, Vec2 point, const Camera& camera) {
    bool valid = true;
    // The walk takes in the target itself and goes on past the canvas to the root. One refusal is
    // enough, and no filter is asked after it.
    for (const SceneObject* object = &target; object && valid; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* filter = IfRunning<RaycastFilter>(component);
            if (filter && valid) component->Run([&] { valid = filter->IsRaycastLocationValid(point, camera); });
        }
    }
    return valid;
}

bool IsRaycastTarget(Component* component) {
    const auto* graphic = IfRunning<Graphic>(component);
    return graphic && graphic->raycastTarget;
}

SceneObject* RaycastTree(SceneObject& object, Vec2 point, const Camera& camera) {
    // This is the drawing order backwards: later children lie over earlier ones, and children over
    // their parent, so the first hit is the topmost. An object that its filters refuse does not
    // end the search, and what lies behind it can still be hit.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        // `EventSystem::Raycast` visits a nested canvas by itself, with that canvas's own rank.
        if (!(*child)->IsActive() || (*child)->GetComponent<Canvas>()) continue;
        if (SceneObject* hit = RaycastTree(**child, point, camera)) return hit;
    }
    const bool isHit = std::ranges::any_of(object.Components(), IsRaycastTarget) &&
                       RectContains(object, point, camera) && PassesFilters(object, point, camera);
    return isHit ? &object : nullptr;
}

// Finds the nearest object, from this one upwards, with a running component that handles the
// event. A press on a label inside a button thus reaches the button. Null if there is none.
template <class Handler>
Ref<SceneObject> Climb(Ref<SceneObject> object) {
    while (object && !std::ranges::any_of(object->Components(), IfRunning<Handler>)) object = object->Parent();
    return object;
}

/// Follows one pointer from frame to frame.
class PointerTracker {
public:
    explicit PointerTracker(PointerId id) { event_.pointerId = id; }

    PointerId Id() const { return event_.pointerId; }
    bool IsOverUI() const { return overUI_; }

    void Follow(const Pointer& pointer) {
        const Ref<SceneObject> hit = EventSystem::Raycast(pointer.position);
        overUI_ = hit != nullptr;
        event_.position = pointer.position;
        event_.delta = pointer.delta;
        Hover(hit);
        if (pointer.pressed) Press(hit);
        if (pointer.delta != Vec2(0)) Move();
        // A cancelled pointer counts as released over nothing: the up and end-of-drag events still
        // go out, but no click does.
        if (pointer.released) Release(pointer.cancelled ? nullptr : hit);
        // A lifted finger hovers over nothing, while the mouse stays where it is. `overUI_` is
        // left alone, so it still answers for the frame of the release.
        if (pointer.released && pointer.id != kMousePointer) Hover(nullptr);
    }

    // `entered_` holds the hit object and those above it. Exits go out before enters, and a parent
    // shared by the old and the new hit gets neither.
    void Hover(Ref<SceneObject> hit) {
        event_.hoverObject = hit;
        std::erase_if(entered_, [&](Ref<SceneObject> object) {
            if (hit && hit->IsInside(object)) return false;
            Send(object, &PointerHoverHandler::OnPointerExit);
            return true;
        });
        for (auto object = hit; object; object = object ? object->Parent() : nullptr) {
            if (std::find(entered_.begin(), entered_.end(), object) != entered_.end()) continue;
            entered_.push_back(object);
            Send(object, &PointerHoverHandler::OnPointerEnter);
        }
    }

private:
    // Each kind of event climbs on its own, so the targets can differ: for a button in a scrolling
    // list, the click may belong to the button and the drag to the list.
    void Press(Ref<SceneObject> hit) {
        event_.pressPosition = event_.position;
        event_.pressObject = hit;
        // A hit was found below some canvas's object, so `Canvas::Of` has one to return.
        event_.pressCamera = hit ? Canvas::Of(*hit)->ViewCamera() : nullptr;
        upTarget_ = Climb<PointerUpHandler>(hit);
        clickTarget_ = Climb<PointerClickHandler>(hit);
        dragTarget_ = Climb<DragHandler>(hit);
        Send(Climb<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown);
        Send(dragTarget_, &DragHandler::OnDragPress);
    }

    void Move() {
        if (!dragTarget_) return;
        // `dragBegun_` makes `OnBeginDrag` go out once for each press. It is separate from
        // `event_.dragging`, which handlers can change: clearing that stops `OnDrag`, yet
        // `OnEndDrag` still comes.
        if (!dragBegun_ && glm::distance(event_.position, event_.pressPosition) >= kDragThreshold) {
            dragBegun_ = true;
            // A drag takes the click away from any other object, so pulling a list by one of its
            // buttons does not press the button.
            if (clickTarget_ != dragTarget_) clickTarget_ = nullptr;
            Send(dragTarget_, &DragHandler::OnBeginDrag);
            event_.dragging = true;
        }
        if (event_.dragging) Send(dragTarget_, &DragHandler::OnDrag);
    }

    void Release(Ref<SceneObject> hit) {
        Send(upTarget_, &PointerUpHandler::OnPointerUp);
        // A click needs the release to climb to the same object as the press did. If both are
        // null, `Send` does nothing.
        if (Climb<PointerClickHandler>(hit) == clickTarget_) Send(clickTarget_, &PointerClickHandler::OnPointerClick);
        if (event_.dragging || dragBegun_) Send(dragTarget_, &DragHandler::OnEndDrag);
        upTarget_ = clickTarget_ = dragTarget_ = nullptr;
        event_.dragging = dragBegun_ = false;
    }

    template <class Handler>
    void Send(Ref<SceneObject> object, void (Handler::*method)(PointerEvent&)) {
        if (!object) return;
        // A handler may add or remove components.
        receivers_ = object->Components();
        for (const auto& component : receivers_) {
            // Whether a component runs is asked just before its call, as an earlier handler may
            // have stopped it.
            if (auto* handler = IfRunning<Handler>(component)) component->Run([&] { (handler->*method)(event_); });
        }
    }

    PointerEvent event_;
    Ref<SceneObject> upTarget_;
    Ref<SceneObject> clickTarget_;
    Ref<SceneObject> dragTarget_;
    std::vector<Ref<SceneObject>> entered_;
    std::vector<Ref<Component>> receivers_;
    bool dragBegun_ = false;
    bool overUI_ = false;
};

std::vector<PointerTracker>& Trackers() {
    return Global<std::vector<PointerTracker>>();
}

void Follow(const Pointer& pointer) {
    auto& trackers = Trackers();
    const auto known = std::ranges::find(trackers, pointer.id, &PointerTracker::Id);
    (known != trackers.end() ? *known : trackers.emplace_back(pointer.id)).Follow(pointer);
}

bool IsPresent(PointerId id) {
    const auto touches = Input::Touches();
    return id == kMousePointer ? Input::Mouse() != nullptr
                               : std::ranges::find(touches, id, &Pointer::id) != touches.end();
}

}  // namespace

Ref<SceneObject> EventSystem::Raycast(Vec2 screenPoint) {
    const Canvas* topCanvas = nullptr;
    Ref<SceneObject> topHit;
    Canvas::All().ForEachRunning([&](const Canvas& canvas) {
        const auto camera = canvas.ViewCamera();
        // Only a lower rank is passed over, so between equal ranks the later canvas with a hit
        // wins. A canvas without a camera cannot be hit.
        if (!camera || (topCanvas && canvas.DrawRank() < topCanvas->DrawRank())) return;
        if (SceneObject* hit = RaycastTree(*canvas.Object(), screenPoint, *camera)) {
            topCanvas = &canvas;
            topHit = hit;
        }
    });
    return topHit;
}

bool EventSystem::IsPointerOverUI(PointerId id) {
    const auto tracker = std::ranges::find(Trackers(), id, &PointerTracker::Id);
    return tracker != Trackers().end() && tracker->IsOverUI();
}

void EventSystem::Step() {
    for (PointerTracker& tracker : Trackers()) {
        // This comes before the trackers are erased, so that the objects they had entered still
        // get their exit.
        if (!IsPresent(tracker.Id())) tracker.Hover(nullptr);
    }
    std::erase_if(Trackers(), [](const PointerTracker& tracker) { return !IsPresent(tracker.Id()); });

    for (const Pointer& touch : Input::Touches()) Follow(touch);
    if (const Pointer* mouse = Input::Mouse()) Follow(*mouse);
}

}  // namespace pavolia
