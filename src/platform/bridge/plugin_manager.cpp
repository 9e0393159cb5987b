/*
 * Native answers and ad reports arrive here and leave as events for the game. Most facades are
 * created through `Registered`, which passes on this object's name as the address for the answers.
 * The ad reports keep a map of what is on screen, and from it follow the mute and the return of
 * the volume around full-screen ads. When an interstitial replaces a rewarded ad,
 * `_requestingRewardAdStatus` remembers it until `OnAdsCollapsed` pays the reward or `OnAdsFailed`
 * calls it off.
 */
#include "platform/bridge/plugin_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/reachability.h"
#include "platform/bridge/android_helper.h"

namespace pavolia {
namespace {

using enum AdType;
using enum PluginManager::RequestRewardAdStatus;

constexpr int kStorageRequestCode = 100;
constexpr float kBannerPollSeconds = 1.5f;
constexpr int kRewardAmount = 1;

}  // namespace

PAVOLIA_COMPONENT(PluginManager);

// By-name messages find their method through these strings, so each must be spelled as the native
// side sends it.
void PluginManager::Describe(Type<PluginManager>& type) {
    type.Field("showBannerSceneIdx", &PluginManager::showBannerSceneIdx)
        .Method("OnShareSuccessed", &PluginManager::OnShareSuccessed)
        .Method("OnShareFailed", &PluginManager::OnShareFailed)
        .Method("OnSaveImageSuccessed", &PluginManager::OnSaveImageSuccessed)
        .Method("OnSaveImageFailed", &PluginManager::OnSaveImageFailed)
        .Method("onPermissionGranted", &PluginManager::onPermissionGranted)
        .Method("onPermissionDenied", &PluginManager::onPermissionDenied)
        .Method("willShowStoreProductViewController", &PluginManager::willShowStoreProductViewController)
        .Method("dismissedStoreProductViewController", &PluginManager::dismissedStoreProductViewController)
        .Method("NBViewDidShow", &PluginManager::NBViewDidShow)
        .Method("NBViewDidNotShow", &PluginManager::NBViewDidNotShow)
        .Method("NBViewDidClickCancel", &PluginManager::NBViewDidClickCancel)
        .Method("viewDidClickOK", &PluginManager::viewDidClickOK);
}

bool PluginManager::netAvailable() {
    return CurrentReachability() != Reachability::NotReachable;
}

bool PluginManager::isWifi() {
    return CurrentReachability() == Reachability::LocalNetwork;
}

void PluginManager::OnCreate() {
    if (!BecomeInstance()) return;
    StartRoutine(CheckIfBannerCanShow());
    notifyQuorelIsReady();
}

// With the default index of 1, scene 0 keeps this waiting in steps of 1.5 seconds, and scene 1 or
// a later one ends the loop. The banner is asked for once.
Routine PluginManager::CheckIfBannerCanShow() {
    while (Scenes::ActiveIndex() < showBannerSceneIdx) co_await Wait(kBannerPollSeconds);
    adsPlugin().ShowAd(AdTypeBannerAds);
}

void PluginManager::notifyQuorelIsReady() {
    try {
        // Called for its side effect: the native side gets the receiver's name before it hears
        // `quorelIsReady`.
        adsPlugin();
        AndroidHelper::getLaunchActivity()->Call("quorelIsReady");
    } catch (const JavaError& error) {
        // Only on a phone is there anyone to tell.
        const LogLevel level = Application::Platform() == Platform::Phone ? LogLevel::Error : LogLevel::Info;
        WriteLog(level, std::string("Something is wrong while atempt to notify quorel is ready ") + error.what());
    }
}

template <class Facade>
Facade& PluginManager::Registered(std::optional<Facade>& facade, void (Facade::*registerReceiver)(const std::string&)) {
    // Registration happens only when the facade is created, so a later change of the object's name
    // is not passed on.
    if (!facade) (facade.emplace().*registerReceiver)(Object()->name);
    return *facade;
}

AdsManagerScript& PluginManager::adsPlugin() {
    return Registered(m_adsPlugin, &AdsManagerScript::SetSceneObjectName);
}

InternalSDKManagerScript& PluginManager::internalSDk() {
    return Registered(m_internalSDk, &InternalSDKManagerScript::setSceneObjectNameForInternal);
}

NewsBlastScript& PluginManager::newsBlast() {
    return Registered(m_newsBlast, &NewsBlastScript::SetSceneObjectNameForNB);
}

RateToolScript& PluginManager::rateTool() {
    return Registered(m_rateTool, &RateToolScript::SetSceneObjectNameForRT);
}

ShareControllerScript& PluginManager::sharePlugin() {
    return Registered(m_sharePlugin, &ShareControllerScript::SetSceneObjectNameForShare);
}

RuntimePermissionScript& PluginManager::permissiom() {
    return Registered(m_permissiom, &RuntimePermissionScript::setSceneObjectName);
}

void PluginManager::QuitGame() {
    if (Application::Platform() == Platform::Phone) {
        AndroidHelper::getObj()->Call("quitGame");
    } else {
        Application::Quit();
    }
}

void PluginManager::RequestPermission() {
    permissiom().requestRuntimePermissions(kStorageRequestCode, PERMISSION::kWriteExternalStorage);
}

// An empty action just removes the previous one.
void PluginManager::SetPermissionAction(Ref<Tracked> owner, std::function<void(bool)> action) {
    OnPermissionAction.Clear();
    if (action) OnPermissionAction.Add(owner, std::move(action));
}

void PluginManager::RateUs() {
    internalSDk().rateUs();
}

bool PluginManager::HasRated() {
    return rateTool().HasRated();
}

// Tries a rewarded ad, then an interstitial, then settles for an alert. True means that an ad was
// accepted for showing, not that a reward is earned; that comes through `OnAdsRewardHandler`.
bool PluginManager::ShowRewardAdOrShowCrossIfRewardNotReady() {
    if (adsPlugin().ShowAd(AdTypeRewardedAds)) return true;
    if (adsPlugin().ShowInterstitialWithLoading()) {
        _requestingRewardAdStatus = RequestRewardAdStatusCrossing;
        return true;
    }
    internalSDk().popAlertDialog("The video clip is not avaliable now. Please try it later! ");
    return false;
}

void PluginManager::RemoveAllAds() {
    adsPlugin().RemoveAd(AdTypeBannerAds);
}

bool PluginManager::CheckAdIsShowed(AdType type) const {
    // A kind that was never reported has no entry and counts as not shown; `at` alone would throw
    // for it.
    return m_adsShowedKV.contains(type) && m_adsShowedKV.at(type);
}

bool PluginManager::CheckScreenAdIsShowed() const {
    return std::ranges::any_of(m_adsShowedKV, [](const auto& ad) { return IsFullScreen(ad.first) && ad.second; });
}

void PluginManager::OnAdsLoaded(AdType adType) {
    OnAdsLoadedHandler.Raise(adType);
}

void PluginManager::OnAdsFailed(AdType adType) {
    if (adType == AdTypeInterstitialAds && _requestingRewardAdStatus == RequestRewardAdStatusCrossing) {
        _requestingRewardAdStatus = RequestRewardAdStatusFailed;
    }
    OnAdsFailedHandler.Raise(adType);
}

void PluginManager::OnAdsExpanded(AdType adType) {
    LogInfo("---OnAdsExpanded: {}", ToString(adType));
    if (IsFullScreen(adType)) {
        // Asked before the map is updated, so only the first of several overlapping ads saves the
        // volume. With a volume of 0.8, a second ad would otherwise save the 0 set for the first,
        // and the 0.8 would be lost.
        if (!CheckScreenAdIsShowed()) m_Vol = AudioListener::Volume();
        AudioListener::SetVolume(0);
    }
    // Recorded before the event, so a handler that calls `CheckAdIsShowed` sees the new state.
    m_adsShowedKV[adType] = true;
    OnAdsShowHandler.Raise(adType);
}

void PluginManager::OnAdsCollapsed(AdType adType) {
    LogInfo("---OnAdsCollapsed: {}", ToString(adType));
    // The volume comes back only on the step from covered to uncovered, so the state is read on
    // both sides of the change. A closing banner, or an ad that never expanded, leaves the volume
    // alone; `m_Vol` starts at 0, and restoring it unsaved would mute the game.
    const bool wasCovered = CheckScreenAdIsShowed();
    m_adsShowedKV[adType] = false;

    const bool stoodIn = adType == AdTypeInterstitialAds && _requestingRewardAdStatus == RequestRewardAdStatusCrossing;
    if (stoodIn && OnAdsRewardHandler.HasHandlers()) {
        // Closing the interstitial is what counts as watching it, so the last argument is true.
        OnAdsRewardHandler.Raise("RewardCross", kRewardAmount, true);
        _requestingRewardAdStatus = RequestRewardAdStatusNode;
    }
    if (wasCovered && !CheckScreenAdIsShowed()) AudioListener::SetVolume(m_Vol);
    OnAdsRemoveHandler.Raise(adType);
}

void PluginManager::OnRewarded(bool complete) {
    OnAdsRewardHandler.Raise("Reward", kRewardAmount, complete);
}

}  // namespace pavolia
