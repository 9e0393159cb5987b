// The science lesson: the teacher and Korvo talk by turns, and then Zuli's experiment goes bang.
#pragma once

#include "levels/stories/level_story.h"

namespace pavolia {

class Armature;

class Level3Story : public LevelStory {
public:
    static void Describe(Type<Level3Story>& type);
    Level3Story() : LevelStory("LLRLRLRLRL", 0.3f) {}

    Ref<Armature> teacherArmature;
    Ref<Armature> korvoArmature;
    Ref<Armature> zuliArmature;
    /// The long pause begins, at whose sixth second the experiment goes bang. The scene stages it.
    Event<> onExperiment;

private:
    void PlayCues(int line) override;
    Routine BeforeLine(int line) override;
    void OnFinish() override;
};

}  // namespace pavolia
