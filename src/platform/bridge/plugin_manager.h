// The hub between the game and the native SDK: it owns the facades, receives the native side's messages, keeps track
// of the ads on screen, and raises the ad, share and picture-save events.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "platform/bridge/facades.h"
#include "platform/bridge/native_messages.h"

namespace pavolia {

class PluginManager : public Singleton<PluginManager>,
                      public IShareInterface,
                      public IPermissionInterface,
                      public IRateToolInterface {
public:
    enum class RequestRewardAdStatus {
        RequestRewardAdStatusNode,
        RequestRewardAdStatusRewarding,
        RequestRewardAdStatusCrossing,  ///< An interstitial stands in for a rewarded ad that was not ready.
        RequestRewardAdStatusFailed,
    };

    static void Describe(Type<PluginManager>& type);

    static bool netAvailable();
    static bool isWifi();

    // Each facade is made on first use, and tells the native side where to send its answers.
    AdsManagerScript& adsPlugin();
    InternalSDKManagerScript& internalSDk();
    NewsBlastScript& newsBlast();
    RateToolScript& rateTool();
    ShareControllerScript& sharePlugin();
    RuntimePermissionScript& permissiom();
    AnalyticsSDKScript& analyticsPlugin() { return m_analyticsPlugin; }
    MoreGameManagerScript& moreGame() { return m_moreGamePage; }

    void QuitGame();
    /// Sets the one callback that is told whether a permission was granted, in place of the last.
    void SetPermissionAction(Ref<Tracked> owner, std::function<void(bool granted)> action);
    /// Asks for the storage permission; the permission action gets the answer.
    void RequestPermission();
    void RateUs();
    bool HasRated();
    bool ShowRewardAdOrShowCrossIfRewardNotReady();
    void RemoveAllAds();
    bool CheckAdIsShowed(AdType type) const;
    bool CheckScreenAdIsShowed() const;
    bool newsblastIsShow() const { return m_newsblastIsShow; }
    bool isShowRate() const { return m_isShowRate; }

    // The reports of the ads manager.
    void OnAdsLoaded(AdType adType);
    void OnAdsFailed(AdType adType);
    void OnAdsExpanded(AdType adType);
    void OnAdsCollapsed(AdType adType);
    void OnRewarded(bool complete);
    void OnAdsClicked(AdType) {}

    // The messages of the native side.
    void OnShareSuccessed(const std::string&) override { OnShareDidSuccessed.Raise(); }
    void OnShareFailed(const std::string&) override { OnShareDidFailed.Raise(); }
    void OnSaveImageSuccessed(const std::string&) override { OnImageSaveSuccessed.Raise(); }
    void OnSaveImageFailed(const std::string&) override { OnImageSaveFailed.Raise(); }
    void onPermissionGranted(const std::string&) override { OnPermissionAction.Raise(true); }
    void onPermissionDenied(const std::string&) override { OnPermissionAction.Raise(false); }
    void willShowStoreProductViewController(const std::string&) override { m_isShowRate = true; }
    void dismissedStoreProductViewController(const std::string&) override { m_isShowRate = false; }
    void NBViewDidShow(const std::string&) { m_newsblastIsShow = true; }
    void NBViewDidNotShow(const std::string&) { m_newsblastIsShow = false; }
    void NBViewDidClickCancel(const std::string&) { m_newsblastIsShow = false; }
    void viewDidClickOK(const std::string&) { m_newsblastIsShow = false; }

    /// The build index of the first scene that may show the banner.
    int showBannerSceneIdx = 1;

    Event<AdType> OnAdsLoadedHandler;
    Event<AdType> OnAdsFailedHandler;
    Event<AdType> OnAdsShowHandler;
    Event<AdType> OnAdsRemoveHandler;
    /// The kind of reward, its amount, and whether the ad was watched to the end.
    Event<std::string, int, bool> OnAdsRewardHandler;
    Event<> OnImageSaveSuccessed;
    Event<> OnImageSaveFailed;
    Event<> OnShareDidSuccessed;
    Event<> OnShareDidFailed;

protected:
    void OnCreate() override;

private:
    template <class Facade>
    Facade& Registered(std::optional<Facade>& facade, void (Facade::*registerReceiver)(const std::string&));
    Routine CheckIfBannerCanShow();
    void notifyQuorelIsReady();

    std::optional<AdsManagerScript> m_adsPlugin;
    std::optional<InternalSDKManagerScript> m_internalSDk;
    std::optional<NewsBlastScript> m_newsBlast;
    std::optional<RateToolScript> m_rateTool;
    std::optional<ShareControllerScript> m_sharePlugin;
    std::optional<RuntimePermissionScript> m_permissiom;
    AnalyticsSDKScript m_analyticsPlugin;
    MoreGameManagerScript m_moreGamePage;

    Event<bool> OnPermissionAction;
    bool m_newsblastIsShow = false;
    bool m_isShowRate = false;
    std::map<AdType, bool> m_adsShowedKV;
    /// The master volume from before the first of the full-screen ads that are up.
    float m_Vol = 0;
    RequestRewardAdStatus _requestingRewardAdStatus = RequestRewardAdStatus::RequestRewardAdStatusNode;
};

}  // namespace pavolia
