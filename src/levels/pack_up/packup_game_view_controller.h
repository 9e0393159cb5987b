// The game view of the pack-up level: it opens the search, and then plays the packing and the walk to school.
#pragma once

#include "levels/scaffold/level_view.h"

namespace pavolia {

class Armature;
class HiddenSelectUI;
class SpriteRenderer;

class PackupGameViewController : public LevelView {
public:
    static void Describe(Type<PackupGameViewController>& type);

    PackupGameViewController() : LevelView(0) {}

    void OnFirstFrame() override;
    void StartGame();

    // The closing sequence; each step leads to the next.
    void ShowBigBag();
    void ShowZuliFinishAnimation();
    void StartEndStory();
    Routine StartEndDialog();

    /// A swoosh for each thing that flies into the bag.
    Routine PlaySososo();

    Ref<HiddenSelectUI> hiddenSelecUI;
    /// Its parent carries it through the jump.
    Ref<Armature> bigBag;
    Ref<Armature> zuliArmature;
    Ref<SceneObject> endStory;
    Ref<SpriteRenderer> endStoryBg;
    Ref<Armature> endArmature;

private:
    Routine PackBag();
    Routine CarryBagOff();
};

}  // namespace pavolia
