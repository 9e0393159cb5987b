/*
 * Plays the oven's door and work animations by name on the armature of its own object, for
 * listeners that a scene connects to the three methods; the armature is looked up on the first
 * frame, so the methods can be called only after that.
 */
#include "levels/make_food/popups/oven_skeleton.h"

#include "engine/animation/armature.h"
#include "engine/scene/type.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {

PAVOLIA_COMPONENT(OvenSkeleton);

void OvenSkeleton::Describe(Type<OvenSkeleton>& type) {
    type.Field("button", &OvenSkeleton::button)
        .Method("OpenDoor", &OvenSkeleton::OpenDoor)
        .Method("CloseDoor", &OvenSkeleton::CloseDoor)
        .Method("StartWork", &OvenSkeleton::StartWork);
}

void OvenSkeleton::OnFirstFrame() {
    if (button) button->onTouchClick.Add(this, &OvenSkeleton::OnButtonClick);
    _ovenArmature = GetComponent<Armature>();
}

void OvenSkeleton::OpenDoor() {
    _ovenArmature->GetAnimator()->Play(kOvenOpens);
}

void OvenSkeleton::CloseDoor() {
    _ovenArmature->GetAnimator()->Play(kOvenCloses);
}

void OvenSkeleton::StartWork() {
    _ovenArmature->GetAnimator()->Play(kOvenWorks);
}

}  // namespace pavolia
