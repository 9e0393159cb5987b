// The tumble in the school yard, which is played in front of the nurse's room and cleared away at its end.
#pragma once

#include "levels/stories/level_story.h"

namespace pavolia {

class Armature;
class SpriteRenderer;

class Level5Story : public LevelStory {
public:
    static void Describe(Type<Level5Story>& type);
    Level5Story() : LevelStory("RLLRLRLRLR", 0.3f) {}

    Ref<Armature> mainArmature;
    Ref<SpriteRenderer> storyBg;

private:
    void PlayCues(int line) override;
    Routine BeforeLine(int line) override;
    void OnSkipped() override;
    void OnFinish() override;
};

}  // namespace pavolia
