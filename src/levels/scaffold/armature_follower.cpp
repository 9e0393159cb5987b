/*
 * Compares the two armatures' animation indices late in each frame and passes on a change.
 */
#include "levels/scaffold/armature_follower.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(ArmatureFollower);

void ArmatureFollower::Describe(Type<ArmatureFollower>& type) {
    type.Field("leader", &ArmatureFollower::leader);
}

void ArmatureFollower::LateTick() {
    const Ref<Armature> own = GetComponent<Armature>();
    const int index = leader ? leader->AnimationIndex() : -1;
    // Playing only on a difference keeps a running animation from starting over every frame;
    // without a leader the index is -1 and nothing changes.
    if (index >= 0 && index != own->AnimationIndex()) own->Play(index);
}

}  // namespace pavolia
