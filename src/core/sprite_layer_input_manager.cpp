/*
 * Follows a single pointer from press to release and reports it to scene objects as named
 * messages. Tick decides whether the pointer counts in this frame and hands over to Press, Move or
 * Release. These fill in one shared m_event, looking up the collider under the pointer each time,
 * and Send delivers it. m_isTouchDown links the steps: until Tick has accepted a press, neither
 * moves nor a release are reported.
 */
#include "core/sprite_layer_input_manager.h"

#include "core/input_util.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {

PAVOLIA_COMPONENT(SpriteLayerInputManager);

void SpriteLayerInputManager::Describe(Type<SpriteLayerInputManager>& type) {
    type.Field("isCheckOnUI", &SpriteLayerInputManager::isCheckOnUI)
        .Field("isCheckMoveOnUI", &SpriteLayerInputManager::isCheckMoveOnUI)
        .Field("layerMask", &SpriteLayerInputManager::layerMask)
        .Field("raycastCamera", &SpriteLayerInputManager::raycastCamera)
        .Field("messageReceiver", &SpriteLayerInputManager::messageReceiver)
        .Field("clickDelta", &SpriteLayerInputManager::clickDelta)
        .Field("clickMoveValid", &SpriteLayerInputManager::clickMoveValid)
        .Field("clickNoneMoveValid", &SpriteLayerInputManager::clickNoneMoveValid);
}

void SpriteLayerInputManager::OnFirstFrame() {
    if (!raycastCamera) raycastCamera = Camera::Main();
}

void SpriteLayerInputManager::Tick() {
    // A press whose release went unseen, under a second finger for one, must not carry the next press through the UI.
    if (Input::PointerPressed()) m_isTouchDown = false;
    if (!m_isTouchDown && !Input::PointerPressed()) return;

    // A new press is always tested against the UI when isCheckOnUI is set, because m_isTouchDown
    // was cleared above. Only a press already under way can pass over it.
    const bool ignoresUI = !isCheckOnUI || (m_isTouchDown && isCheckMoveOnUI);
    if (Input::TouchCount() > 1 || (!ignoresUI && InputUtil::CheckMouseOnUI())) return;

    if (Input::PointerPressed()) {
        Press();
    } else if (Input::PointerReleased()) {
        Release();
    }
    if (m_isTouchDown && Input::PointerHeld()) Move();
}

// Clearing the event drops the objects of the previous press, so "OnDown" goes to the pressed
// object alone unless there is a receiver. A press on empty space sends nothing, but is still
// followed.
void SpriteLayerInputManager::Press() {
    m_isTouchDown = true;
    m_touchTimeDelta = Time::RealNow();
    m_event = {};
    m_event.pressPosition = m_event.position = PointerInWorld();
    m_event.pressObject = ObjectAt(m_event.position);
    if (m_event.pressObject) Send("OnDown");
}

// Sent in every held frame, also when the pointer rests and `detal` is 0. The first step is
// measured from the press position.
void SpriteLayerInputManager::Move() {
    const Vec3 position = PointerInWorld();
    m_event.detal = position - m_event.position;
    m_event.position = position;
    m_event.pointerOnObject = ObjectAt(position);
    Send("OnMove");
}

void SpriteLayerInputManager::Release() {
    m_isTouchDown = false;
    m_event.position = PointerInWorld();
    m_event.pointerOnObject = ObjectAt(m_event.position);

    const bool onObject = m_event.pointerOnObject;
    // Losing the focus releases the pointer too, but that is no tap.
    const bool isTap =
        Input::HasFocus() && Time::RealNow() - m_touchTimeDelta < clickDelta &&
        glm::distance(m_event.pressPosition, m_event.position) < (onObject ? clickMoveValid : clickNoneMoveValid);
    // Both are empty for a tap on empty space, which makes "OnClickNone"; only a messageReceiver
    // can get that one, as there is no object to send it to. A press that slides from one object
    // to another gives no click, just "OnUp".
    if (isTap && m_event.pressObject == m_event.pointerOnObject) Send(onObject ? "OnClick" : "OnClickNone");
    Send("OnUp");
}

Vec3 SpriteLayerInputManager::PointerInWorld() const {
    return raycastCamera->ScreenToWorld(Input::PointerPosition());
}

Ref<SceneObject> SpriteLayerInputManager::ObjectAt(Vec3 position) const {
    // Only colliders on the layers of layerMask count; over others the point is treated as empty.
    const auto collider = Physics2D::OverlapPoint(position, {.layers = layerMask});
    return collider ? collider->Object() : nullptr;
}

void SpriteLayerInputManager::Send(std::string_view message) {
    if (messageReceiver) {
        messageReceiver->SendMessage(message, m_event);
        return;
    }
    // A press on A dragged over B reaches B first and then A, so A can follow the drag after the
    // pointer has left it. When both are the same object it is told once.
    if (m_event.pointerOnObject) m_event.pointerOnObject->SendMessage(message, m_event);
    if (m_event.pressObject && m_event.pressObject != m_event.pointerOnObject) {
        m_event.pressObject->SendMessage(message, m_event);
    }
}

}  // namespace pavolia
