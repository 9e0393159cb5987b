/*
 * Gives the stage to one of three armatures at a time, by line number. PlayCues picks who is seen
 * and what they play, BeforeLine puts the experiment into a long pause, and OnFinish leaves Zuli
 * alone on stage.
 */
#include "levels/stories/level3_story.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/scene/type.h"
#include "ui/widgets/bottom_text.h"

namespace pavolia {
namespace {

void HandOver(Ref<Armature> leaving, Ref<Armature> entering, int animation) {
    // The entering armature is made active before it is told to play.
    leaving->Object()->SetActive(false);
    entering->Object()->SetActive(true);
    entering->Play(animation);
}

}  // namespace

PAVOLIA_COMPONENT(Level3Story);

void Level3Story::Describe(Type<Level3Story>& type) {
    type.Base<LevelStory>()
        .Field("teacherArmature", &Level3Story::teacherArmature)
        .Field("korvoArmature", &Level3Story::korvoArmature)
        .Field("zuliArmature", &Level3Story::zuliArmature)
        .Field("onExperiment", &Level3Story::onExperiment);
}

void Level3Story::PlayCues(int line) {
    if (line <= 4) return teacherArmature->Play(line);
    switch (line) {
        case 5:
            teacherArmature->GetAnimator()->speed = 0;
            return HandOver(teacherArmature, korvoArmature, 0);
        case 6:
            teacherArmature->GetAnimator()->speed = 1;
            return HandOver(korvoArmature, teacherArmature, 5);
        case 7:
            return HandOver(teacherArmature, korvoArmature, 1);
        case 8:
            return HandOver(korvoArmature, teacherArmature, 6);
        case 9:
            return HandOver(teacherArmature, zuliArmature, 2);
        case 10:
            return zuliArmature->Play(3);
    }
}

Routine Level3Story::BeforeLine(int line) {
    if (line != _totalDialogueCount - 1) co_return;
    bottomText->HideTextDelay(0.5f);
    onExperiment.Raise();
    co_await Wait(6);
    PlayEffect("Vo/lab");
    co_await Wait(7.5f);
}

void Level3Story::OnFinish() {
    constexpr int kZuliWatches = 5;
    std::exchange(korvoArmature, nullptr)->Object()->Destroy();
    std::exchange(teacherArmature, nullptr)->Object()->Destroy();
    zuliArmature->Object()->SetActive(true);
    zuliArmature->Play(kZuliWatches);
    LevelStory::OnFinish();
}

}  // namespace pavolia
