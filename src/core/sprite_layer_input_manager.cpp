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
    if (Input::PointerPressed()) isTouchDown_ = false;
    if (!isTouchDown_ && !Input::PointerPressed()) return;

    const bool ignoresUI = !isCheckOnUI || (isTouchDown_ && isCheckMoveOnUI);
    if (Input::TouchCount() > 1 || (!ignoresUI && InputUtil::CheckMouseOnUI())) return;

    if (Input::PointerPressed()) {
        Press();
    } else if (Input::PointerReleased()) {
        Release();
    }
    if (isTouchDown_ && Input::PointerHeld()) Move();
}

void SpriteLayerInputManager::Press() {
    isTouchDown_ = true;
    pressTime_ = Time::RealNow();
    event_ = {};
    event_.pressPosition = event_.position = PointerInWorld();
    event_.pressObject = ObjectAt(event_.position);
    if (event_.pressObject) Send("OnDown");
}

void SpriteLayerInputManager::Move() {
    const Vec3 position = PointerInWorld();
    event_.detal = position - event_.position;
    event_.position = position;
    event_.pointerOnObject = ObjectAt(position);
    Send("OnMove");
}

void SpriteLayerInputManager::Release() {
    isTouchDown_ = false;
    event_.position = PointerInWorld();
    event_.pointerOnObject = ObjectAt(event_.position);

    const bool onObject = event_.pointerOnObject;
    // Losing the focus releases the pointer too, but that is no tap.
    const bool isTap =
        Input::HasFocus() && Time::RealNow() - pressTime_ < clickDelta &&
        glm::distance(event_.pressPosition, event_.position) < (onObject ? clickMoveValid : clickNoneMoveValid);
    if (isTap && event_.pressObject == event_.pointerOnObject) Send(onObject ? "OnClick" : "OnClickNone");
    Send("OnUp");
}

Vec3 SpriteLayerInputManager::PointerInWorld() const {
    return raycastCamera->ScreenToWorld(Input::PointerPosition());
}

Ref<SceneObject> SpriteLayerInputManager::ObjectAt(Vec3 position) const {
    const auto collider = Physics2D::OverlapPoint(position, {.layers = layerMask});
    return collider ? collider->Object() : nullptr;
}

void SpriteLayerInputManager::Send(std::string_view message) {
    if (messageReceiver) {
        messageReceiver->SendMessage(message, event_);
        return;
    }
    if (event_.pointerOnObject) event_.pointerOnObject->SendMessage(message, event_);
    if (event_.pressObject && event_.pressObject != event_.pointerOnObject) {
        event_.pressObject->SendMessage(message, event_);
    }
}

}  // namespace pavolia
