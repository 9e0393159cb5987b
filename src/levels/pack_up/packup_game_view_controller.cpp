/*
 * Opens the search and, once the panel reports that everything is found, plays the closing
 * sequence. Control passes along a chain: ShowBigBag starts PackBag, the end of the bag's
 * animation leads to ShowZuliFinishAnimation, CarryBagOff runs on into StartEndStory, and
 * StartEndDialog reports the game as done. The steps tick the remaining checklist lines as they
 * go.
 */
#include "levels/pack_up/packup_game_view_controller.h"

#include "core/audio_manager.h"
#include "core/sprite_layer_input_manager.h"
#include "core/sprite_loader.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "levels/pack_up/hidden_select_ui.h"
#include "levels/stories/level2_story.h"
#include "ui/widgets/ui_sounds.h"

namespace pavolia {
namespace {

/// The checklist's first two lines are done before the search begins.
enum ChecklistStep { kThingsFound = 2, kBagPacked, kFriendMet };

}  // namespace

PAVOLIA_COMPONENT(PackupGameViewController);

void PackupGameViewController::Describe(Type<PackupGameViewController>& type) {
    type.Base<LevelView>()
        .Field("hiddenSelecUI", &PackupGameViewController::hiddenSelecUI)
        .Field("bigBag", &PackupGameViewController::bigBag)
        .Field("zuliArmature", &PackupGameViewController::zuliArmature)
        .Field("endStory", &PackupGameViewController::endStory)
        .Field("endStoryBg", &PackupGameViewController::endStoryBg)
        .Field("endArmature", &PackupGameViewController::endArmature);
}

void PackupGameViewController::OnFirstFrame() {
    hiddenSelecUI->OnAllFinished.Add(this, &PackupGameViewController::ShowBigBag);
}

// The HUD calls this at the end of its entrance, when the panel and the top buttons are in place.
void PackupGameViewController::StartGame() {
    GetComponent<SpriteLayerInputManager>()->SetEnabled(true);
    Page()->ShowFingerTip();
}

void PackupGameViewController::ShowBigBag() {
    Page()->SetPlayOver();
    // The lines count from zero: this is number 2, and the bag and the friend follow as 3 and 4.
    Page()->TickChecklist(kThingsFound);
    StartRoutine(PackBag());
}

Routine PackupGameViewController::PackBag() {
    constexpr int kPacking = 0;
    constexpr float kRoomForZuli = -2;
    PlayEffect(kSparkleSound);
    co_await Wait(2);
    bigBag->Object()->SetActive(true);
    // The sequence goes on from this callback and not from the end of the swooshes below, so a
    // change to their timing does not move Zuli's entrance.
    bigBag->Play(kPacking, this, [this] {
        tween::LocalMoveX(bigBag->Object(), kRoomForZuli, 0.5f).Relative().OnComplete(this, [this] {
            ShowZuliFinishAnimation();
        });
    });
    co_await PlaySososo();
}

Routine PackupGameViewController::PlaySososo() {
    // The number is set here and not taken from the search panel, so it has to be changed along
    // with the things. Eight swooshes sound from 0.5 to 5.4 seconds, and the routine ends at 6.1.
    constexpr int kThings = 8;
    co_await Wait(0.5f);
    for (int thing = 0; thing < kThings; ++thing) {
        PlayEffect(kSwooshSound);
        co_await Wait(0.7f);
    }
}

void PackupGameViewController::ShowZuliFinishAnimation() {
    Page()->TickChecklist(kBagPacked);
    StartRoutine(CarryBagOff());
}

Routine PackupGameViewController::CarryBagOff() {
    const Vec3 onTheRug(0, -3.84f, -2);
    const Vec3 carrierFromZuli(3, 5, 12);
    constexpr float kJumpHeight = 3;
    constexpr float kOutOfTheRoom = -kWorldWidth;
    const auto zuli = zuliArmature->Object();
    const auto bag = bigBag->Object();

    zuliArmature->Play(Level2Story::ZuliAnimation::MoveIn);
    // Her arrival is awaited because the goal of the bag's jump is worked out from where she
    // stands.
    co_await tween::LocalMove(zuli, onTheRug, 0.5f).Delay(0.1f);

    PlayEffect("Vo/22");
    tween::Scale(bag, 0.5f, 0.5f);
    // The parent makes the jump while the bag itself shrinks, so the two tweens work on different
    // objects. The shrinking takes 0.5 seconds and is over before the landing at 0.7.
    co_await tween::Jump(bag->Parent(), zuli->Position() + carrierFromZuli, kJumpHeight, 1, 0.7f);

    // The bag disappears in the same step in which Zuli changes to the animation Bag, with no wait
    // between them.
    bag->SetActive(false);
    zuliArmature->Play(Level2Story::ZuliAnimation::Bag);
    // She stands for 3 seconds and then takes 1 to leave, so the end story starts 4 seconds after
    // the bag is hers.
    co_await tween::LocalMoveX(zuli, kOutOfTheRoom, 1).Relative().Delay(3);
    StartEndStory();
}

void PackupGameViewController::StartEndStory() {
    Page()->TickChecklist(kFriendMet);
    endStory->SetActive(true);
    // The picture's loading is started and not awaited, so the dialogue does not wait for it.
    StartRoutine(
        SpriteLoader::LoadTexture(SpriteLoader::ResourceType::StreamingAssets, "Level2/bj.jpg", endStoryBg->Object()));
    StartRoutine(StartEndDialog());
}

// The sounds start at 0.6, 3.3 and 8.1 seconds, and the game is done at 13.4. These are fixed
// waits, so a recording of another length needs its own wait adjusted.
Routine PackupGameViewController::StartEndDialog() {
    co_await Wait(0.1f);
    endArmature->Object()->SetActive(true);
    co_await Wait(0.5f);
    endArmature->GetAnimator()->speed = 1;
    PlayEffect("Sounds/LV2/lv2_1");
    co_await Wait(2.7f);
    PlayEffect("Sounds/LV2/lv2_2");
    co_await Wait(4.8f);
    PlayEffect("Sounds/LV2/lv2_3");
    co_await Wait(5.3f);
    OnGameDone();
}

}  // namespace pavolia
