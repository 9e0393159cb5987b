/*
 * Keeps the fragrance bar hidden from the start, until the view controller opens it, and passes
 * the return of the first bar on to that controller, which then finishes the fragrance tool.
 */
#include "levels/clean_up/cleanup_ui_controller.h"

#include "engine/scene/type.h"
#include "levels/clean_up/cleanup_game_view_controller.h"

namespace pavolia {

PAVOLIA_COMPONENT(CleanupUIController);

void CleanupUIController::Describe(Type<CleanupUIController>& type) {
    type.Base<ToolLevelHud>().Field("FragranceIcons", &CleanupUIController::FragranceIcons);
}

void CleanupUIController::OnCreate() {
    ToolLevelHud::OnCreate();
    FragranceIcons->SetActive(false);
}

void CleanupUIController::OnFirstBarBack() {
    LevelPageManager::Current()->gameViewController.As<CleanupGameViewController>()->OnChangeFragranceDone();
}

}  // namespace pavolia
