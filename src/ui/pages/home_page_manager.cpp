/*
 * Keeps Play hidden and disabled until a timed entrance has brought in the side buttons, then
 * enables it and leaves it pulsing. The entrance starts when the loading overlay is gone, through
 * OnLoadingRemoved. Tick turns the back key into a quit question, and the click handlers start the
 * story, ask before a progress reset, or open the rate-us popup or the privacy page.
 * Loading::current holds back both Tick and the Play handler while a page change is under way.
 */
#include "ui/pages/home_page_manager.h"

#include "core/audio_manager.h"
#include "core/loading.h"
#include "core/unlock_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "engine/tween/tween.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/plugin_manager.h"
#include "ui/pages/page_names.h"
#include "ui/popups/confirm_pop_up_controller.h"
#include "ui/popups/rate_us_pop_up.h"
#include "ui/widgets/ui_effect.h"

namespace pavolia {

PAVOLIA_COMPONENT(HomePageManager);

void HomePageManager::Describe(Type<HomePageManager>& type) {
    type.Base<GamePageManager>()
        .Field("btnPlay", &HomePageManager::btnPlay)
        .Field("btnPrivacy", &HomePageManager::btnPrivacy)
        .Field("btnReset", &HomePageManager::btnReset)
        .Field("btnRateUs", &HomePageManager::btnRateUs)
        .Field("btnMore", &HomePageManager::btnMore)
        .Field("androidPrivacyUrl", &HomePageManager::androidPrivacyUrl)
        .Method("OnClickPlay", &HomePageManager::OnClickPlay)
        .Method("OnClickReset", &HomePageManager::OnClickReset)
        .Method("OnClickRateus", &HomePageManager::OnClickRateus)
        .Method("OnClickPrivacy", &HomePageManager::OnClickPrivacy);
}

void HomePageManager::Init() {
    // Scale 0 hides Play without deactivating it. The Button stays disabled until Intro has grown
    // it to full size, so a tap cannot start the story early.
    btnPlay->Object()->SetLocalScale(0);
    btnPlay->GetComponent<Button>()->SetEnabled(false);
}

Routine HomePageManager::Intro() {
    co_await Wait(1);
    // The call does not hold up the routine: with its own delay of 1 s the sound comes about 2 s
    // into the intro.
    PlayEffect("Sounds/Home/logo", /*delay=*/1);
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await Wait(3);
    const std::array sideButtons{btnPrivacy, btnReset, btnRateUs, btnMore};
    for (const Ref<RawImage>& button : sideButtons) button->GetComponent<UIEffect>()->show();
    co_await Wait(1.5f);
    // Awaited, so that Play is enabled at full size: about 6 s after the start, from waits of 1, 3
    // and 1.5 s and 0.5 s of growing.
    co_await tween::Scale(btnPlay->Object(), 1, 0.5f).With(Ease::OutBack);
    btnPlay->GetComponent<Button>()->SetEnabled(true);
    // Not awaited, as it has no end. It must follow the growing tween, since both drive the same
    // scale.
    tween::Scale(btnPlay->Object(), 1.1f, 0.8f).With(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

void HomePageManager::Tick() {
    // The instance check keeps a second back press from putting another question over the one that
    // is open.
    if (Loading::current || !Input::BackPressed() || ConfirmPopUpController::instance) return;
    const auto alert = ConfirmPopUpController::CreateAlert();
    alert->Illustrate("UI/pop_quit");
    alert->Show("Are you sure you want to quit this game?", this, [](bool yes) {
        if (yes) PluginManager::Instance()->QuitGame();
    });
}

void HomePageManager::OnClickPlay() {
    // While a loading is current, a further tap plays nothing, creates no second overlay and asks
    // for no second ad.
    if (Loading::current) return;
    PlayEffect("Sounds/Home/play");
    btnPlay->Object()->GetComponentInChildren<ParticleSystem>()->Play();
    Loading::Create(kStoryPage, 1.2f);
    AdsManager::Instance()->ShowAds(AdType::AdTypeCrosspromoAds);
}

void HomePageManager::OnClickReset() {
    const auto alert = ConfirmPopUpController::CreateAlert();
    alert->txtInfo->fontSize += 5;
    alert->Illustrate("UI/pop_question");
    alert->Show("Reset all progress?", this, [](bool yes) {
        if (yes) UnlockManager::instance().ResetMapLevel();
    });
}

void HomePageManager::OnClickRateus() {
    BasePopUp::Show<RateUsPopUp>(kRateUsPopUp);
}

void HomePageManager::OnClickPrivacy() {
    Application::OpenUrl(androidPrivacyUrl);
}

}  // namespace pavolia
