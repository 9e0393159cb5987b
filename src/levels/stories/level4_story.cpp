/*
 * Plays one armature through the first three lines of a dialogue.
 */
#include "levels/stories/level4_story.h"

#include "engine/animation/armature.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

constexpr int kLastActedLine = 3;

}  // namespace

PAVOLIA_COMPONENT(Level4Story);

void Level4Story::Describe(Type<Level4Story>& type) {
    type.Base<LevelStory>().Field("mainArmature", &Level4Story::mainArmature);
}

void Level4Story::PlayCues(int line) {
    if (line <= kLastActedLine) mainArmature->Play(line - 1, 0.0f);
}

void Level4Story::OnSkipped() {
    PlayCues(kLastActedLine);
}

}  // namespace pavolia
