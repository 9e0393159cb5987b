// The classroom after the bang: what each of the six tools does to its targets.
#pragma once

#include "levels/scaffold/tool_level_view.h"

namespace pavolia {

class Armature;
class DisplaySceneObjects;
class ParticleSystem;

class CleanupGameViewController : public ToolLevelView {
public:
    static void Describe(Type<CleanupGameViewController>& type);
    CleanupGameViewController() : ToolLevelView(kStoryDelay, {.star = 1.5f, .stamp = 1.8f}) {}

    void OnExtinguisherHoverTarget(Ref<CollisionTriggerTool> tool);
    void OnTowelHoverTarget(Ref<CollisionTriggerTool> tool);
    /// The blower is never stamped: it makes room for the fragrance.
    void OnBlowerHoverTarget(Ref<CollisionTriggerTool> tool);
    Routine OnFragranceHoverTarget(Ref<CollisionTriggerTool> tool);
    void OnBroomHoverTarget(Ref<CollisionTriggerTool> tool);
    void OnBroomTouchBegin(Ref<CollisionTriggerTool>) {}
    void OnBroomTouchEnd(Ref<CollisionTriggerTool>) {}
    Routine OnBottleHoverTarget(Ref<CollisionTriggerTool> tool);

    void ShowFragranceToolDrag(float delay);
    /// `icon` is a choice of the second bar, with its picture on its child 1.
    void ChangeFragrance(Ref<SceneObject> icon);
    void OnChangeFragranceDone();
    void OnGameDone() override;

    Ref<Armature> zuliArmature;
    Ref<SceneObject> fragranceTool;
    /// Shows the chosen fragrance. Child 0 is the choice in flight, child 1 its scent.
    Ref<SceneObject> fragranceTarget;
    Ref<DisplaySceneObjects> tableDirty;
    Ref<DisplaySceneObjects> glassStick;
    Ref<ParticleSystem> blinblin;

protected:
    void LateTick() override;

private:
    void AfterStory() override;
    Routine ReplaceBlower(Ref<SceneObject> blower);

    /// The extinguisher, once it has reached the fire.
    Ref<CollisionTriggerTool> extinguisher_;
};

}  // namespace pavolia
