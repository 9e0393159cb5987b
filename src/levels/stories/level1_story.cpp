#include "levels/stories/level1_story.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace pavolia {
namespace {

enum ZuliAnimation { kTalking, kIdle };

}  // namespace

PAVOLIA_COMPONENT(Level1Story);

void Level1Story::Describe(Type<Level1Story>& type) {
    type.Base<LevelStory>()
        .Field("zuliArmature", &Level1Story::zuliArmature)
        .Field("zuliAppearParticle", &Level1Story::zuliAppearParticle);
}

Routine Level1Story::Appear() {
    zuliAppearParticle->Play();
    zuliArmature->Play(kIdle);
    PlayEffect("Sounds/LV1/appear");
    // A skip stops this routine, and so the dialogue, but not the tween: she still grows to her full size.
    co_await tween::Scale(zuliArmature->Object(), 1, 1).With(Ease::OutBack).Delay(0.5f);
    co_await StartDialogue();
}

void Level1Story::LeaveOut() {
    zuliArmature->Object()->SetLocalScale(1);
    LevelStory::LeaveOut();
}

void Level1Story::PlayCues(int line) {
    if (line == 1) zuliArmature->Play(kTalking);
}

void Level1Story::OnLineEnd(int) {
    zuliArmature->Play(kIdle);
}

void Level1Story::OnFinish() {
    zuliArmature->Play(kIdle);
    LevelStory::OnFinish();
}

}  // namespace pavolia
