// The nurse's room: Zuli's entrance, and what each of the five tools does for her hand.
#pragma once

#include "levels/scaffold/tool_level_view.h"

namespace pavolia {

class Armature;
class RenderTexturePainter;
class SpriteRenderer;
class UIDrag;
struct Design;

class CureGameViewController : public ToolLevelView {
public:
    static void Describe(Type<CureGameViewController>& type);
    /// The view of the level that is up.
    static Ref<CureGameViewController> Current() {
        return Page() ? Page()->gameViewController.As<CureGameViewController>() : nullptr;
    }

    CureGameViewController() : ToolLevelView(kStoryDelay, {.star = 0.7f, .stamp = 1}) {}

    void OnFirstFrame() override;
    void Tick() override;

    void ShowZuli();
    void ZoomInBody();
    void ZoomOut(std::function<void()> callBack = {});
    void OnGameDone() override;

    void OnPaperHoverTarget(Ref<CollisionTriggerTool> tool);
    void OnTowlHoverTarget(Ref<CollisionTriggerTool> tool);

    Routine OnXRayHoverTarget(Ref<CollisionTriggerTool> tool);
    /// The bandage popup hands back what was made in it; only this finishes the x-ray tool.
    void RefreshBandageDisplay(const Design& design);

    // The ice bag and the needle wait on their target while the child picks from the second bar. Each `button` is one
    // of its choices, with the picture on its child 1.

    Routine OnIceBagHoverTarget(Ref<CollisionTriggerTool> tool);
    void ChangeIceBag(Ref<SceneObject> button);
    void StartIceBagAnimation();

    /// The target's children are the scratch, the ring around it and the patch.
    void OnNeedleHoverTarget(Ref<CollisionTriggerTool> tool);
    void ChangePatch(Ref<SceneObject> button);
    void StartNeedleAnimation();

    Ref<Armature> mainArmature;
    Ref<SceneObject> xrayDisplay;
    /// What the zoom brings closer.
    Ref<SceneObject> container;
    /// Child 0 of each is how it looks out of the bar.
    Ref<UIDrag> xRayTool, needleTool;

    Ref<SceneObject> bandage;
    Ref<SpriteRenderer> bandageBackground;
    Ref<SpriteRenderer> bandagePattern;
    Ref<RenderTexturePainter> bandagePainter;
    Ref<SceneObject> bandageContainer;

    Ref<SpriteRenderer> iceBagFly;

private:
    /// The order of `tools`.
    enum ToolIndex { kPaper, kXRay, kIceBag, kTowel, kNeedle };

    Ref<CollisionTriggerTool> Tool(ToolIndex index) const;
    /// Fades the hovered dirt a little, and takes it away once it is no more than `faintest`. Gives the alpha left.
    float Wipe(Ref<CollisionTriggerTool> tool, float faintest);
    Routine CoolBump();
    void OnStitched();

    float _painfulTick = 0;
    bool _isGameStart = false;
    bool _isGameDone = false;
};

}  // namespace pavolia
