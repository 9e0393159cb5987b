// Loads and shows the game's ads over three networks, and reports every ad event to `PluginManager`. The loading and
// the networks' events are in ads_manager_loading.cpp.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/singleton.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/ads_loading_layer.h"
#include "platform/bridge/bridge_types.h"

namespace pavolia {

class AdsManager : public Singleton<AdsManager> {
public:
    enum class InterstitialAdType { Main, Video };
    friend EnumNames<InterstitialAdType> NamesOf(InterstitialAdType) {
        return {{"Main", InterstitialAdType::Main}, {"Video", InterstitialAdType::Video}};
    }

    /// The parts of the video network's id text, in their order.
    enum class VideoID { AppID, Reward, Intertitial };

    static void Describe(Type<AdsManager>& type);

    /// Whether an ad was ready and is shown. The banner is shown as soon as it has loaded, and always answers true.
    bool ShowAds(AdType type);
    /// Whether an interstitial is ready. If so the loading layer comes up, and the ad a moment later.
    bool ShowInterstitialWithLoading();
    void RemoveAd(AdType type);
    void RemoveAllAds();
    void SetBannerVisible(bool visiable);

    /// Starts the networks one after the other. Only the first call does anything.
    Routine PreloadAllAds();
    static Routine DelayCall(float dt, std::function<void()> callback);

    // The reports, which reach the hub in their order through the main thread's queue.
    static void OnAdsLoaded(AdType type);
    static void OnAdsLoadFailed(AdType type);
    static void OnAdsShow(AdType type);
    static void OnAdsClose(AdType type);
    static void OnAdsReward(const std::string& placementID, bool isComplete);

    // Both are silent unless the native side is in debug mode.
    static void DebugLog(const std::string& info);
    static void DebugToast(const std::string& info);

    AdsLoadingLayer::AdsLoadingStudio studio = AdsLoadingLayer::AdsLoadingStudio::Default;
    /// The network that is tried first.
    InterstitialAdType defaultInterstitialAdType = InterstitialAdType::Main;
    /// Marks every request to the main network as child-directed.
    bool forKids = false;
    bool crossPromoNetwork = true;
    /// While it is on, rewarded ads come from the video network alone.
    bool videoNetwork = false;
    /// Lets `ShowAds` try the other network when the default one has no interstitial.
    bool showInterstitialAsPossible = true;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    using MainAdList = std::deque<std::shared_ptr<MainAd>>;

    void InitMainAdsAndPreload();
    void HandleInitMainAdsCompleteAction();
    void PreLoadBannerAds();
    void PreloadMainInterintialAds();
    void PreloadMainRewardAds();
    void PreloadVideoAds();
    void PreloadCrosspromAds();
    void SetupDelegates();
    AdRequest NewRequest() const;
    /// Takes the ad out of `busyAds_`; null if it was not there.
    std::shared_ptr<MainAd> TakeBusy(const std::weak_ptr<MainAd>& ad);
    /// A handler that any thread may call. `work` runs later on the main thread, if this manager is still there.
    template <class Work>
    auto OnMainThread(Work work);

    bool ShowInterstitial(InterstitialAdType network);
    bool ShowRewarded();
    bool ShowCrossPromo();
    bool ShowOldest(MainAdList& ads, void (AdsManager::*reload)());
    void PlayVideoInterstitial(const std::string& placement);
    void ReloadVideoLater(const std::string& placement);
    std::optional<std::string> Placement(VideoID id) const;
    /// The placement, if the video network can play it now.
    std::optional<std::string> AvailablePlacement(VideoID id) const;

    bool _isPreloaded = false;
    bool _isNeedBannerShow = false;
    bool _isCrosspromAdsReady = false;
    std::shared_ptr<BannerView> _bannerView;
    // Loaded and not yet shown, oldest first.
    MainAdList _interstitials;
    MainAdList _mainRewardedAds;
    /// Full-screen ads that are loading or on screen: in neither list, but with events still to come.
    std::set<std::shared_ptr<MainAd>> busyAds_;
    std::map<VideoID, std::string> _videoPlacementDic;
};

}  // namespace pavolia
