/*
 * Brings in the tool bar without a delay and then has the game view point at the tool whose turn
 * it is. A tap on the bottle opens the potion popup, and the hook for the bar's return passes on
 * to the ointments.
 */
#include "levels/make_up/makeup_ui_controller.h"

#include "engine/scene/type.h"
#include "levels/make_up/magic_bottle_popup_controller.h"
#include "levels/make_up/makeup_game_view_controller.h"

namespace pavolia {

PAVOLIA_COMPONENT(MakeupUIController);

void MakeupUIController::Describe(Type<MakeupUIController>& type) {
    type.Base<ToolLevelHud>()
        .Field("ointmentIcons", &MakeupUIController::ointmentIcons)
        .Method("ShowMagicBottlePopup", &MakeupUIController::ShowMagicBottlePopup);
}

void MakeupUIController::OnCreate() {
    ToolLevelHud::OnCreate();
    ointmentIcons->SetActive(false);
}

Routine MakeupUIController::ShowUI(float) {
    co_await ToolLevelHud::ShowUI(0);
    // The popup can be opened while the bar is still coming in, and the hand would then point at a
    // tool behind it.
    if (!popupOpened_) MakeupGameViewController::Current()->PointAtCurrentTool();
}

void MakeupUIController::ShowMagicBottlePopup(Ref<SceneObject> btn) {
    // The exchange sets the flag and yields its old value, so a second tap ends here. Nothing in
    // this class resets it.
    if (std::exchange(popupOpened_, true)) return;
    HideHandTip();
    BasePopUp::Show<MagicBottlePopupController>("MagicBottlePopup", btn);
}

void MakeupUIController::OnFirstBarBack() {
    MakeupGameViewController::Current()->ShowOintmentToolDrag();
}

}  // namespace pavolia
