/*
 * Leads through the salad in a fixed order: cut the cucumber, drop it in the bowl, cut the tomato,
 * drop it in, pour the dressing, stir. Each drag that reaches its target starts one routine, and
 * that routine ends by offering the tool for the next, so the order lives in the chain of Offer
 * calls and not in a state variable. The one knife serves both vegetables: Cut hides it and
 * AddCucumber brings it back. The last step hands the bowl to the table and closes the popup.
 */
#include "levels/make_food/popups/make_salad_popup_controller.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/scene/type.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "tools/drag/collision_trigger_tool.h"
#include "ui/widgets/display_switchers.h"

namespace pavolia {
namespace {

// `cuts` is the number of cut sounds, half a second apart: 11 take 5.5 s and 6 take 3 s. Nothing
// in the code ties it to the length of the animation, so change the two together.
struct Slicing {
    int animation;
    int cuts;
};
constexpr Slicing kCucumber{.animation = 0, .cuts = 11};
constexpr Slicing kTomato{.animation = 1, .cuts = 6};

// A local position, given to LocalMove, while the offsets below are added to world positions.
constexpr Vec3 kDressingPlace{-74, 202, 0};
constexpr Vec3 kBottleOffset{0.5f, 1.9f, 0};
constexpr Vec3 kSpoonOffset{0, 1.9f, 0};
constexpr std::array<Vec3, 4> kShakes{{{-0.24f, -0.9f, 0}, {1.5f, 0.5f, 0}, {-0.9f, -1, 0}, {1.4f, -0.3f, 0}}};

void ShowNextFrame(Ref<SceneObject> content) {
    ++content->GetComponent<DisplaySpriteFrames>()->displayIndex;
}

}  // namespace

PAVOLIA_COMPONENT(MakeSaladPopupController);

void MakeSaladPopupController::Describe(Type<MakeSaladPopupController>& type) {
    using Self = MakeSaladPopupController;
    type.Base<FoodPopUp>()
        .Field("cuke", &Self::cuke)
        .Field("tomato", &Self::tomato)
        .Field("toolKnife", &Self::toolKnife)
        .Field("toolSalad", &Self::toolSalad)
        .Field("toolSpoon", &Self::toolSpoon)
        .Field("bowl", &Self::bowl)
        .Method("OnToolHover", &Self::OnToolHover)
        .Method("OnCukeHoverBowl", &Self::OnCukeHoverBowl)
        .Method("OnTomatoHoverBowl", &Self::OnTomatoHoverBowl)
        .Method("OnSaladHoverBowl", &Self::OnSaladHoverBowl)
        .Method("OnSpoonHoverBowl", &Self::OnSpoonHoverBowl);
}

void MakeSaladPopupController::OnShow() {
    FoodPopUp::OnShow();
    StartStep(LayOutBoard());
}

Routine MakeSaladPopupController::LayOutBoard() {
    co_await SlideIn(cuke);
    co_await SlideIn(toolKnife);
    // Offered after both slides, because Offer reads the positions once and the hand would
    // otherwise point to a place on the way.
    Offer(toolKnife, cuke->Position());
}

Routine MakeSaladPopupController::Cut(Tool knife) {
    Block();
    const Ref<SceneObject> cutting = Take(knife);
    // Comes after Take, which still needs the current collider to find the vegetable.
    knife->RemoveCurrentCollider({}, false);
    toolKnife->SetActive(false);

    // Any name other than "cuke_cut" counts as the tomato.
    const Slicing slicing = cutting->name == "cuke_cut" ? kCucumber : kTomato;
    PlayEffect("Vo/48");
    // Runs beside the animation as a step of its own, so a close silences the remaining cuts.
    StartStep(PlayCutSound(slicing.cuts));
    co_await PlayThrough(cutting->GetComponent<Armature>(), slicing.animation);
    Unblock();
    co_await ShowBowl();
    // The sliced armature sits below the object that is dragged to the bowl.
    OfferForBowl(cutting->Parent());
}

Routine MakeSaladPopupController::PlayCutSound(int count) {
    for (int cut = 0; cut < count; ++cut) {
        co_await Wait(0.5f);
        PlayEffect("Sounds/LV4/cut");
    }
}

Routine MakeSaladPopupController::DropIntoBowl(Tool vegetable) {
    Block();
    const Ref<SceneObject> content = Take(vegetable);
    co_await HopInto(vegetable->Object(), content);
    vegetable->Object()->Destroy();
    // The bowl's next picture takes the place of the vegetable just destroyed.
    ShowNextFrame(content);
    Unblock();
}

Routine MakeSaladPopupController::AddCucumber(Tool tool) {
    co_await DropIntoBowl(tool);
    PulseBowl();
    co_await HideBowl();

    const Ref<UIDrag> knife = toolKnife->GetComponent<UIDrag>();
    toolKnife->SetActive(true);
    // Sends the knife home from where it was hidden over the cucumber. The tomato comes in
    // meanwhile, and the knife is offered only when it is back, so that the hint starts from its
    // resting place.
    knife->BackPosition();
    co_await SlideIn(tomato);
    while (knife->isBacking()) co_await NextFrame();
    Offer(toolKnife, tomato->Position());
}

Routine MakeSaladPopupController::AddTomato(Tool tool) {
    co_await DropIntoBowl(tool);
    // The bottle slides while the bowl pulses: the pulse ends at 0.4 s, the bottle arrives at 0.5
    // s, and the bowl, which sets off after its pulse, stands at about 0.9 s.
    const Tween bottleComes = SlideIn(toolSalad);
    co_await PulseBowl();
    const Tween bowlMoves = tween::LocalMove(bowl, kDressingPlace, 0.5f);
    co_await bottleComes;
    // The hand goes to where the bowl stands, not to where it is on its way.
    co_await bowlMoves;
    OfferForBowl(toolSalad);
}

Routine MakeSaladPopupController::Dress(Tool bottle) {
    Block();
    const Ref<SceneObject> dressing = Take(bottle);
    ShowNextFrame(dressing);
    // The new picture is shrunk to nothing before a frame can show it, and grows only after the
    // pouring.
    dressing->SetLocalScale(0);
    co_await tween::Move(toolSalad, dressing->Position() + kBottleOffset, 0.5f);
    StartStepSound("Sounds/LV4/cream");
    for (const Vec3& shake : kShakes) co_await tween::Move(toolSalad, shake, 0.4f).Relative().With(Ease::InOutSine);
    StopStepSound();

    toolSalad->SetActive(false);
    Unblock();
    tween::Scale(dressing, 1, 0.5f);
    // With its delay the spoon arrives after 0.7 s, when the dressing has finished growing at 0.5
    // s.
    co_await SlideIn(toolSpoon).Delay(0.2f);
    OfferForBowl(toolSpoon);
}

Routine MakeSaladPopupController::Stir(Tool spoon) {
    Block();
    const Ref<SceneObject> content = Take(spoon);
    co_await tween::Move(toolSpoon, content->Position() + kSpoonOffset, 0.5f);
    StartStepSound("Sounds/LV4/stir");
    // Runs without end and so cannot be awaited; the move below sets the length. Down and up take
    // 4 s, which is ten sideways strokes of 0.4 s.
    tween::MoveX(toolSpoon, 1, 0.4f).Relative().With(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
    co_await tween::MoveY(toolSpoon, -1, 2).Relative().With(Ease::InOutSine).Loops(2, Loop::Yoyo);

    ShowNextFrame(content);
    Sparkle(bowl);
    Unblock(0.5f);
    // The bowl is handed over before Close, which works on what is still in the popup.
    MakeFoodGameViewController::Current()->RefreshSaladDisplay(bowl);
    // Closing ends the stirring and its sound; the spoon's way out must start after that.
    Close();
    SlideOut(toolSpoon);
}

Tween MakeSaladPopupController::ShowBowl() {
    // The bowl waits on the left, unlike the other things, so it comes in by +kAside and leaves by
    // -kAside.
    return SlideIn(bowl, kAside);
}

Tween MakeSaladPopupController::HideBowl() {
    // The delay of 0.5 s lets the pulse that AddCucumber has just started, 0.4 s long, finish
    // first.
    return SlideOut(bowl, -kAside).Delay(0.5f);
}

Tween MakeSaladPopupController::PulseBowl() {
    // The second loop returns to the scale read here, so a pulse must not start while another is
    // running.
    return tween::Scale(bowl, bowl->LocalScale() * 1.1f, 0.2f).Loops(2, Loop::Yoyo);
}

void MakeSaladPopupController::OfferForBowl(Ref<SceneObject> tool) {
    Offer(tool, bowl->Position() + kAboveMiddle);
}

}  // namespace pavolia
