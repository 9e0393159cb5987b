/*
 * Ties the design popup to the cure level, whose view is both what the popup checks for and what
 * receives the bandage.
 */
#include "levels/design/bandage_popup_controller.h"

#include "engine/scene/type.h"
#include "levels/cure/cure_game_view_controller.h"
#include "tools/paint/render_texture_painter.h"

namespace pavolia {

PAVOLIA_COMPONENT(BandagePopupController);

// The painter and the material are inherited, but bound here under this popup's own field names.
void BandagePopupController::Describe(Type<BandagePopupController>& type) {
    type.Base<DesignPopup>()
        .Field("stickerContainer", &BandagePopupController::stickerContainer)
        .Field("bandagePaint", &BandagePopupController::painter)
        .Field("bandageMat", &BandagePopupController::backgroundMat);
}

void BandagePopupController::OnFirstFrame() {
    checkViewLoaded = CureGameViewController::Current();
    DesignPopup::OnFirstFrame();
}

// Runs whenever the popup closes, with a blank bandage too.
void BandagePopupController::HandBack(const Design& design) {
    CureGameViewController::Current()->RefreshBandageDisplay(design);
}

}  // namespace pavolia
