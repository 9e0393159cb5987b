/*
 * Runs a cooking popup as a chain of coroutine steps: a step takes the tool that has reached its
 * target, plays its moves and sounds, and offers the next one. The step handles, the path of the
 * looping sound and the blocking flag are kept here so that Close can end what is under way. Work
 * started with StartRoutine instead of StartStep is not among the steps that Close stops.
 */
#include "levels/make_food/popups/food_pop_up.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/scene/type.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "tools/drag/collision_trigger_tool.h"
#include "ui/popups/block_layer.h"

namespace pavolia {
namespace {

constexpr float kSlideSeconds = 0.5f;

void SetUsable(Ref<CollisionTriggerTool> tool, bool usable) {
    SetToolOn(tool, usable);
    tool->drager()->SetEnabled(usable);
}

// Reaches the whole tree below `parent`, but leaves tweens on `parent` itself running.
void KillTweensBelow(Ref<SceneObject> parent) {
    for (const auto& child : parent->Children()) {
        tween::Kill(child);
        KillTweensBelow(child);
    }
}

}  // namespace

void FoodPopUp::Describe(Type<FoodPopUp>& type) {
    type.Base<BasePopUp>().Field("handTip", &FoodPopUp::handTip);
}

void FoodPopUp::OnFirstFrame() {
    checkViewLoaded = MakeFoodGameViewController::Current();
    BasePopUp::OnFirstFrame();
}

void FoodPopUp::Close() {
    if (IsClosing()) return;
    // The steps stop first, so that none wakes up to start a new move or sound after the present
    // ones are ended.
    for (const RoutineHandle& step : steps_) step.Stop();
    SwitchToolsOff();
    HideHint();
    KillTweensBelow(container);
    StopStepSound();
    // Before the base puts up its own layer, for only the newest can be taken off.
    Unblock();
    BasePopUp::Close();
}

void FoodPopUp::StartStep(Routine step) {
    steps_.push_back(StartRoutine(std::move(step)));
}

Routine FoodPopUp::PlayThrough(Ref<Armature> armature, int animation) {
    // Shared with the callback, because a stopped step loses its frame while the animation may
    // still end and write the flag.
    const auto ended = std::make_shared<bool>(false);
    armature->Play(animation, this, [ended] { *ended = true; });
    while (!*ended) co_await NextFrame();
}

void FoodPopUp::Offer(Ref<SceneObject> tool, Vec3 goal) {
    SetUsable(tool->GetComponent<CollisionTriggerTool>(), true);
    ShowHint(tool->Position(), goal);
}

Ref<SceneObject> FoodPopUp::Take(Tool tool) {
    // The tool has to be on a target at this point.
    const Ref<SceneObject> target = tool->currentCollider()->Object();
    HideHint();
    SetUsable(tool, false);
    // A move still running on the tool would pull against the one that the step starts next.
    tween::Kill(tool->Object());
    return target;
}

void FoodPopUp::SwitchToolsOff() {
    for (const Tool& tool : container->GetComponentsInChildren<CollisionTriggerTool>()) SetUsable(tool, false);
}

void FoodPopUp::ShowHint(Vec3 from, Vec3 to) {
    constexpr int kPasses = 4;
    tween::Kill(handTip);
    handTip->SetActive(true);
    handTip->SetPosition(from);
    tween::Move(handTip, to, 1).Loops(kPasses).OnComplete(this, [this] { HideHint(); });
}

void FoodPopUp::HideHint() {
    tween::Kill(handTip);
    handTip->SetActive(false);
}

void FoodPopUp::StartStepSound(const std::string& path) {
    StopStepSound();
    loopingSound_ = path;
    PlayLoop(path);
}

void FoodPopUp::StopStepSound() {
    // Empties the path as it stops the loop, so a further call does nothing.
    if (!loopingSound_.empty()) StopLoop(std::exchange(loopingSound_, {}));
}

void FoodPopUp::Block() {
    // The flag limits the popup to one layer: Block, Block, Unblock puts up one and removes one.
    if (!std::exchange(blocking_, true)) BlockLayer::Show();
}

void FoodPopUp::Unblock(float delay) {
    if (std::exchange(blocking_, false)) BlockLayer::Remove(delay);
}

Tween FoodPopUp::SlideIn(Ref<SceneObject> object, float pixels) {
    object->SetActive(true);
    // Relative, so each call moves the object on: from x = kAside it ends at 0, and a second call
    // would take it to -kAside.
    return tween::LocalMoveX(object, pixels, kSlideSeconds).Relative().With(Ease::OutBack);
}

Tween FoodPopUp::SlideOut(Ref<SceneObject> object, float pixels) {
    // Left active, it would come back into view beside the popup as that shrinks.
    const auto hide = [object] { object->SetActive(false); };
    return tween::LocalMoveX(object, pixels, kSlideSeconds).Relative().With(Ease::InBack).OnComplete(object, hide);
}

Tween FoodPopUp::HopInto(Ref<SceneObject> food, Ref<SceneObject> dish) {
    constexpr float kSeconds = 0.5f;
    constexpr float kHeight = 1.5f;
    PlayEffect("Sounds/LV4/drop", kSeconds);
    tween::Scale(food, 0.5f, kSeconds);
    return tween::Jump(food, dish->Position(), kHeight, 1, kSeconds);
}

void FoodPopUp::Sparkle(Ref<SceneObject> food) {
    LevelPageManager::Current()->ShowSmallBurst(food->Position());
}

}  // namespace pavolia
