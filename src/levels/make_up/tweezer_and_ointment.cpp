/*
 * Shows what the tweezer holds, and slides a plate in and out to carry it away. Both directions go
 * through SlideTo, and AddToPlateAndHide waits for the item to arrive before it calls Hide, so its
 * callback runs when the plate has gone.
 */
#include "levels/make_up/tweezer_and_ointment.h"

#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace pavolia {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

PAVOLIA_COMPONENT(TweezerLogic);
PAVOLIA_COMPONENT(TweezerPlate);
PAVOLIA_COMPONENT(OintmentDisplay);

void TweezerLogic::Describe(Type<TweezerLogic>& type) {
    type.Field("tweezerItemImage", &TweezerLogic::tweezerItemImage);
}

void TweezerLogic::AddItem(Shared<Sprite> spr) {
    tweezerItemImage->sprite = std::move(spr);
    // The size comes from the sprite, which must be set by now.
    tweezerItemImage->SetNativeSize();
    // Undoes the clear colour that ClearItem leaves.
    tweezerItemImage->color = kWhite;
}

void TweezerLogic::ClearItem() {
    tweezerItemImage->sprite = nullptr;
    tweezerItemImage->color = kClear;
}

void TweezerPlate::Describe(Type<TweezerPlate>& type) {
    type.Field("startPosX", &TweezerPlate::startPosX).Field("endPosX", &TweezerPlate::endPosX);
}

void TweezerPlate::Show(std::function<void()> callBack) {
    SlideTo(endPosX, Ease::OutBack, std::move(callBack));
}

void TweezerPlate::Hide(std::function<void()> callBack) {
    SlideTo(startPosX, Ease::InBack, std::move(callBack));
}

void TweezerPlate::AddToPlateAndHide(Ref<SceneObject> transform, std::function<void()> callBack) {
    // As a child of the plate, the item travels along when the plate slides out.
    transform->SetParent(Object());
    tween::Anchor(transform, {0, 0}, kSlideSeconds).OnComplete(this, [this, callBack] { Hide(callBack); });
}

void TweezerPlate::SlideTo(int x, Ease ease, std::function<void()> callBack) {
    // Two slides would pull at the same x; the new one takes over from wherever the plate is.
    tween::Kill(Object());
    const Tween slide = tween::AnchorX(Object(), static_cast<float>(x), kSlideSeconds).With(ease);
    if (callBack) slide.OnComplete(this, std::move(callBack));
}

void OintmentDisplay::Describe(Type<OintmentDisplay>& type) {
    type.Field("displaySlot", &OintmentDisplay::displaySlot);
}

}  // namespace pavolia
