// The part of MakeFoodGameViewController that serves the meal: the guests ask, and the child brings each dish.
#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/physics/collider_2d.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "levels/make_food/make_food_ui_controller.h"
#include "tools/drag/sprite_drag.h"
#include "tools/drag/sprite_drag_hover_listener.h"

namespace pavolia {
namespace {

/// How many steps have started when the guests wait for each dish.
enum Turn { kPizzaForBoy = 1, kSaladForGirl = 3, kCupcakeForBoy = 5, kCupcakeForGirl = 7 };

/// The boy thinks before he speaks in this step.
constexpr int kPonderingStep = 4;
constexpr float kLandingSeconds = 0.5f;

Tween Land(Ref<SceneObject> dish, Ref<SceneObject> plate, Vec3 spot) {
    dish->GetComponent<SpriteDragHoverListener>()->removeSpecifiedTarget(plate);
    dish->GetComponent<SpriteDrag>()->PauseDragState();
    dish->SetParent(plate);
    return tween::LocalJump(dish, spot, 1.2f, 1, kLandingSeconds);
}

Tween LandAtHalfSize(Ref<SceneObject> dish, Ref<SceneObject> plate, Vec3 spot) {
    tween::Scale(dish, dish->LocalScale() / 2.0f, kLandingSeconds);
    return Land(dish, plate, spot);
}

/// In time with the three bites of the guests' animations. What is left of the dish stays on its plate until its guest
/// has finished eating, and goes with the last swallow.
void Nibble(Ref<SceneObject> dish) {
    PlayEffect("Sounds/LV4/eat");
    const Sequence bites(dish);
    for (const float left : {0.75f, 0.5f, 0.25f}) {
        bites.AppendInterval(0.6f).Append(tween::Scale(dish, dish->LocalScale() * left, 0.2f));
    }
}

}  // namespace

void MakeFoodGameViewController::FinishAnimation(std::function<void()> callBack) {
    if (AnimIndex.empty()) return;
    mainArmature->Play(AnimIndex.front(), this, std::move(callBack), 0.0f);
    // A quick child brings a dish before its guest has asked for it.
    lineToCome_.Stop();
    const float pause = _cucrrentFinishStep == kPonderingStep ? 2.5f : 0.5f;
    lineToCome_ = After(pause, [line = SoundNames.front()] { PlayEffect(line); });
    AnimIndex.pop_front();
    SoundNames.pop_front();

    if (++_cucrrentFinishStep != kPizzaForBoy) return;
    LogInfo("===FinishAnimation===");
    for (const auto& dish : {pizzaParent, cupcakeParent, saladParent}) {
        dish->GetComponent<Collider2D>()->SetEnabled(true);
    }
}

void MakeFoodGameViewController::OnToolHoverTarget(Ref<SceneObject> tool, Ref<SceneObject> target) {
    LogInfo("{}", tool->name);
    const auto isTurn = [&](std::string_view dish, Turn turn) {
        return tool->name == dish && _cucrrentFinishStep == turn;
    };

    if (isTurn("Pizza", kPizzaForBoy)) {
        LandAtHalfSize(tool, target, Vec3(0)).OnComplete(this, [this] { EatAndAskForMore(boyPanzi); });
    } else if (isTurn("Salad", kSaladForGirl)) {
        LandAtHalfSize(tool, target, {-0.2f, 0.1f, 0}).OnComplete(this, [this] { EatAndAskForMore(girlPanzi); });
    } else if (isTurn("Cupcake", kCupcakeForBoy)) {
        LandAtHalfSize(tool, target, Vec3(0)).OnComplete(this, [this] { TalkOverCupcake(); });
        target->GetComponent<Collider2D>()->Destroy();
    } else if (isTurn("Cupcake", kCupcakeForGirl)) {
        Hud()->HideHandTip();
        Land(tool, target, {0.4f, 0, 0}).OnComplete(this, [this] { FinishAnimation([this] { EatCupcake(); }); });
    }
}

void MakeFoodGameViewController::EatAndAskForMore(Ref<SceneObject> plate) {
    const Ref<SceneObject> dish = plate->Child(0);
    Nibble(dish);
    FinishAnimation([this, dish] {
        dish->Destroy();
        FinishAnimation();
    });
}

void MakeFoodGameViewController::TalkOverCupcake() {
    FinishAnimation([this] { FinishAnimation([this] { HandCupcakeOn(); }); });
}

void MakeFoodGameViewController::HandCupcakeOn() {
    Hud()->ShowHandTip(boyPanzi->Position(), girlPanzi->Position(), 2);
    cupcake->SetCachePosition(cupcake->Object()->Position());
    cupcake->SetCacheScale(cupcake->Object()->LocalScale());
    cupcake->ResumeDragState();
    cupcake->GetComponent<SpriteDragHoverListener>()->addSpecifiedTarget(girlPanzi->GetComponent<Collider2D>());
}

void MakeFoodGameViewController::EatCupcake() {
    PlayEffect("Vo/laugh_shy");
    const Ref<SceneObject> dish = cupcake->Object();
    Nibble(dish);
    FinishAnimation([this, dish] {
        dish->Destroy();
        OnGameDone();
    });
}

}  // namespace pavolia
