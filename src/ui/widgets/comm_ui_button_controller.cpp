/*
 * Takes the player to the home page at once, but to the map page only after a yes to a
 * confirmation.
 */
#include "ui/widgets/comm_ui_button_controller.h"

#include "core/loading.h"
#include "engine/scene/type.h"
#include "ui/pages/page_names.h"
#include "ui/popups/confirm_pop_up_controller.h"

namespace pavolia {

PAVOLIA_COMPONENT(CommUIButtonController);

void CommUIButtonController::Describe(Type<CommUIButtonController>& type) {
    type.Method("OnClickHomeButton", &CommUIButtonController::OnClickHomeButton)
        .Method("OnClickMapButton", &CommUIButtonController::OnClickMapButton);
}

void CommUIButtonController::OnClickHomeButton() {
    Loading::Create(kHomePage, 1);
}

void CommUIButtonController::OnClickMapButton() {
    // A no changes nothing here. The callback captures nothing, so it does not use this
    // controller.
    ConfirmPopUpController::CreateAlert()->Show("", this, [](bool yes) {
        if (yes) Loading::Create(kMapPage, 0);
    });
}

}  // namespace pavolia
