// The small parts of two make-up tools: what the tweezer holds, the plate it drops that on, and the chosen ointment.
#pragma once

#include <functional>

#include "engine/animation/slot.h"
#include "engine/canvas/image.h"
#include "engine/tween/ease.h"

namespace pavolia {

class TweezerLogic : public Component {
public:
    static void Describe(Type<TweezerLogic>& type);

    void AddItem(Shared<Sprite> spr);
    void ClearItem();

    void OnFirstFrame() override { ClearItem(); }

    Ref<Image> tweezerItemImage;
};

/// Slides in from the edge of the screen and out again. Any callback may be empty.
class TweezerPlate : public Component {
public:
    static void Describe(Type<TweezerPlate>& type);

    void Show(std::function<void()> callBack);
    void Hide(std::function<void()> callBack);
    /// Draws `transform` onto the plate, and carries it off.
    void AddToPlateAndHide(Ref<SceneObject> transform, std::function<void()> callBack);

    int startPosX = 190;
    int endPosX = -180;

private:
    void SlideTo(int x, Ease ease, std::function<void()> callBack);
};

class OintmentDisplay : public Component {
public:
    static void Describe(Type<OintmentDisplay>& type);

    Ref<Slot> displaySlot;
};

}  // namespace pavolia
