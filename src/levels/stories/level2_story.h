// The story of the pack-up level: Zuli walks in, and her mother rings on a split screen.
#pragma once

#include <optional>

#include "levels/stories/level_story.h"

namespace pavolia {

class Armature;
class SpriteRenderer;

class Level2Story : public LevelStory {
public:
    // The armatures' animation indexes.
    struct MomAnimation {
        enum { Listen, Speak };
    };
    struct ZuliAnimation {
        enum { MoveIn, Doubt = 2, Speak, Listen, Bag };
    };

    static void Describe(Type<Level2Story>& type);

    Level2Story() : LevelStory("RL", 0.2f) {}

    void StartAnimation() override;
    void SkipAll() override;

    // Another way to tell it, in which the lines follow each other without Next. The level does not use it.
    void StartDialog() { PlaySound(true); }
    void PlaySound(bool continuous);
    void MomSay(float time);
    void ZuliSay(float time);
    void ZuliAnimationCallBack(int index);

    /// The two halves of the split screen, which wait above and below it.
    Ref<SceneObject> upBg;
    Ref<SceneObject> downBg;
    Ref<Armature> momArmature;
    Ref<Armature> zuliArmature;
    Ref<SpriteRenderer> talkBg;

protected:
    void PlayCues(int line) override;
    Routine BeforeLine(int line) override;
    void OnLineEnd(int line) override;
    void OnFinish() override;

private:
    void ShowCall();

    int _soundPlayCount = 0;
    std::optional<TimeLineData> _currentTimeData;
    bool _isSkipAll = false;
    RoutineHandle momSay;
    RoutineHandle zuliSay;
};

}  // namespace pavolia
