/*
 * Gives the baking popups their oven: the door follows the drag until food is in, and from then on
 * PutIntoOven and Bake swing it themselves. A popup awaits PutIntoOven, then Bake, and supplies
 * the change of looks in Brown.
 */
#include "levels/make_food/popups/oven_pop_up.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/scene/type.h"
#include "levels/make_food/popups/oven_skeleton.h"
#include "tools/drag/collision_trigger_tool.h"

namespace pavolia {
namespace {

/// The templates draw food at orders from 20 to 39.
constexpr int kOrderBehindFood = 11;
// One above the highest food order, so a door closed on food covers it.
constexpr int kOrderBeforeFood = 40;

}  // namespace

void OvenPopUp::Describe(Type<OvenPopUp>& type) {
    type.Base<FoodPopUp>().Field("oven", &OvenPopUp::oven).Field("ovenDoor", &OvenPopUp::ovenDoor);
}

void OvenPopUp::SetDoorOpen(bool open) {
    // Skips a swing that would change nothing, and ignores the drag once the oven is loaded.
    if (open != doorOpen_ && !loaded_) SwingDoor(open);
}

void OvenPopUp::SwingDoor(bool open) {
    doorOpen_ = open;
    // Only a door closing on food goes in front; when it opens again, it drops behind and the dish
    // shows.
    ovenDoor->sortingOrder = loaded_ && !open ? kOrderBeforeFood : kOrderBehindFood;
    PlayEffect("Sounds/LV4/ovenopen");
    oven->GetAnimator()->Play(open ? kOvenOpens : kOvenCloses);
}

Routine OvenPopUp::PutIntoOven(Tool tool, Ref<SceneObject> food, Vec3 spot) {
    constexpr float kScaleInOven = 0.8f;
    constexpr float kJumpHeight = 1.2f;

    // Set first, so that a touch ending during the jump no longer shuts the door.
    loaded_ = true;
    food->SetParent(Take(tool));
    tool->drager()->BackPosition();
    tween::Scale(food, kScaleInOven, 0.5f);
    co_await tween::Jump(food, spot, kJumpHeight, 1, 0.75f);
    // Called directly, since SetDoorOpen refuses a loaded oven.
    SwingDoor(false);
}

Routine OvenPopUp::Bake(Ref<SceneObject> food) {
    co_await Wait(1);
    oven->GetAnimator()->Play(kOvenWorks);
    StartStepSound("Sounds/LV4/ovenbake");
    co_await Wait(4);
    Brown();
    co_await Wait(kBrowningSeconds);
    StopStepSound();
    PlayEffect("Sounds/LV4/ding");
    Sparkle(food);
    SwingDoor(true);
    // At the bell a child reaches for the close button, which would throw the baked dish away.
    Block();
    co_await Wait(1);
    Unblock();
}

}  // namespace pavolia
