/*
 * Runs the brewing from the first bottle to the closing of the popup. A bottle over the bowl fills
 * a slot, tints the water and moves into place; `Pour` then starts the bowl's next animation,
 * whose end lets in another bottle or brings the spoon. `_isPouring` admits one bottle at a time,
 * and `_bowlAnimationIndex` counts the bowl animations started, which decides what follows.
 */
#include "levels/make_up/magic_bottle_popup_controller.h"

#include <numeric>

#include "core/audio_manager.h"
#include "core/math_util.h"
#include "engine/animation/armature.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "levels/make_up/magic_bottle.h"
#include "levels/make_up/makeup_game_view_controller.h"
#include "levels/make_up/makeup_page_manager.h"
#include "levels/scaffold/level_hud.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "ui/widgets/display_switchers.h"

namespace pavolia {
namespace {

using Popup = MagicBottlePopupController;

constexpr int kIngredients = 9;
/// The bowl's animations before this one are the pours.
constexpr int kStirAnimation = 3;
constexpr const char* kPouringSound = "Sounds/LV1/pouring";

// The tool components sit on the bottle itself and the picture on its first child, so another
// child placed before the picture would break every lookup made through here.
Ref<MagicBottle> PictureOf(Ref<SceneObject> bottle) {
    return bottle->Child(0)->GetComponent<MagicBottle>();
}

}  // namespace

PAVOLIA_COMPONENT(MagicBottlePopupController);

void MagicBottlePopupController::Describe(Type<MagicBottlePopupController>& type) {
    type.Base<BasePopUp>()
        .Field("targetBottlesParent", &Popup::targetBottlesParent)
        .Field("toolBottlesParent", &Popup::toolBottlesParent)
        .Field("handTip", &Popup::handTip)
        .Field("bowlArmature", &Popup::bowlArmature)
        .Field("toolSpoon", &Popup::toolSpoon)
        .Field("bowlCenter", &Popup::bowlCenter)
        .Field("pourPosition", &Popup::pourPosition)
        .Field("waterMat", &Popup::waterMat)
        .Field("waterColors", &Popup::waterColors)
        .Field("stirMagicEffect", &Popup::stirMagicEffect)
        .Field("spoonPourParticle", &Popup::spoonPourParticle)
        .Method("OnBottleHover", &Popup::OnBottleHover)
        .Method("OnSpoonHover", &Popup::OnSpoonHover);
}

void MagicBottlePopupController::OnFirstFrame() {
    checkViewLoaded = MakeupPageManager::Instance->gameViewController;
    BasePopUp::OnFirstFrame();
}

void MagicBottlePopupController::OnStart() {
    BasePopUp::OnStart();
    InitAllTarget();
    bowlArmature->Play(_bowlAnimationIndex, /*fadeSeconds=*/0.0f);
    // Freezes the bowl at the start of its first pour. `BowlAnimation` sets the speed back to 1
    // when a bottle is really poured.
    bowlArmature->GetAnimator()->speed = 0;
}

void MagicBottlePopupController::InitAllTarget() {
    _allTools.clear();
    for (const auto& bottle : toolBottlesParent->Children()) OfferBottle(bottle);
    ShowRandomTips();
}

void MagicBottlePopupController::InitRandomTarget() {
    std::vector<int> recipe(kIngredients);
    std::iota(recipe.begin(), recipe.end(), 0);
    // Reading one entry of the shuffled 0 to 8 for each slot draws without repeats. A number
    // serves both as the slot's picture and as the bottle's place under `toolBottlesParent`, so
    // the bottles must stand in the order of the pictures.
    recipe = MathUtil::RandomSort(std::move(recipe));

    for (const auto& bottle : toolBottlesParent->Children()) {
        const auto animator = PictureOf(bottle)->GetComponent<Animator>();
        // Every bottle is refused first; `OfferBottle` then lets in those that the recipe names.
        bottle->GetComponent<CollisionTriggerTool>()->SetEnabled(false);
        bottle->GetComponent<UIDrag>()->OnEndDragAction.Add(animator, [animator] { animator->Play("1default"); });
    }
    _allTools.clear();
    for (const auto& slot : targetBottlesParent->Children()) {
        const int ingredient = recipe.at(slot->SiblingIndex());
        slot->GetComponent<DisplaySpriteFrames>()->displayIndex = ingredient;
        OfferBottle(toolBottlesParent->Child(ingredient));
    }
    ShowRandomTips();
}

void MagicBottlePopupController::OfferBottle(Ref<SceneObject> bottle) {
    bottle->GetComponent<CollisionTriggerTool>()->SetEnabled(true);
    _allTools.push_back(bottle);
}

// Hints

void MagicBottlePopupController::Tick() {
    if (Input::PointerHeld()) intervalTick = 0;
    // The count stands still while the hand is showing, so the next hint is timed from when the
    // hand was hidden or the pointer last held, whichever came later.
    if (!handTip || handTip->IsActive() || IsRecipeFull()) return;
    intervalTick += Time::Delta();
    if (intervalTick <= kIdleSecondsToHint) return;
    intervalTick = 0;
    ShowRandomTips();
}

void MagicBottlePopupController::ShowRandomTips() {
    if (!_allTools.empty()) PointToBowlFrom(_allTools.front());
}

void MagicBottlePopupController::PointToBowlFrom(Ref<SceneObject> thing) {
    constexpr Vec2 kBowl{0, -175};
    if (!handTip) return;
    handTip->SetActive(true);
    // The earlier hint's tween loops forever, so it has to be killed before the hand is placed, or
    // it would go on pulling the hand along the old path.
    tween::Kill(handTip);
    handTip->SetAnchoredPosition(thing->AnchoredPosition());
    tween::Anchor(handTip, kBowl, 1.6f).Loops(kForever);
}

// Pouring

void MagicBottlePopupController::OnBottleHover(Tool tool) {
    LogInfo("OnBottleHover");
    if (_isPouring || IsRecipeFull()) return;
    // Set here as well as in `Pour`, because the bottle needs half a second to reach its place
    // first, and a second bottle could get in during that time.
    _isPouring = true;
    MakeupPageManager::Instance->PlayRandomSoundImmediately();
    PlayEffect("Sounds/LV1/open_bottle", 0.7f);

    const Ref<SceneObject> bottle = tool->Object();
    const auto picture = PictureOf(bottle);
    std::erase(_allTools, bottle);
    ShowTargetBottle(picture->displayIndex);
    // The delay counts from the hover, so it also covers the bottle's move and its opening.
    // Changing either of those shifts the colour against the pouring.
    tween::To(this, std::bind_front(&Popup::GetWaterColor, this), std::bind_front(&Popup::SetWaterColor, this),
              PotionColor(tool), 0.7f)
        .Delay(2.5f);

    SetToolOn(tool, false);
    OpenOtherBottles(bottle, false);
    tween::Move(bottle, pourPosition->Position(), 0.5f).OnComplete(this, [this, picture, tool] {
        StartRoutine(Pour(picture->GetComponent<Animator>(), tool));
    });
}

// Alpha is forced to 1, so the alpha in `waterColors` has no effect. The list needs an entry for
// each picture index, since `at` throws beyond its end.
Color MagicBottlePopupController::PotionColor(Tool bottle) const {
    return waterColors.at(PictureOf(bottle->Object())->displayIndex).WithAlpha(1);
}

void MagicBottlePopupController::ShowTargetBottle(int index) {
    // The index is raised before the check below, so with three slots the third bottle makes it 3
    // and the shelves stop taking touches while that bottle is still on its way.
    const Ref<SceneObject> slot = targetBottlesParent->Child(pourIndex++);
    slot->GetComponent<DisplaySpriteFrames>()->displayIndex = index;
    tween::Fade(slot->GetComponent<Image>(), 1, 0.3f);
    if (!IsRecipeFull()) return;
    for (const auto& bottle : toolBottlesParent->Children()) bottle->GetComponent<Image>()->raycastTarget = false;
}

void MagicBottlePopupController::HideTargetBottle(int index) {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    for (const auto& slot : targetBottlesParent->Children()) {
        if (slot->GetComponent<DisplaySpriteFrames>()->displayIndex != index) continue;
        tween::Tint(slot->GetComponent<Image>(), kGrey, 0.5f);
    }
}

Routine MagicBottlePopupController::Pour(Ref<Animator> animator, Tool tool) {
    _isPouring = true;
    // The routine is timed by the names of the animator's states. If this one were renamed there,
    // the first loop would end at once; if the last one were, the second loop would never end and
    // the bottle would not go home.
    animator->Play("2open");
    while (animator->CurrentState() == "2open") co_await NextFrame();
    co_await Wait(0.5f);
    // Passes 0, 1 and 2 for the three pours and leaves the count one higher, which is the value
    // that `OnBowlAnimationDone` sees.
    PlayBowlAnimation(_bowlAnimationIndex++);
    co_await Wait(1);
    ShowPourParticle(tool);
    while (animator->NextState() != "4kongpingzi") co_await NextFrame();
    tool->drager()->BackPosition();
}

void MagicBottlePopupController::ShowPourParticle(Tool tool) {
    PlayEffect(kPouringSound);
    const Ref<SceneObject> stream = Instantiate("BottlePour");
    const auto drops = stream->GetComponent<ParticleSystem>();
    drops->tints = {PotionColor(tool)};
    stream->SetPosition(PictureOf(tool->Object())->Lip()->Position() + Vec3(0.2f, 0, 0));
    tween::Move(stream, bowlCenter->Position(), 2).OnComplete(drops, [drops] { drops->Stop(); });
}

Routine MagicBottlePopupController::BowlAnimation(int index) {
    const auto bowl = bowlArmature->GetAnimator();
    bowl->Play(bowlArmature->animations.at(index));
    // The loop below relies on this: with the speed still at 0 from `OnStart`, the animation would
    // never reach its end and `_isPouring` would stay set.
    bowl->speed = 1;
    while (bowl->NormalizedTime() < 1 || bowl->IsBlending()) co_await NextFrame();
    OnBowlAnimationDone();
}

void MagicBottlePopupController::OpenOtherBottles(Ref<SceneObject> pouring, bool open) {
    for (const auto& bottle : toolBottlesParent->Children()) {
        if (bottle != pouring) bottle->GetComponent<UIToolCompleteCheck>()->SetTouchEnable(open);
    }
    // Remembered because `OnBowlAnimationDone` is not told which bottle was poured, yet must leave
    // that one out when it opens the others.
    pouring_ = open ? nullptr : pouring;
}

void MagicBottlePopupController::OnBowlAnimationDone() {
    _isPouring = false;
    OpenOtherBottles(pouring_, true);
    LogInfo("OnBowlAnimationDone: {}", _bowlAnimationIndex);
    // The stirring ends here too, but the count is 4 by then, so the spoon is brought just once,
    // after the third pour.
    if (_bowlAnimationIndex == kStirAnimation) StartRoutine(BringSpoon());
}

// Stirring

Routine MagicBottlePopupController::BringSpoon() {
    // Caught on its way in, it would take that spot for its home.
    const auto spoon = toolSpoon->GetComponent<BaseTool>();
    spoon->SetTouchEnable(false);
    toolSpoon->SetActive(true);
    // The move is relative, so in the scene the spoon has to wait one design width to the right of
    // where it should come to rest.
    co_await tween::AnchorX(toolSpoon, -kDesignSize.x, 0.5f).Relative().Delay(4);
    spoon->SetTouchEnable(true);
    PointToBowlFrom(toolSpoon);
}

Routine MagicBottlePopupController::OnSpoonHover(Tool tool) {
    tool->Object()->Destroy();
    PlayBowlAnimation(_bowlAnimationIndex++);
    PlayEffect("Sounds/LV1/water_splash");
    stirMagicEffect->SetActive(true);

    // `BowlAnimation` runs beside this routine and is not awaited. The popup closes 9 seconds
    // after the hover (5.5 + 1 + 2.5) however long the stirring takes, so a longer animation needs
    // longer waits.
    co_await Wait(5.5f);
    PlayEffect(kPouringSound);
    spoonPourParticle->Play();
    co_await Wait(1);
    spoonPourParticle->Stop();

    co_await Wait(2.5f);
    Close();
    MakeupGameViewController::Current()->ShowMagicBottleToolDrag(/*delay=*/1.5f);
}

Routine MagicBottlePopupController::delayCallFunc(float delay, std::function<void()> callBack) {
    co_await After(delay, std::move(callBack));
}

}  // namespace pavolia
