/*
 * Sends a yes, from the popup itself or from the follow-up alert, through Rate(), which saves the
 * fact and then calls the platform's SDK. The other way out closes the popup and opens the alert,
 * where a no resets a count in UnlockManager instead.
 */
#include "ui/popups/rate_us_pop_up.h"

#include "core/unlock_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/type.h"
#include "platform/bridge/plugin_manager.h"
#include "ui/popups/confirm_pop_up_controller.h"

namespace pavolia {
namespace {

void Rate() {
    UnlockManager::instance().SaveRateused();
    PluginManager::Instance()->internalSDk().rateUs();
}

void AskFollowUp() {
    const auto alert = BasePopUp::Show<ConfirmPopUpController>("ReteUsSecondPopUp");
    alert->Show("Your suggestion and comments will be taken into consideration for our next app.", alert, [](bool yes) {
        if (yes) {
            Rate();
        } else {
            UnlockManager::instance().ResetLvCompleteCount();
        }
    });
}

}  // namespace

PAVOLIA_COMPONENT(RateUsPopUp);

void RateUsPopUp::Describe(Type<RateUsPopUp>& type) {
    type.Base<BasePopUp>()
        .Field("bg", &RateUsPopUp::bg)
        .Field("btnRateus", &RateUsPopUp::btnRateus)
        .Field("btnNotNow", &RateUsPopUp::btnNotNow)
        .Field("btnClose", &RateUsPopUp::btnClose)
        .Method("OnClickRateUs", &RateUsPopUp::OnClickRateUs)
        .Method("OnClickWhy", &RateUsPopUp::OnClickWhy);
}

void RateUsPopUp::OnClickRateUs() {
    if (IsEnabled()) Rate();
}

void RateUsPopUp::OnClickWhy() {
    // A second tap during the closing would add a second listener, and the follow-up question
    // would then be asked twice.
    if (IsClosing()) return;
    onCloseEvent.Add(this, [] { AskFollowUp(); });
    Close();
}

}  // namespace pavolia
