// The popup in which the potion is brewed: three bottles are poured into the bowl, and the spoon stirs them.
#pragma once

#include "engine/graphics/material.h"
#include "ui/popups/base_pop_up.h"

namespace pavolia {

class Animator;
class Armature;
class CollisionTriggerTool;
class ParticleSystem;

class MagicBottlePopupController : public BasePopUp {
public:
    using Tool = Ref<CollisionTriggerTool>;

    static void Describe(Type<MagicBottlePopupController>& type);

    void OnFirstFrame() override;
    void OnStart() override;
    void Tick() override;

    /// Any bottle will do.
    void InitAllTarget();
    /// The other way to play: the recipe is drawn by lot, and only its bottles are taken.
    void InitRandomTarget();
    void ShowRandomTips();

    /// Ignored while another bottle pours, and once the recipe is full.
    void OnBottleHover(Tool tool);
    void ShowTargetBottle(int index);
    void HideTargetBottle(int index);
    Routine Pour(Ref<Animator> animator, Tool tool);
    void ShowPourParticle(Tool tool);

    void PlayBowlAnimation(int index) { StartRoutine(BowlAnimation(index)); }
    Routine BowlAnimation(int index);
    void OnBowlAnimationDone();
    Routine OnSpoonHover(Tool tool);

    Color GetWaterColor() const { return waterMat->GetColor(); }
    void SetWaterColor(Color color) { waterMat->SetColor(color); }
    Routine delayCallFunc(float delay, std::function<void()> callBack);

    /// The slots of the recipe.
    Ref<SceneObject> targetBottlesParent;
    Ref<SceneObject> toolBottlesParent;
    /// May be left out. The scene hides it when a drag begins.
    Ref<SceneObject> handTip;
    Ref<Armature> bowlArmature;
    Ref<SceneObject> toolSpoon;
    Ref<SceneObject> bowlCenter;
    Ref<SceneObject> pourPosition;
    MaterialField waterMat;
    std::vector<Color> waterColors;
    Ref<SceneObject> stirMagicEffect;
    Ref<ParticleSystem> spoonPourParticle;

private:
    bool IsRecipeFull() const { return pourIndex >= targetBottlesParent->ChildCount(); }
    Color PotionColor(Tool bottle) const;
    void OfferBottle(Ref<SceneObject> bottle);
    Routine BringSpoon();
    void PointToBowlFrom(Ref<SceneObject> thing);
    /// While one pours, a touch on another shakes it.
    void OpenOtherBottles(Ref<SceneObject> pouring, bool open);

    bool _isPouring = false;
    Ref<SceneObject> pouring_;
    int _bowlAnimationIndex = 0;
    /// The bottles not yet poured.
    std::vector<Ref<SceneObject>> _allTools;
    int pourIndex = 0;
    /// Seconds without a touch.
    float intervalTick = 0;
};

}  // namespace pavolia
