// An on-screen joystick: a knob that follows the finger within a circle and springs back when it is let go.
#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace pavolia {

class JoystickController : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static void Describe(Type<JoystickController>& type);

    bool IsDragging() const { return _isDragging; }
    /// Where the knob is, in a circle of radius 1.
    Vec2 Coordinates() const;
    float MoveValue() const { return glm::length(Coordinates()); }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    /// The knob.
    Ref<SceneObject> handle;
    /// Times a second that the knob would cover its distance from the middle.
    float autoReturnSpeed = 30;
    float radius = 50;
    Color pressedColor;
    float pressedScale = 1;
    Event<Ref<JoystickController>, Vec2> OnStartJoystickMovement;
    Event<Ref<JoystickController>, Vec2> OnJoystickMovement;
    Event<Ref<JoystickController>> OnEndJoystickMovement;

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    void Follow(const PointerEvent& event);
    void SetLook(Color color, float scale);

    bool _returnHandle = true;
    bool _isDragging = false;
};

}  // namespace pavolia
