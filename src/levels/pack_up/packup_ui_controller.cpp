/*
 * Slides the panel of things in from the left while touches are blocked, then drops in the top
 * buttons. The game starts last, when both have arrived.
 */
#include "levels/pack_up/packup_ui_controller.h"

#include "core/audio_manager.h"
#include "engine/scene/type.h"
#include "levels/pack_up/hidden_select_ui.h"
#include "levels/pack_up/packup_game_view_controller.h"
#include "levels/pack_up/packup_page_manager.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/ui_sounds.h"

namespace pavolia {

PAVOLIA_COMPONENT(PackupUIController);

void PackupUIController::Describe(Type<PackupUIController>& type) {
    type.Base<LevelHud>().Field("bottomUI", &PackupUIController::bottomUI);
}

Routine PackupUIController::ShowUI(float /*delay*/) {
    BlockLayer::Show();
    bottomUI->SetActive(true);
    // The panel starts one slide's width left of its place, and the relative tween below brings it
    // back by the same amount, so the two distances must stay equal.
    bottomUI->SetAnchoredPosition(bottomUI->AnchoredPosition() - Vec2(HiddenSelectUI::kSlide, 0));
    co_await Wait(0.4f);

    PlayEffect(kSlideSound);
    co_await tween::AnchorX(bottomUI, HiddenSelectUI::kSlide, 0.4f).Relative().With(Ease::OutBack);
    BlockLayer::Remove();

    co_await DropInTopButtons();
    co_await Wait(0.1f);
    PackupPageManager::Instance->gameViewController.As<PackupGameViewController>()->StartGame();
}

}  // namespace pavolia
