// The kitchen table of the make-food level: it is scrubbed, takes what the four popups make, and has the meal served.
#pragma once

#include <deque>

#include "levels/scaffold/tool_level_view.h"

namespace pavolia {

class Armature;
class FoamCleanTool;
class FoamTool;
class MakeFoodUIController;
class RenderTexturePainter;
class SpriteDrag;
class SpriteRenderer;
struct Design;

class MakeFoodGameViewController : public ToolLevelView {
public:
    static void Describe(Type<MakeFoodGameViewController>& type);
    /// The view of the level that is up.
    static Ref<MakeFoodGameViewController> Current();

    MakeFoodGameViewController() : ToolLevelView(kStoryDelay, {.star = 2, .stamp = 2}) {}

    void OnFirstFrame() override { SetupSoapTool(); }

    void OnSoapHoverTarget(Ref<CollisionTriggerTool>) {}
    void OnMenuHoverTarget(Ref<CollisionTriggerTool> tool);
    void OnSaladHoverTarget(Ref<CollisionTriggerTool> tool);
    void OnPizzaHoverTarget(Ref<CollisionTriggerTool> tool);
    void OnCupcakeHoverTarget(Ref<CollisionTriggerTool> tool);

    // What the popups hand back. A dish is taken out of its popup; it is measured in world units.

    void RefreshMenuDisplay(const Design& design);
    void RefreshSaladDisplay(Ref<SceneObject> bowl);
    void RefreshPizzaDisplay(Ref<SceneObject> pizza);
    void RefreshCupcakeDisplay(Ref<SceneObject> cupcakeDone);
    static void ResetSortLayerToDefault(Ref<SceneObject> parent);

    /// Starts the next step of the serving; `callBack`, which may be empty, runs when its animation ends.
    void FinishAnimation(std::function<void()> callBack = {});
    /// A held dish has reached a plate.
    void OnToolHoverTarget(Ref<SceneObject> tool, Ref<SceneObject> target);

    Ref<Armature> mainArmature;

    Ref<SceneObject> menu;
    Ref<SpriteRenderer> menuBackground;
    Ref<SpriteRenderer> menuPattern;
    Ref<RenderTexturePainter> menuPainter;
    Ref<SceneObject> menuContainer;

    Ref<FoamTool> soapTool;
    Ref<FoamCleanTool> brushTool;
    Ref<RenderTexturePainter> dirtyPainter;

    Ref<SceneObject> saladParent, pizzaParent, cupcakeParent;
    Ref<SceneObject> girlPanzi, boyPanzi;
    Ref<SpriteDrag> cupcake;

private:
    /// The order of `tools`.
    enum ToolIndex { kSoap, kMenu, kSalad, kPizza, kCupcake };
    using ShowPopup = void (MakeFoodUIController::*)(Ref<SceneObject>);
    struct Flight {
        float scale, seconds, delay;
    };

    static Ref<MakeFoodUIController> Hud();

    void SetupSoapTool();
    void OnSoapDone();
    void OnBrushDone();
    Routine JumpIntoPopup(Ref<CollisionTriggerTool> tool, ShowPopup show);
    Tween FlyToPlace(Ref<SceneObject> dish, Ref<SceneObject> place, Flight flight);
    void MarkDone(ToolIndex index);
    void CelebrateTool() override;
    void OnAllToolsDone() override;
    Routine StartServing();

    void EatAndAskForMore(Ref<SceneObject> plate);
    void TalkOverCupcake();
    void HandCupcakeOn();
    void EatCupcake();

    RoutineHandle lineToCome_;
    int _cucrrentFinishStep = 0;
    std::deque<int> AnimIndex{3, 8, 4, 10, 5, 6, 11, 7, 9};
    std::deque<std::string> SoundNames{"Vo/54",   "Vo/59",   "Vo/55", "Vo/60", "Vo/56",
                                       "Vo/57_1", "Vo/57_2", "Vo/58", "Vo/60"};
};

}  // namespace pavolia
