// The play of the make-up level: potion, tweezer, spray, ointment and coat, used on Zuli strictly in that order.
#pragma once

#include "levels/scaffold/tool_level_view.h"

namespace pavolia {

class Animator;
class Armature;
class TweezerPlate;
class UIDrag;

class MakeupGameViewController : public ToolLevelView {
public:
    using Tool = Ref<CollisionTriggerTool>;

    static void Describe(Type<MakeupGameViewController>& type);
    static Ref<MakeupGameViewController> Current() { return Page()->gameViewController.As<MakeupGameViewController>(); }

    MakeupGameViewController() : ToolLevelView(/*storyDelay=*/0, {.star = 1.5f, .stamp = 1.8f}) {}

    void SetToolDone(Ref<SceneObject> tool) override;
    /// Has the hand show how the tool whose turn it is gets used.
    void PointAtCurrentTool();

    void OnToolTouchBegin(Tool tool);
    void OnToolTouchEnd(Tool tool);

    /// Swaps the empty bottle in the bar for the finished potion.
    void ShowMagicBottleToolDrag(float delay);
    Routine OnHoverBody(Tool tool);

    Routine OnHoverScales(Tool tool);
    void OnTweezerTweenOverAction(Ref<UIDrag> drager);

    Routine OnHoverFaceScale(Tool tool);

    void ChangeOintment(Ref<SceneObject> go);
    void ShowOintmentToolDrag();
    Routine OnHoverScar(Tool tool);

    Routine OnClothHoverBody(Tool tool);

    void ZoomInBodyScales();
    void ZoomOut(std::function<void()> callBack = {});
    /// Lasts as long as the animation does.
    Routine PlayAnimation(Ref<Armature> armature, int index, std::function<void()> callBack = {});

    Ref<Animator> zuliAnimator;
    Ref<SceneObject> doneZuliAnim;
    Ref<SceneObject> container;
    Ref<SceneObject> toolMagicBottleClick;
    Ref<SceneObject> toolMagicBottleDrag;
    Ref<TweezerPlate> plate;

private:
    void RetireTool(Tool tool) override;
    void CelebrateTool() override {}
    void OnToolStamped(int doneCount) override;

    Routine OfferPotion(float delay);
    void PutEmptyBottleBack();
    void OnTailChanged();
    void OnPlateGone(Tool tweezer);
    void ZuliPlays(const std::string& state);

    int _currentToolIndex = 0;
};

}  // namespace pavolia
