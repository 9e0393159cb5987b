// Passes the pointer events of its object on as callbacks.
#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace pavolia {

// Turns the pointer calls of the canvas into events that other code can subscribe to, so a
// receiver needs no handler class of its own. Every override works alike: it raises its event with
// this component's object first, which lets one callback serve several objects.
class EventTriggerListener : public Component,
                             public PointerClickHandler,
                             public PointerDownHandler,
                             public PointerHoverHandler,
                             public PointerUpHandler,
                             public DragHandler {
public:
    using VoidDelegate1 = Event<Ref<SceneObject>, PointerEvent&>;

    /// Added when the object has none.
    static Ref<EventTriggerListener> Get(Ref<SceneObject> go);

    // The event goes on by reference, so what a callback changes in it is seen by whoever reads it
    // afterwards.
    void OnPointerClick(PointerEvent& event) override { OnClick.Raise(Object(), event); }
    void OnPointerDown(PointerEvent& event) override { OnDown.Raise(Object(), event); }
    void OnPointerEnter(PointerEvent& event) override { OnEnter.Raise(Object(), event); }
    void OnPointerExit(PointerEvent& event) override { OnExit.Raise(Object(), event); }
    void OnPointerUp(PointerEvent& event) override { OnUp.Raise(Object(), event); }
    // The event is `OnDragging` because the method already takes the name `OnDrag`.
    void OnDrag(PointerEvent& event) override { OnDragging.Raise(Object(), event); }

    VoidDelegate1 OnClick;
    VoidDelegate1 OnDown;
    VoidDelegate1 OnEnter;
    VoidDelegate1 OnExit;
    VoidDelegate1 OnUp;
    VoidDelegate1 OnDragging;
};

}  // namespace pavolia
