// The game view of the finale. There is nothing to play: the level is won when its story ends.
#pragma once

#include "levels/scaffold/level_view.h"

namespace pavolia {

class Armature;
class AudioClip;

class FinishGameViewController : public LevelView {
public:
    static void Describe(Type<FinishGameViewController>& type);
    FinishGameViewController() : LevelView(kStoryDelay) {}

    Shared<AudioClip> bgm;
    Ref<Armature> mainArmature;

private:
    void AfterStory() override { OnGameDone(); }
};

}  // namespace pavolia
