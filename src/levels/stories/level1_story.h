// The story of the make-up level: Zuli rises from the sea and wonders how to get to school.
#pragma once

#include "levels/stories/level_story.h"

namespace pavolia {

class Armature;
class ParticleSystem;

class Level1Story : public LevelStory {
public:
    static void Describe(Type<Level1Story>& type);

    Level1Story() : LevelStory("RLRLRLRLRL", /*firstWait=*/0.2f) {}

    void StartAnimation() override { StartRoutine(Appear()); }
    void LeaveOut() override;

    Ref<Armature> zuliArmature;
    Ref<ParticleSystem> zuliAppearParticle;

private:
    Routine Appear();
    void PlayCues(int line) override;
    void OnLineEnd(int line) override;
    void OnFinish() override;
};

}  // namespace pavolia
