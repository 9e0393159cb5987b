// The pointer events of the canvas. A component takes one by also deriving from its handler class.
//
// An event starts at the topmost raycast target, climbs to the first object with an enabled handler for it, and reaches
// every enabled handler there. Up, click and the drag events go where the press began. On release the order is up,
// click, end-drag.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/ref.h"

namespace pavolia {

class Camera;
class SceneObject;

/// One record serves a whole press, and handlers may write to it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    PointerId pointerId = kMousePointer;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
    Vec2 pressPosition{0};
    /// Set after begin-drag. A handler that sets it sooner gets drag events from the first movement on.
    bool dragging = false;
    Ref<Camera> pressCamera;
    Ref<SceneObject> pressObject;  ///< The topmost raycast target under the press.
    Ref<SceneObject> hoverObject;  ///< The topmost raycast target under the pointer now.
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    virtual void OnPointerUp(PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// A click is a release over the object that was pressed, unless another object took the press as a drag.
class PointerClickHandler {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// Unlike the other events these reach the target and all its ancestors. A finger that is lifted exits.
class PointerHoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

protected:
    ~PointerHoverHandler() = default;
};

/// Begin-drag comes after 10 pixels; drag comes only in frames in which the pointer moved.
class DragHandler {
public:
    /// A press that would come here as a drag, whoever took it as pointer-down.
    virtual void OnDragPress(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// While enabled, it can refuse hits on its object and on all below it.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace pavolia
