/*
 * Takes a level from preloading through story and HUD to its celebration and the map. `StartLevel`
 * chains the first steps by callbacks, and `ShowLevelComplete` runs the last ones as a routine.
 * Three flags keep the end in order: `playOver_` lets teardown count a level left early, `stored_`
 * lets progress be written once, and `completed_` lets the celebration run once.
 */
#include "levels/scaffold/level_page_manager.h"

#include "core/audio_manager.h"
#include "core/loading.h"
#include "core/unlock_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/type.h"
#include "levels/scaffold/level_hud.h"
#include "levels/scaffold/level_view.h"
#include "ui/pages/page_names.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/ui_sounds.h"

namespace pavolia {

void LevelPageManager::Describe(Type<LevelPageManager>& type) {
    type.Base<GamePageManager>()
        .Field("uiController", &LevelPageManager::uiController)
        .Field("gameViewController", &LevelPageManager::gameViewController)
        .Method("SetLevelComplete", &LevelPageManager::SetLevelComplete);
}

Ref<LevelPageManager> LevelPageManager::Current() {
    return gamePageInstance.As<LevelPageManager>();
}

void LevelPageManager::StartLevel() {
    BlockLayer::Show();
    gameViewController->Object()->SetActive(true);
    // The listener is added before `StartPreLoad`, so that a preload that ends at once still finds
    // it. The blocking layer stays up until then.
    gameViewController->OnPreloaded.Add(this, [this] {
        BlockLayer::Remove();
        gameViewController->ShowStory([this] { OnStoryEnd(); });
    });
    gameViewController->StartPreLoad();
}

void LevelPageManager::OnStoryEnd() {
    // Started on the HUD, so the routine belongs to that component and not to the page manager.
    uiController->StartRoutine(uiController->ShowUI(values_.hudDelay));
}

void LevelPageManager::OnTeardown() {
    // Home or the map during the closing: the level is done all the same.
    if (playOver_) StoreCompletion();
    GamePageManager::OnTeardown();
}

void LevelPageManager::StoreCompletion() {
    // Both the celebration and the teardown come here; `exchange` returns the old value, so the
    // second one leaves.
    if (std::exchange(stored_, true)) return;
    UnlockManager& progress = UnlockManager::instance();
    // The map level only rises: with `opensMapLevel` 3, a saved 2 becomes 3 and a saved 5 stays.
    // The completion is counted either way.
    if (progress.GetUnlockMapLevel() < values_.opensMapLevel) {
        sharedData()[kUnlockedMap] = values_.opensMapLevel;
        progress.SetMapLevel(values_.opensMapLevel);
    }
    progress.SaveLvCompleteCount();
}

Routine LevelPageManager::ShowLevelComplete() {
    if (std::exchange(completed_, true)) co_return;
    // Stored before the first wait, so that leaving during the celebration loses nothing.
    StoreCompletion();

    PlayEffect("UI/all_done");
    levelfinishParticle->Play();
    BlockLayer::Show();
    co_await Wait(values_.celebration);
    BlockLayer::Remove();
    Loading::Create(kMapPage, values_.mapDelay);
}

void LevelPageManager::SetLevelComplete() {
    StartRoutine(ShowLevelComplete());
}

void LevelPageManager::TickChecklist(std::size_t line) {
    const std::array steps{&STEP_1, &STEP_2, &STEP_3, &STEP_4, &STEP_5};
    if (line < steps.size()) *steps[line] = true;
}

void LevelPageManager::ShowSmallBurst(Vec3 position) {
    quanpingsmallParticle->Object()->SetPosition(position);
    quanpingsmallParticle->Play();
    PlayEffect(kSparkleSound);
}

}  // namespace pavolia
