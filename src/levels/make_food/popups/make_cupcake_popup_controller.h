// The popup in which the child pours batter into a case, bakes it, and picks a cream for the cupcake.
#pragma once

#include "levels/make_food/popups/oven_pop_up.h"

namespace pavolia {

class DisplaySpriteFrames;

class MakeCupcakePopupController : public OvenPopUp {
public:
    static void Describe(Type<MakeCupcakePopupController>& type);

    void OnCreate() override { creamIcons->SetActive(false); }
    void OnShow() override;

    void OnBowlHoverCupcake(Tool tool) { StartStep(Pour(tool)); }
    void OnCupcakeToolTouchBegin() { SetDoorOpen(true); }
    void OnCupcakeToolTouchEnd() { SetDoorOpen(false); }
    void OnCupcakeToolHoverOven(Tool tool) { StartStep(BakeCupcake(tool)); }
    /// `go` is an icon whose name ends in "_" and the number of its cream.
    void ChangeCream(Ref<SceneObject> go);
    /// Hands the cupcake back if it has its cream.
    void OnClickClose();

    void ShowSecondBar(Ref<SceneObject> bar);
    void ClearSecondBarContent();
    void ShowCreamIconBottomUI();

    Ref<Armature> bowl;
    Ref<Armature> cupcakeBake;
    Ref<SceneObject> toolCupcakeBake;
    Ref<SceneObject> cupcakeDone;
    Ref<SpriteRenderer> cupcakeCream;
    Ref<SceneObject> bottomUI;
    Ref<SceneObject> secondContent;
    Ref<SceneObject> creamIcons;
    Ref<DisplaySpriteFrames> doneButton;

private:
    Routine Pour(Tool tool);
    Routine delayCallFunc(float delay, std::function<void()> callBack);
    Routine BakeCupcake(Tool tool);
    Routine StartOven();
    void Brown() override;
};

}  // namespace pavolia
