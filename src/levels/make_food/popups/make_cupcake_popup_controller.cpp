/*
 * Takes the cupcake from batter to cream. Dragging the bowl to the case starts Pour, which brings
 * in the oven and offers the filled case; dragging that to the oven starts BakeCupcake, which
 * swaps the baked case for the finished cupcake and shows the creams. The frame of the done button
 * doubles as the state of the popup: it tells OnClickClose whether there is a cupcake to hand
 * over.
 */
#include "levels/make_food/popups/make_cupcake_popup_controller.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "levels/scaffold/icon_bar.h"
#include "tools/drag/collision_trigger_tool.h"
#include "ui/widgets/display_switchers.h"

namespace pavolia {
namespace {

// Animation indices: the first is played on the bowl, the second on the case.
constexpr int kBowlPours = 1;
constexpr int kCaseFills = 2;
// Frames of `doneButton`; any frame but kCloseFrame makes OnClickClose hand the cupcake over.
constexpr int kCloseFrame = 0;
constexpr int kDoneFrame = 1;

constexpr Vec3 kPouringOffset{0.5f, 2.2f, 0};
constexpr Vec3 kWayToOven{0, 1.8f, 0};
constexpr Vec3 kAlongBar{2.5f, 0, 0};
constexpr Vec3 kSpotInOven{-0.2f, 0.2f, 0};

}  // namespace

PAVOLIA_COMPONENT(MakeCupcakePopupController);

void MakeCupcakePopupController::Describe(Type<MakeCupcakePopupController>& type) {
    using Self = MakeCupcakePopupController;
    type.Base<OvenPopUp>()
        .Field("bowl", &Self::bowl)
        .Field("cupcakeBake", &Self::cupcakeBake)
        .Field("toolCupcakeBake", &Self::toolCupcakeBake)
        .Field("cupcakeDone", &Self::cupcakeDone)
        .Field("cupcakeCream", &Self::cupcakeCream)
        .Field("bottomUI", &Self::bottomUI)
        .Field("secondContent", &Self::secondContent)
        .Field("creamIcons", &Self::creamIcons)
        .Field("doneButton", &Self::doneButton)
        .Method("OnBowlHoverCupcake", &Self::OnBowlHoverCupcake)
        .Method("OnCupcakeToolTouchBegin", &Self::OnCupcakeToolTouchBegin)
        .Method("OnCupcakeToolTouchEnd", &Self::OnCupcakeToolTouchEnd)
        .Method("OnCupcakeToolHoverOven", &Self::OnCupcakeToolHoverOven)
        .Method("ChangeCream", &Self::ChangeCream)
        .Method("OnClickClose", &Self::OnClickClose);
}

void MakeCupcakePopupController::OnShow() {
    OvenPopUp::OnShow();
    // The draggable tool is the parent of the bowl's armature, so moving or destroying the tool
    // takes the bowl with it.
    Offer(bowl->Object()->Parent(), cupcakeBake->Object()->Position() + kAboveMiddle);
}

Routine MakeCupcakePopupController::Pour(Tool tool) {
    const Ref<SceneObject> tin = Take(tool);
    co_await tween::Move(tool->Object(), tin->Position() + kPouringOffset, 0.5f);
    bowl->Play(kBowlPours);
    // A step of its own, so that the sound sets in half a second into the pouring without holding
    // up the animation, and a close still cancels it.
    StartStep(delayCallFunc(0.5f, [this] { StartStepSound("Sounds/LV4/dough"); }));
    co_await PlayThrough(cupcakeBake, kCaseFills);
    StopStepSound();

    co_await tween::Scale(cupcakeBake->Object(), 1.1f, 0.3f);
    tween::Scale(cupcakeBake->Object(), 1, 0.2f);
    SlideOut(tool->Object()).OnComplete(this, [tool] { tool->Object()->Destroy(); });
    // Not awaited: its 0.3 s end within the 0.5 s of the oven's slide, so the case has settled
    // when Offer reads its position. From a height y it sinks to y - 0.3, and the hand then points
    // to y + 1.5.
    tween::MoveY(toolCupcakeBake, -0.3f, 0.3f).Relative();
    co_await SlideIn(oven->Object());
    Offer(toolCupcakeBake, toolCupcakeBake->Position() + kWayToOven);
}

Routine MakeCupcakePopupController::delayCallFunc(float delay, std::function<void()> callBack) {
    return WaitThen(delay, std::move(callBack));
}

Routine MakeCupcakePopupController::BakeCupcake(Tool tool) {
    co_await PutIntoOven(tool, tool->Object()->Child(0), kSpotInOven);
    co_await StartOven();
}

Routine MakeCupcakePopupController::StartOven() {
    constexpr float kSeconds = 0.5f;
    constexpr float kJumpHeight = 2;
    constexpr float kGrowth = 1.3f;

    co_await Bake(cupcakeBake->Object());
    cupcakeBake->Object()->SetActive(false);
    cupcakeDone->SetActive(true);
    // Leaves the oven's tree before the oven slides off and is destroyed, which would take along
    // whatever is still below it.
    cupcakeDone->SetParent(oven->Object()->Parent());
    tween::Jump(cupcakeDone, Vec3(0), kJumpHeight, 1, kSeconds);
    tween::Scale(cupcakeDone, cupcakeDone->LocalScale() * kGrowth, kSeconds);
    // Lasts as long as the cupcake's jump, 0.5 s, so the creams come in once both are over.
    co_await SlideOut(oven->Object());
    ShowCreamIconBottomUI();
    oven->Object()->Destroy();
}

// Called by Bake, which then waits kBrowningSeconds before it rings the bell.
void MakeCupcakePopupController::Brown() {
    cupcakeBake->GetAnimator()->Play("cupcake_bake_bake");
}

void MakeCupcakePopupController::ShowCreamIconBottomUI() {
    bottomUI->SetActive(true);
    ShowSecondBar(creamIcons);
    // The cupcake looks ready by now, and closing without a cream would lose it.
    PlayEffect("Vo/Level4/cream");
    // Sweeps the hand 5 units along the bar, from 2.5 left of its position to 2.5 right of it.
    ShowHint(bottomUI->Position() - kAlongBar, bottomUI->Position() + kAlongBar);
}

void MakeCupcakePopupController::ShowSecondBar(Ref<SceneObject> bar) {
    // Clears the slot first, so that the new bar does not join one that is still in it.
    ClearSecondBarContent();
    SlideInIconPanel(bar, secondContent);
}

void MakeCupcakePopupController::ClearSecondBarContent() {
    ParkIconPanel(secondContent, Object());
}

void MakeCupcakePopupController::ChangeCream(Ref<SceneObject> go) {
    // The number at the end of the icon's name picks the picture: a name ending in "_3" loads
    // cream_3.png. With a number below 1, the cupcake and the button stay as they are.
    const int number = NumberOfIcon(go);
    if (number < 1) return LogError("The icon '{}' names no cream", go->name);
    HideHint();
    doneButton->displayIndex = kDoneFrame;
    StartRoutine(LoadSpriteAndReplace(fmt::format("Level4/cream/cream_{}.png", number), cupcakeCream));
    PraiseChoice();
}

void MakeCupcakePopupController::OnClickClose() {
    // A second tap while the popup closes must not hand the cupcake over again.
    if (IsClosing()) return;
    if (doneButton->displayIndex != kCloseFrame)
        MakeFoodGameViewController::Current()->RefreshCupcakeDisplay(cupcakeDone);
    Close();
}

}  // namespace pavolia
