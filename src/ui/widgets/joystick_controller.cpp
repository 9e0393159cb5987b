/*
 * Turns pointer events into a knob position and a vector no longer than 1, and reports both the
 * movement and its end to listeners. The anchored position of the knob is the only record of where
 * it is: Follow writes it, Coordinates reads it. Release sets a flag that makes Tick draw the knob
 * back, and a new press clears it.
 */
#include "ui/widgets/joystick_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {

PAVOLIA_COMPONENT(JoystickController);

void JoystickController::Describe(Type<JoystickController>& type) {
    type.Field("handle", &JoystickController::handle)
        .Field("autoReturnSpeed", &JoystickController::autoReturnSpeed)
        .Field("radius", &JoystickController::radius)
        .Field("pressedColor", &JoystickController::pressedColor)
        .Field("pressedScale", &JoystickController::pressedScale)
        .Field("OnStartJoystickMovement", &JoystickController::OnStartJoystickMovement)
        .Field("OnJoystickMovement", &JoystickController::OnJoystickMovement)
        .Field("OnEndJoystickMovement", &JoystickController::OnEndJoystickMovement);
}

void JoystickController::OnFirstFrame() {
    // Coordinates takes the anchored position as the offset of the knob's middle, which needs a
    // centred pivot and this object as the parent.
    handle->SetPivot(Vec2(0.5f));
    handle->SetParent(Object());
}

void JoystickController::Tick() {
    if (!_returnHandle) return;
    const Vec2 offset = handle->AnchoredPosition();
    // Judged by the position before this tick's move, so the return ends one tick after the knob
    // has reached the middle.
    _returnHandle = glm::length(offset) > 0;
    // At a speed of 30, a tick of 1/60 second covers half of the remaining way. The clamp makes a
    // tick longer than 1/30 second land on the middle instead of passing it.
    handle->SetAnchoredPosition(offset * (1 - Clamp01(autoReturnSpeed * Time::Delta())));
}

Vec2 JoystickController::Coordinates() const {
    const Vec2 offset = handle->AnchoredPosition();
    // With a radius of 50, an offset of 30 gives 0.6, and one of 80 is divided by itself and gives
    // 1. Only a zero offset with no positive radius leaves nothing to divide by.
    const float reach = std::max(glm::length(offset), radius);
    return reach > 0 ? offset / reach : Vec2(0);
}

void JoystickController::OnPointerDown(PointerEvent& event) {
    _returnHandle = false;
    Follow(event);
    SetLook(pressedColor, pressedScale);
    OnStartJoystickMovement.Raise(this, Coordinates());
}

void JoystickController::OnDrag(PointerEvent& event) {
    Follow(event);
    // Set by the first drag event, so a press that does not move is not yet a drag; set before the
    // event is raised, so listeners see it.
    _isDragging = true;
    OnJoystickMovement.Raise(this, Coordinates());
}

void JoystickController::OnPointerUp(PointerEvent&) {
    SetLook(kWhite, 1);
    _returnHandle = true;
    _isDragging = false;
    OnEndJoystickMovement.Raise(this);
}

void JoystickController::Follow(const PointerEvent& event) {
    handle->SetPosition(Vec2(ScreenToWorldOn(*Object(), event.position, *event.pressCamera)));
    // The knob is first put under the finger and then pulled back into the circle: 80 units out
    // with a radius of 50 ends at 50, in the same direction.
    handle->SetAnchoredPosition(Coordinates() * radius);
}

void JoystickController::SetLook(Color color, float scale) {
    if (const auto image = handle->GetComponent<Image>()) image->color = color;
    handle->SetLocalScale({scale, scale, 0});
}

}  // namespace pavolia
