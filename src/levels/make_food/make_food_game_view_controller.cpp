/*
 * Runs the tools of the make-food level, from the moment one reaches its target until its result
 * is in place. Soap and brush are two halves of one tool and swap places through their completion
 * events. The menu and the three dishes jump to their target and open a popup, whose result comes
 * back through a Refresh method that marks the tool done. Once all tools are done, the bar and the
 * menu leave, and the closing animation waits until the ad's loading layer has gone.
 */
#include "levels/make_food/make_food_game_view_controller.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/type.h"
#include "levels/design/design.h"
#include "levels/make_food/make_food_ui_controller.h"
#include "platform/ads/ads_loading_layer.h"
#include "platform/ads/ads_manager.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/sprite_drag.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/foam/foam_clean_tool.h"
#include "tools/paint/painting_tool_parts.h"
#include "tools/paint/render_texture_painter.h"

namespace pavolia {
namespace {

Tween JumpTo(Ref<CollisionTriggerTool> tool, Vec3 position) {
    return tween::Jump(tool->Object(), position, 1.5f, 1, 0.5f);
}

// Hides one half of the soap and brush pair. This does not mark the tool done, which only
// OnBrushDone does.
void PutAway(Ref<BaseTool> tool) {
    tool->StopSounds();
    SetToolOn(tool, false);
    tool->Object()->SetActive(false);
}

}  // namespace

PAVOLIA_COMPONENT(MakeFoodGameViewController);

void MakeFoodGameViewController::Describe(Type<MakeFoodGameViewController>& type) {
    using View = MakeFoodGameViewController;
    type.Base<ToolLevelView>()
        .Field("mainArmature", &View::mainArmature)
        .Field("menu", &View::menu)
        .Field("menuBackground", &View::menuBackground)
        .Field("menuPattern", &View::menuPattern)
        .Field("menuPainter", &View::menuPainter)
        .Field("menuContainer", &View::menuContainer)
        .Field("soapTool", &View::soapTool)
        .Field("brushTool", &View::brushTool)
        .Field("dirtyPainter", &View::dirtyPainter)
        .Field("saladParent", &View::saladParent)
        .Field("pizzaParent", &View::pizzaParent)
        .Field("cupcakeParent", &View::cupcakeParent)
        .Field("girlPanzi", &View::girlPanzi)
        .Field("boyPanzi", &View::boyPanzi)
        .Field("cupcake", &View::cupcake)
        .Method("OnSoapHoverTarget", &View::OnSoapHoverTarget)
        .Method("OnMenuHoverTarget", &View::OnMenuHoverTarget)
        .Method("OnSaladHoverTarget", &View::OnSaladHoverTarget)
        .Method("OnPizzaHoverTarget", &View::OnPizzaHoverTarget)
        .Method("OnCupcakeHoverTarget", &View::OnCupcakeHoverTarget)
        .Method("OnToolHoverTarget", &View::OnToolHoverTarget);
}

// Null while no page is up.
Ref<MakeFoodGameViewController> MakeFoodGameViewController::Current() {
    return Page() ? Page()->gameViewController.As<MakeFoodGameViewController>() : nullptr;
}

Ref<MakeFoodUIController> MakeFoodGameViewController::Hud() {
    return HudAs<MakeFoodUIController>();
}

void MakeFoodGameViewController::SetupSoapTool() {
    soapTool->onAddComplete.Add(this, &MakeFoodGameViewController::OnSoapDone);
    brushTool->onCleanComplete.Add(this, &MakeFoodGameViewController::OnBrushDone);
    const Ref<UIDrag> brush = brushTool->drager();
    // The brush drives the dirt's painter as well, at the point of its trigger and not at the
    // finger.
    brush->OnDragAction.Add(this, [this, brush] { dirtyPainter->Drawing(TriggerOnScreen(*brush)); });
    // Ends the stroke on release, so that the next one is not joined to it by a line.
    brush->OnEndDragAction.Add(this, [this] { dirtyPainter->EndDraw(); });
}

// Only the first half is over here, so nothing is marked done. The brush takes the soap's turn,
// and the hand tip leads from it to the dirt.
void MakeFoodGameViewController::OnSoapDone() {
    LogInfo("On Add Complete!!");
    PutAway(soapTool);
    brushTool->Object()->SetActive(true);
    Hud()->ShowHandTip(brushTool->Object()->Position(), dirtyPainter->Object()->Position(), 1.5f);
    // Takes the tip away after this time, whether or not the brushing has begun.
    After(4, [] { Hud()->HideHandTip(); });
}

void MakeFoodGameViewController::OnBrushDone() {
    LogInfo("On Clean Complete!!");
    PutAway(brushTool);
    soapTool->Object()->SetActive(true);
    // Has to be set before BackPosition, so that the soap is in its place at once when it shows
    // again.
    soapTool->drager()->backEffect = DragBackEffect::Immediately;
    soapTool->drager()->BackPosition();
    dirtyPainter->ClearCanvas();
    MarkDone(kSoap);
    PlayEffect("Vo/43");
}

// Two tweens run side by side. The jump takes 0.5 seconds and then opens the popup; the shrinking
// takes 0.7, so the tool returns to the bar about 0.2 seconds after the popup was asked for. The
// tool is not done until the popup hands its design back.
void MakeFoodGameViewController::OnMenuHoverTarget(Ref<CollisionTriggerTool> tool) {
    const Ref<SceneObject> card = tool->currentCollider()->Object();
    TakeFromHand(tool);
    tween::Scale(tool->Object(), 0.5f, 0.7f).OnComplete(this, [tool] { ReturnToBar(tool); });
    JumpTo(tool, card->Position() + Vec3(0, 0.5f, 0)).OnComplete(this, [card] { Hud()->ShowMakeMenuPopup(card); });
}

void MakeFoodGameViewController::OnSaladHoverTarget(Ref<CollisionTriggerTool> tool) {
    StartRoutine(JumpIntoPopup(tool, &MakeFoodUIController::ShowMakeSaladPopup));
}

void MakeFoodGameViewController::OnPizzaHoverTarget(Ref<CollisionTriggerTool> tool) {
    StartRoutine(JumpIntoPopup(tool, &MakeFoodUIController::ShowMakePizzaPopup));
}

void MakeFoodGameViewController::OnCupcakeHoverTarget(Ref<CollisionTriggerTool> tool) {
    StartRoutine(JumpIntoPopup(tool, &MakeFoodUIController::ShowMakeCupcakePopup));
}

// The way all three dishes take; `show` is the HUD method that opens the right popup. The target
// is read before the tool leaves the hand, and the popup opens only after the jump has landed.
// Going back to the bar does not finish the tool, as that is left to the Refresh method of the
// dish.
Routine MakeFoodGameViewController::JumpIntoPopup(Ref<CollisionTriggerTool> tool, ShowPopup show) {
    const Ref<SceneObject> mat = tool->currentCollider()->Object();
    TakeFromHand(tool);
    co_await JumpTo(tool, mat->Position());
    std::invoke(show, *Hud(), mat);
    ReturnToBar(tool);
}

// The popup hands over its design whenever it closes, so a blank card finishes this tool too.
void MakeFoodGameViewController::RefreshMenuDisplay(const Design& design) {
    design.ShowOn({menuBackground, menuPattern, menuPainter, menuContainer});
    MarkDone(kMenu);
    Page()->ShowSmallBurst(menuContainer->Position());
}

// The tool is done at once, but the burst waits for the bowl to land, after 0.2 seconds of delay
// and 0.7 of flight.
void MakeFoodGameViewController::RefreshSaladDisplay(Ref<SceneObject> bowl) {
    MarkDone(kSalad);
    FlyToPlace(bowl, saladParent, {.scale = 0.5f, .seconds = 0.7f, .delay = 0.2f}).OnComplete(this, [this] {
        Page()->ShowSmallBurst(saladParent->Position());
    });
}

// The pizza lands after a full second, half of it delay, and only then come the burst and the
// voice.
void MakeFoodGameViewController::RefreshPizzaDisplay(Ref<SceneObject> pizza) {
    MarkDone(kPizza);
    FlyToPlace(pizza, pizzaParent, {.scale = 0.8f, .seconds = 0.5f, .delay = 0.5f}).OnComplete(this, [this] {
        Page()->ShowSmallBurst(pizzaParent->Position());
        PlayEffect("Vo/21");
    });
}

// Here the burst comes at once, before the flight, and only the voice waits for the landing.
void MakeFoodGameViewController::RefreshCupcakeDisplay(Ref<SceneObject> cupcakeDone) {
    MarkDone(kCupcake);
    Page()->ShowSmallBurst(cupcakeParent->Position());
    FlyToPlace(cupcakeDone, cupcakeParent, {.scale = 0.5f, .seconds = 0.7f, .delay = 0.2f}).OnComplete(this, [] {
        PlayEffect("Vo/53");
    });
}

// The dish is given its new parent first, so that the local goal of zero is the middle of `place`.
// Growing or shrinking shares the delay and the length of the jump, so both end together. The
// sorting layer is kept during the flight and changed on landing.
Tween MakeFoodGameViewController::FlyToPlace(Ref<SceneObject> dish, Ref<SceneObject> place, Flight flight) {
    dish->SetParent(place);
    tween::Scale(dish, flight.scale, flight.seconds).Delay(flight.delay);
    return tween::LocalJump(dish, Vec3(0), 2.5f, 1, flight.seconds).Delay(flight.delay).OnComplete(this, [dish] {
        ResetSortLayerToDefault(dish);
    });
}

void MakeFoodGameViewController::ResetSortLayerToDefault(Ref<SceneObject> parent) {
    for (const auto& renderer : parent->GetComponentsInChildren<Renderer>()) renderer->sortingLayer = "Default";
}

// The index is a position in `tools`, so ToolIndex has to keep to the order of that list.
void MakeFoodGameViewController::MarkDone(ToolIndex index) {
    SetToolDone(tools.at(index)->Object());
}

void MakeFoodGameViewController::CelebrateTool() {
    static constexpr int kGuestsCheer = 12;
    static constexpr int kGuestsWait = 13;
    ToolLevelView::CelebrateTool();
    // The waiting animation is started from the end of the cheer, so the cheer is not cut short by
    // it.
    mainArmature->Play(kGuestsCheer, this, [this] { mainArmature->Play(kGuestsWait); });
}

void MakeFoodGameViewController::OnAllToolsDone() {
    StartRoutine(StartServing());
}

// The steps follow one another, with a pause of 3 seconds before the bar is hidden.
Routine MakeFoodGameViewController::StartServing() {
    co_await Wait(3);
    Hud()->HideFirstBar();
    // The ad is not awaited here: the menu slides out in the meantime, and the loop further down
    // does the waiting.
    AdsManager::Instance()->ShowInterstitialWithLoading();
    // A relative move, so the menu shifts by one world width to the right from wherever it stands.
    co_await tween::LocalMoveX(menu, kWorldWidth, 0.5f).Relative().With(Ease::InBack);
    // The first guest must not ask while the ad covers him.
    while (SceneObject::FindComponent<AdsLoadingLayer>()) co_await NextFrame();
    // If no loading layer is found on the first look, this follows directly on the menu's move.
    FinishAnimation();
}

}  // namespace pavolia
