// The talk at the kitchen table that opens the make-food level.
#pragma once

#include "levels/stories/level_story.h"

namespace pavolia {

class Armature;

class Level4Story : public LevelStory {
public:
    static void Describe(Type<Level4Story>& type);

    Level4Story() : LevelStory("LRLLRLRLRL", 0.3f) {}

    Ref<Armature> mainArmature;

private:
    void PlayCues(int line) override;
    void OnSkipped() override;
};

}  // namespace pavolia
