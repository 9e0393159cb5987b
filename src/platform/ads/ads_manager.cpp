/*
 * Picks a network for each request to show an ad, shows what is ready and arranges for a
 * replacement. Ads of the main network wait in queues, and `ShowOldest` moves one to `busyAds_` as
 * it is shown; the video network is asked by placement name whether it has something to play.
 * Calls that show an ad answer at once and do not wait for a load. The `OnAds...` reports go the
 * other way, from any thread through the main thread's queue to `PluginManager`.
 */
#include "platform/ads/ads_manager.h"

#include "engine/scene/type.h"
#include "engine/system/global.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"
#include "platform/bridge/plugin_manager.h"

namespace pavolia {
namespace {

using enum AdType;

constexpr float kReloadDelay = 1;
constexpr float kLoadingLayerDelay = 2;

// The hub is looked up when the posted task runs, not on the calling thread. The value travels as
// a copy, so the caller need not outlive the report.
template <class Value>
void Report(void (PluginManager::*report)(Value), Value value) {
    MainThread::Post([report, value] { std::invoke(report, *PluginManager::Instance(), value); });
}

}  // namespace

PAVOLIA_COMPONENT(AdsManager);

void AdsManager::Describe(Type<AdsManager>& type) {
    type.Field("studio", &AdsManager::studio)
        .Field("defaultInterstitialAdType", &AdsManager::defaultInterstitialAdType)
        .Field("forKids", &AdsManager::forKids)
        .Field("crossPromoNetwork", &AdsManager::crossPromoNetwork)
        .Field("videoNetwork", &AdsManager::videoNetwork);
}

void AdsManager::OnCreate() {
    if (!BecomeInstance()) return;
    // With the video network off, `AvailablePlacement` finds nothing, so Video would be a useless
    // first choice.
    if (!videoNetwork) defaultInterstitialAdType = InterstitialAdType::Main;
}

void AdsManager::OnFirstFrame() {
    StartRoutine(PreloadAllAds());
}

bool AdsManager::ShowAds(AdType type) {
    DebugLog("AdsManager---> ShowAds: " + ToString(type));
    switch (type) {
        case AdTypeBannerAds:
            // Remembers the wish even when there is no banner yet, as `SetBannerVisible` does
            // nothing without one.
            _isNeedBannerShow = true;
            SetBannerVisible(true);
            return true;
        case AdTypeInterstitialAds: {
            using enum InterstitialAdType;
            const InterstitialAdType other = defaultInterstitialAdType == Main ? Video : Main;
            // With Video as the default and no video ready, Main is tried, but only if
            // `showInterstitialAsPossible` is on.
            return ShowInterstitial(defaultInterstitialAdType) ||
                   (showInterstitialAsPossible && ShowInterstitial(other));
        }
        case AdTypeRewardedAds:
            return ShowRewarded();
        case AdTypeCrosspromoAds:
            return ShowCrossPromo();
        default:
            return false;
    }
}

bool AdsManager::ShowInterstitialWithLoading() {
    const auto video = AvailablePlacement(VideoID::Intertitial);
    const bool hasMain = !_interstitials.empty();
    if (!video && !hasMain) return false;

    // Video is used if it is the default or if the main network has nothing. This fallback does
    // not depend on `showInterstitialAsPossible`.
    const bool useVideo = video && (defaultInterstitialAdType == InterstitialAdType::Video || !hasMain);
    // The network is chosen now, but a main ad is taken from its queue only when the step runs. If
    // the queue has been emptied by then, no ad follows the cover.
    const auto step = [self = Ref<AdsManager>(this), useVideo, video] {
        if (useVideo) {
            self->PlayVideoInterstitial(*video);
        } else {
            self->ShowInterstitial(InterstitialAdType::Main);
        }
    };
    // Also false when the layer cannot be created; the ad is then not shown at all.
    return AdsLoadingLayer::ShowAdsBlock(step, kLoadingLayerDelay, studio);
}

bool AdsManager::ShowInterstitial(InterstitialAdType network) {
    if (network == InterstitialAdType::Main) return ShowOldest(_interstitials, &AdsManager::PreloadMainInterintialAds);

    const auto placement = AvailablePlacement(VideoID::Intertitial);
    if (placement) PlayVideoInterstitial(*placement);
    return placement.has_value();
}

bool AdsManager::ShowRewarded() {
    // The two sources do not stand in for each other: with the video network on, a missing video
    // means false even if main rewarded ads are queued.
    if (!videoNetwork) return ShowOldest(_mainRewardedAds, &AdsManager::PreloadMainRewardAds);

    const auto placement = AvailablePlacement(VideoID::Reward);
    if (!placement) return false;
    const VideoAdsNetwork::PlayOptions options{
        {"alertText", "You will lose the reward if you didn't watch the full video."},
        {"closeText", "Stop"},
        {"continueText", "Continue"},
    };
    Global<AdNetworks>().video->PlayAd(*placement, options);
    return true;
}

bool AdsManager::ShowCrossPromo() {
    // Clears the flag as it reads it, so one ready ad is shown for one call and the next call
    // fails until the flag is set again.
    if (!std::exchange(_isCrosspromAdsReady, false)) return false;
    Global<AdNetworks>().crossPromo->ShowInterstitial(CrossPromoNetwork::kDefaultLocation);
    return true;
}

// `reload` is the preload method that belongs to the same list; it runs one second after the ad is
// shown.
bool AdsManager::ShowOldest(MainAdList& ads, void (AdsManager::*reload)()) {
    if (ads.empty()) return false;
    const auto ad = ads.front();
    ads.pop_front();
    // Goes in before `Show`, since the ad's events may come at any time from then on and look for
    // it here. The set also keeps the ad alive once it has left the queue.
    busyAds_.insert(ad);
    ad->Show();
    StartRoutine(DelayCall(kReloadDelay, std::bind_front(reload, this)));
    return true;
}

void AdsManager::PlayVideoInterstitial(const std::string& placement) {
    Global<AdNetworks>().video->PlayAd(placement, {});
    ReloadVideoLater(placement);
}

void AdsManager::ReloadVideoLater(const std::string& placement) {
    // The name is copied into the callback, which runs after the caller's string may be gone.
    StartRoutine(DelayCall(kReloadDelay, [placement] { Global<AdNetworks>().video->LoadAd(placement); }));
}

std::optional<std::string> AdsManager::Placement(VideoID id) const {
    const auto found = _videoPlacementDic.find(id);
    return found == _videoPlacementDic.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> AdsManager::AvailablePlacement(VideoID id) const {
    const auto placement = Placement(id);
    // The order matters: the network is touched only when it is switched on and the placement is
    // known.
    const bool available = videoNetwork && placement && Global<AdNetworks>().video->IsAdvertAvailable(*placement);
    return available ? placement : std::nullopt;
}

// Affects ads that are waiting, and the banner. A full-screen ad in `busyAds_` is loading or on
// screen and is left to run its course.
void AdsManager::RemoveAd(AdType type) {
    if (type == AdTypeBannerAds && _bannerView) {
        // The member is emptied first, so `SetBannerVisible` has no destroyed banner to act on.
        std::exchange(_bannerView, nullptr)->Destroy();
    } else if (type == AdTypeInterstitialAds) {
        for (const auto& ad : std::exchange(_interstitials, {})) ad->Destroy();
    } else if (type == AdTypeRewardedAds && !videoNetwork) {
        _mainRewardedAds.clear();
    }
}

void AdsManager::RemoveAllAds() {
    RemoveAd(AdTypeInterstitialAds);
    RemoveAd(AdTypeBannerAds);
    // Cleared directly, because `RemoveAd` passes over rewarded ads while the video network is on.
    _mainRewardedAds.clear();
}

void AdsManager::SetBannerVisible(bool visiable) {
    if (!_bannerView) return;
    if (visiable) {
        _bannerView->Show();
    } else {
        _bannerView->Hide();
    }
}

// The routine does nothing until it is given to `StartRoutine`.
Routine AdsManager::DelayCall(float dt, std::function<void()> callback) {
    return AdsLoadingLayer::DelayCallBack(dt, std::move(callback));
}

void AdsManager::OnAdsLoaded(AdType type) {
    Report(&PluginManager::OnAdsLoaded, type);
}

void AdsManager::OnAdsLoadFailed(AdType type) {
    Report(&PluginManager::OnAdsFailed, type);
}

void AdsManager::OnAdsShow(AdType type) {
    Report(&PluginManager::OnAdsExpanded, type);
}

void AdsManager::OnAdsClose(AdType type) {
    Report(&PluginManager::OnAdsCollapsed, type);
}

// Reports an unfinished video too, with false, so the hub must look at the value before it grants
// anything. The placement is not passed on.
void AdsManager::OnAdsReward(const std::string& /*placementID*/, bool isComplete) {
    Report(&PluginManager::OnRewarded, isComplete);
}

void AdsManager::DebugLog(const std::string& info) {
    if (PluginManager::Instance()->adsPlugin().getDebugMode()) LogInfo("{}", info);
}

void AdsManager::DebugToast(const std::string& info) {
    const auto hub = PluginManager::Instance();
    if (hub->adsPlugin().getDebugMode()) hub->internalSDk().makeToast(info);
}

}  // namespace pavolia
