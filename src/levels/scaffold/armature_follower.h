// Makes the armature beside it play whichever animation index another plays, so that two figures act one scene.
#pragma once

#include "engine/animation/armature.h"

namespace pavolia {

class ArmatureFollower : public Component {
public:
    static void Describe(Type<ArmatureFollower>& type);

    void LateTick() override;

    Ref<Armature> leader;
};

}  // namespace pavolia
