/*
 * Sets up the road and the buttons in Init, and starts their entrances side by side once the
 * loading overlay is gone. The rate-us check comes after that and waits for neither.
 */
#include "ui/pages/map_page_manager.h"

#include "core/unlock_manager.h"
#include "engine/scene/type.h"
#include "ui/pages/map_page_view_controller.h"
#include "ui/pages/map_ui_controller.h"
#include "ui/popups/rate_us_pop_up.h"

namespace pavolia {
namespace {

constexpr int kLevelsBetweenRateRequests = 3;

}  // namespace

PAVOLIA_COMPONENT(MapPageManager);

void MapPageManager::Describe(Type<MapPageManager>& type) {
    type.Base<GamePageManager>()
        .Field("viewController", &MapPageManager::viewController)
        .Field("uiController", &MapPageManager::uiController);
}

void MapPageManager::Init() {
    viewController->Init();
    uiController->Init();
}

void MapPageManager::OnLoadingRemoved() {
    viewController->StartRoutine(viewController->ShowAnim());
    uiController->StartRoutine(uiController->ShowUI());

    const UnlockManager& progress = UnlockManager::instance();
    const int completed = progress.GetLvCompleteCount();
    // Counts of 3 and 6 pass, 4 does not. Zero needs its own test, as 0 % 3 is 0 too. The same
    // count passes again on the next visit until GetRateused is true.
    if (completed > 0 && completed % kLevelsBetweenRateRequests == 0 && !progress.GetRateused()) {
        BasePopUp::Show<RateUsPopUp>(kRateUsPopUp);
    }
}

}  // namespace pavolia
