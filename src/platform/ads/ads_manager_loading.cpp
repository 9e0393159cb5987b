// How `AdsManager` starts its networks, loads their ads and answers their events.
#include <ranges>

#include "engine/system/global.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/plugin_manager.h"

namespace pavolia {
namespace {

using enum AdType;

// The networks start one by one, so that the launch does not stutter.
constexpr float kWaitBeforeMainNetwork = 0.2f;
// This wait runs from the call that starts the main network, not from the moment the network is
// ready. Its ads are requested later, by the completion event.
constexpr float kWaitAfterMainNetwork = 0.5f;
// Applies only when the cross-promotion network is wanted. The waits before the video network then
// add up to 0.2 + 0.5 + 2 = 2.7, otherwise to 0.7.
constexpr float kWaitAfterCrossPromoNetwork = 2;

AdsManagerScript& AdsPlugin() {
    return PluginManager::Instance()->adsPlugin();
}

/// The comma-separated parts of an id text, untrimmed. There is always at least one.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> parts;
    // Empty parts are kept, so positions stay meaningful: "a,,b" gives "a", "" and "b", and "a,"
    // gives "a" and "".
    for (const auto part : std::views::split(text, ',')) parts.emplace_back(part.begin(), part.end());
    // Splitting an empty text yields no parts at all. The empty one added here lets callers use
    // `front()` without a test.
    if (parts.empty()) parts.emplace_back();
    return parts;
}

void Trace(const std::string& line) {
    AdsManager::DebugLog("AdsManager--->" + line);
}

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Wraps an event handler so that it can be called from a network's own thread. The result only
// posts to the main thread, where `work` runs later, so it returns nothing and cannot answer the
// network. Handlers that need an answer, such as `shouldDisplayInterstitial`, must give it
// themselves.
template <class Work>
auto AdsManager::OnMainThread(Work work) {
    // The other thread copies nothing of the game's but this pointer.
    const auto task = std::make_shared<std::pair<Ref<AdsManager>, Work>>(this, std::move(work));
    return [task](auto... args) {
        // The arguments are captured by value, because a string passed by reference may be gone by
        // the time the task runs.
        MainThread::Post([task, args...] {
            const auto& [manager, run] = *task;
            // The manager is tested here, on the main thread and right before the call. Many
            // handlers capture a plain `this`, so they must not run once the reference is empty;
            // the event is then dropped.
            if (manager) run(args...);
        });
    };
}

Routine AdsManager::PreloadAllAds() {
    // The flag is set before the first wait, so a second call ends at once even while the first is
    // still waiting between networks.
    if (std::exchange(_isPreloaded, true)) co_return;

    co_await Wait(kWaitBeforeMainNetwork);
    InitMainAdsAndPreload();
    co_await Wait(kWaitAfterMainNetwork);

    if (crossPromoNetwork) {
        PreloadCrosspromAds();
        co_await Wait(kWaitAfterCrossPromoNetwork);
    } else {
        DebugToast("The cross-promotion network was not requested");
    }

    if (videoNetwork) {
        PreloadVideoAds();
    } else {
        DebugToast("The video network is off");
    }
}

// Does nothing without a main network, so no main ads are requested either. Otherwise the ads wait
// for the completion event, and `HandleInitMainAdsCompleteAction` can rely on the network being
// there.
void AdsManager::InitMainAdsAndPreload() {
    const auto network = Global<AdNetworks>().main;
    if (!network) return;
    network->SetPauseAppBehindFullScreenAds(true);

    AdRequestConfiguration configuration;
    // The test device is asked for only in debug mode. An empty id leaves the configuration at its
    // defaults.
    const std::string testDevice = AdsPlugin().getDebugMode() ? AdsPlugin().getTestDeviceId() : "";
    if (!testDevice.empty()) {
        Trace("testDeviceId: " + testDevice);
        configuration.testDeviceIds = {testDevice};
        DebugToast("Test ads are on");
    }
    // The configuration goes in before `Initialize`, so that it is in place when the completion
    // event starts the first loads.
    network->SetRequestConfiguration(configuration);
    network->Initialize(OnMainThread([this] { HandleInitMainAdsCompleteAction(); }));
}

void AdsManager::HandleInitMainAdsCompleteAction() {
    PreLoadBannerAds();
    PreloadMainInterintialAds();
    // Rewarded ads come from one network at a time: the main one supplies them only when the video
    // network is off.
    if (!videoNetwork) PreloadMainRewardAds();
}

// Each load asks for a new request. With `forKids` off it is a default one; with it on, the
// request is marked as child-directed and limited to G-rated ads.
AdRequest AdsManager::NewRequest() const {
    if (!forKids) return {};
    return {.childDirected = true,
            .extras = {{"tag_for_under_age_of_consent", "true"}, {"max_ad_content_rating", "G"}}};
}

// Takes the whole id text as one unit id, while the interstitial id text is split at its commas.
// The view is kept in `_bannerView`, and its handlers are set before `Load` so that no event is
// missed.
void AdsManager::PreLoadBannerAds() {
    const std::string unitId = AdsPlugin().GetAdId(AdTypeBannerAds);
    if (unitId.empty()) return;
    DebugToast("BannerID:" + unitId);
    Trace("PreLoadBannerAds: " + unitId);

    _bannerView =
        Global<AdNetworks>().main->CreateBanner(unitId, BannerView::Size::Smart, BannerView::Position::Bottom);
    MainAd::Events& on = _bannerView->events;
    on.loaded = OnMainThread([this] {
        Trace("BannerView loaded! ");
        // `_isNeedBannerShow` is read when the load ends, so a change of mind during the load
        // still counts.
        SetBannerVisible(_isNeedBannerShow);
        DebugLog(_isNeedBannerShow ? "---OnAdLoaded ShowBanner" : "---OnAdLoaded HideBanner");
        OnAdsLoaded(AdTypeBannerAds);
        DebugToast("Banner广告加载成功！");
    });
    on.failedToLoad = OnMainThread([](const std::string& message) {
        Trace("BannerView Failed to load: " + message);
        OnAdsLoadFailed(AdTypeBannerAds);
        DebugToast("Banner广告加载失败：" + message);
    });
    on.closed = OnMainThread([] {
        Trace("BannerView closed");
        OnAdsClose(AdTypeBannerAds);
    });
    on.opening = OnMainThread([] { Trace("BannerView opening"); });
    on.leavingApplication = OnMainThread([] { Trace("BannerView LeavingApplication"); });
    _bannerView->Load(NewRequest());
}

void AdsManager::PreloadMainInterintialAds() {
    const std::string ids = AdsPlugin().GetAdId(AdTypeInterstitialAds);
    Trace("Interstitial ids: " + ids);
    // One id text serves two kinds of ad: from "a,b" the interstitial takes "a", and
    // `PreloadMainRewardAds` takes "b".
    const std::string unitId = SplitIds(ids).front();
    if (unitId.empty()) {
        DebugToast("The interstitial id is empty");
        return;
    }
    DebugToast("InterstitialID:" + unitId);
    Trace("PreloadInterintialAds: " + unitId);

    const auto created = Global<AdNetworks>().main->CreateInterstitial(unitId);
    // The handlers are stored inside the ad itself, so a shared pointer in them would keep the ad
    // alive for good. They hold a weak one, and `busyAds_` owns the ad while it loads.
    const std::weak_ptr<MainAd> ad = created;
    MainAd::Events& on = created->events;
    on.loaded = OnMainThread([this, ad] {
        Trace("Interstitial loaded!!! ");
        // Ownership moves from `busyAds_` to the list of loaded interstitials. An ad that is no
        // longer busy is not added.
        if (const auto loaded = TakeBusy(ad)) _interstitials.push_back(loaded);
        OnAdsLoaded(AdTypeInterstitialAds);
        DebugToast("The interstitial has loaded");
    });
    on.failedToLoad = OnMainThread([this, ad](const std::string& message) {
        Trace("Interstitial failed loaded!!! " + message);
        OnAdsLoadFailed(AdTypeInterstitialAds);
        DebugToast("The interstitial failed to load: " + message);
        if (const auto failed = TakeBusy(ad)) failed->Destroy();
    });
    on.opening = OnMainThread([] {
        Trace("Interstitial AdOpening");
        OnAdsShow(AdTypeInterstitialAds);
    });
    on.closed = OnMainThread([this, ad] {
        Trace("Interstitial Closed");
        OnAdsClose(AdTypeInterstitialAds);
        // The ad is destroyed only if it is in `busyAds_` at this moment. Loading took it out, so
        // whoever shows it has to put it back first.
        if (const auto closed = TakeBusy(ad)) closed->Destroy();
    });
    on.leavingApplication = OnMainThread([] { Trace("Interstitial LeavingApplication"); });
    // The ad must be owned before `Load`: the handlers find it only through `busyAds_`, and the
    // local pointer ends with this method.
    busyAds_.insert(created);
    created->Load(NewRequest());
}

void AdsManager::PreloadMainRewardAds() {
    // The rewarded id is the second part of the interstitial id text. With a single part there is
    // no rewarded ad, and the method ends silently; "a," has an empty second part and ends with a
    // toast.
    const auto ids = SplitIds(AdsPlugin().GetAdId(AdTypeInterstitialAds));
    if (ids.size() < 2) return;
    const std::string& unitId = ids[1];
    DebugToast("RewardedID:" + unitId);
    Trace("PreloadMainRewardAds: " + unitId);
    if (unitId.empty()) {
        DebugToast("The rewarded id is empty");
        return;
    }

    const auto created = Global<AdNetworks>().main->CreateRewarded(unitId);
    const std::weak_ptr<MainAd> ad = created;
    MainAd::Events& on = created->events;
    on.loaded = OnMainThread([this, ad] {
        Trace("RewardedAd loaded");
        if (const auto loaded = TakeBusy(ad)) _mainRewardedAds.push_back(loaded);
        OnAdsLoaded(AdTypeRewardedAds);
        DebugToast("The rewarded ad has loaded");
    });
    on.failedToLoad = OnMainThread([this, ad](const std::string& message) {
        Trace("RewardedAd failed to load: " + message);
        OnAdsLoadFailed(AdTypeRewardedAds);
        DebugToast("The rewarded ad failed to load: " + message);
        // Dropping the returned pointer is the whole cleanup: the ad goes away once nobody else
        // holds it. Unlike an interstitial, it gets no `Destroy` call.
        TakeBusy(ad);
    });
    on.opening = OnMainThread([] {
        Trace("RewardedAd opening");
        OnAdsShow(AdTypeRewardedAds);
    });
    on.failedToShow = OnMainThread([this, ad](const std::string& message) {
        Trace("RewardedAd failed to show: " + message);
        DebugToast("The rewarded ad failed to show: " + message);
        TakeBusy(ad);
    });
    // `unitId` is copied into the handler, since the list it refers to ends with this method. The
    // reward is reported under this id, while its type and amount are only traced.
    on.rewardEarned = OnMainThread([unitId](const std::string& rewardType, double amount) {
        Trace(fmt::format("RewardedAd earned: {} {}", rewardType, amount));
        OnAdsReward(unitId, true);
    });
    on.closed = OnMainThread([this, ad] {
        Trace("RewardedAd closed");
        OnAdsClose(AdTypeRewardedAds);
        TakeBusy(ad);
    });
    busyAds_.insert(created);
    created->Load(NewRequest());
}

// Hands an ad over to the caller exactly once: the first event to ask gets it, and later ones get
// null. An expired pointer locks to null, which is not in the set, so it also gives null.
std::shared_ptr<MainAd> AdsManager::TakeBusy(const std::weak_ptr<MainAd>& ad) {
    auto taken = ad.lock();
    return busyAds_.erase(taken) > 0 ? taken : nullptr;
}

void AdsManager::PreloadVideoAds() {
    Trace("Starting the video network");
    const std::string idText = AdsPlugin().GetAdId(AdTypeRewardedAds);
    DebugToast("VideoID:" + idText);
    const auto ids = SplitIds(idText);
    VideoAdsNetwork* network = Global<AdNetworks>().video.get();
    // Fewer than two parts would leave no placement besides the app id, so the network is not
    // started.
    if (ids.size() < 2 || !network) return;

    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The position in the text is the key: "x,y,z" is stored under the `VideoID` values 0, 1
        // and 2. The order of the ids must therefore match that enum.
        _videoPlacementDic[static_cast<VideoID>(i)] = ids[i];
        Trace(fmt::format("Video id {}: {}", i, ids[i]));
    }
    // The network names ads by placement only, so the kind is worked out by comparing. Every
    // placement other than the interstitial one counts as rewarded.
    const auto kindOf = [interstitial = Placement(VideoID::Intertitial)](const std::string& placement) {
        return placement == interstitial ? AdTypeInterstitialAds : AdTypeRewardedAds;
    };

    VideoAdsNetwork::Events& on = network->events;
    on.initialized = OnMainThread([this, network] {
        Trace("The video network is ready");
        for (const auto& [id, placement] : _videoPlacementDic) {
            // The app id shares the table with the placements but is no ad, so it is skipped.
            if (id != VideoID::AppID) network->LoadAd(placement);
        }
    });
    on.adPlayable = OnMainThread([network, kindOf](const std::string& placement, bool playable) {
        // The event also tells when a placement stops being playable; only the change to playable
        // counts as a load.
        if (!playable) return;
        Trace("Video is ready: " + placement);
        OnAdsLoaded(kindOf(placement));
        LogInfo("isAdvertAvailable: {}", TrueOrFalse(network->IsAdvertAvailable(placement)));
        DebugToast("A video has loaded: " + placement);
    });
    on.adStarted = OnMainThread([kindOf](const std::string& placement) {
        Trace(kindOf(placement) == AdTypeInterstitialAds ? "Video interstitial started" : "Rewarded video started");
        OnAdsShow(kindOf(placement));
    });
    on.adFinished = OnMainThread([this, kindOf](const std::string& placement, bool completedView) {
        if (kindOf(placement) == AdTypeInterstitialAds) {
            Trace("Video interstitial closed");
        } else {
            Trace(fmt::format("Rewarded video closed, completed view: {}, {}", TrueOrFalse(completedView), placement));
            // A view that was cut short is reported too, with false, so the receiver must test the
            // flag before it pays out. The reward is reported before the close.
            OnAdsReward(placement, completedView);
        }
        OnAdsClose(kindOf(placement));
        ReloadVideoLater(placement);
    });
    // Comes last, so that the table and the handlers are in place before `initialized` can arrive.
    network->Init(_videoPlacementDic.at(VideoID::AppID));
}

void AdsManager::PreloadCrosspromAds() {
    const auto ids = SplitIds(AdsPlugin().GetAdId(AdTypeCrosspromoAds));
    // The text must hold the app id and then the signature; further parts are ignored.
    if (ids.size() < 2) {
        Trace("Error crossprom ads id!");
        return;
    }
    const auto network = Global<AdNetworks>().crossPromo;
    if (!network) return;

    const std::string& appId = ids[0];
    const std::string& appSignature = ids[1];
    Trace("PreloadCrosspromAds " + appId);
    // The handlers are set before `Start`, so that its first events are heard. `SetupDelegates`
    // uses the network without a test and relies on the check above.
    SetupDelegates();
    network->Start(appId, appSignature);
    network->CacheInterstitial(CrossPromoNetwork::kDefaultLocation);
    network->SetAutoCacheAds(true);
}

void AdsManager::SetupDelegates() {
    CrossPromoNetwork::Events& on = Global<AdNetworks>().crossPromo->events;
    on.didInitialize =
        OnMainThread([](bool status) { Trace("CrosspromAds DidInitialize !!! " + TrueOrFalse(status)); });
    on.didFailToLoadInterstitial = OnMainThread([](const std::string& /*location*/, const std::string& error) {
        Trace("CrosspromAds failed loaded!!! " + error);
        OnAdsLoadFailed(AdTypeCrosspromoAds);
        DebugToast("The cross-promotion ad failed to load: " + error);
    });
    on.didCacheInterstitial = OnMainThread([this](const std::string& location) {
        Trace("CrosspromAds is ready to play! location: " + location);
        _isCrosspromAdsReady = true;
        DebugToast("A cross-promotion ad is ready at " + location);
    });
    on.didClickInterstitial =
        OnMainThread([](const std::string& location) { Trace("CrosspromAds didClick: " + location); });
    on.didCloseInterstitial =
        OnMainThread([](const std::string& location) { Trace("CrosspromAds didClose: " + location); });
    // Only the dismissal is passed on as a close. The click and close events are just traced, so
    // an ad that sends both is not reported twice.
    on.didDismissInterstitial = OnMainThread([](const std::string& location) {
        Trace("CrosspromAds didDismiss: " + location);
        OnAdsClose(AdTypeCrosspromoAds);
    });

    const auto reportShown = OnMainThread([](const std::string& location) {
        Trace("CrosspromAds ShouldDisplay @" + location);
        OnAdsShow(AdTypeCrosspromoAds);
    });
    // The network needs its answer at once, which a posted handler cannot give. The report is
    // posted on its own, and the answer is always true, so being asked counts as being shown.
    on.shouldDisplayInterstitial = [reportShown](const std::string& location) {
        reportShown(location);
        return true;
    };
}

}  // namespace pavolia
