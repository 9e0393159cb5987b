/*
 * Ties the design popup to the make-food level, whose view is both what the popup checks for and
 * what receives the finished menu.
 */
#include "levels/design/make_menu_popup_controller.h"

#include "engine/scene/type.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "tools/paint/render_texture_painter.h"

namespace pavolia {

PAVOLIA_COMPONENT(MakeMenuPopupController);

void MakeMenuPopupController::Describe(Type<MakeMenuPopupController>& type) {
    type.Base<DesignPopup>()
        .Field("menuContainer", &MakeMenuPopupController::menuContainer)
        .Field("menuPaint", &MakeMenuPopupController::painter)
        .Field("bgMat", &MakeMenuPopupController::backgroundMat);
}

void MakeMenuPopupController::OnFirstFrame() {
    // Looked up in the card instead of being bound in Describe. Showing a panel, adding a sticker
    // and handing the design over all rely on it.
    stickerContainer = menuContainer->FindChild("Stickers");
    checkViewLoaded = MakeFoodGameViewController::Current();
    DesignPopup::OnFirstFrame();
}

void MakeMenuPopupController::HandBack(const Design& design) {
    MakeFoodGameViewController::Current()->RefreshMenuDisplay(design);
}

}  // namespace pavolia
