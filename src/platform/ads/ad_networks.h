// What the ads manager needs of its three ad networks. Calls are made on the main thread; a network may raise its
// events on any thread, and they are set before the call that causes them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pavolia {

/// An event of a network. Until it is set, nobody hears it.
template <class... Args>
class AdCallback : public std::function<void(Args...)> {
public:
    AdCallback() : AdCallback([](Args...) {}) {}
    using std::function<void(Args...)>::function;
};

struct AdRequest {
    bool childDirected = false;
    std::map<std::string, std::string> extras;
};

struct AdRequestConfiguration {
    enum class ChildDirected { Unspecified, Yes, No };

    ChildDirected childDirected = ChildDirected::Unspecified;
    std::vector<std::string> testDeviceIds;
};

/// One ad of the main network: an interstitial, a rewarded ad or the banner.
class MainAd {
public:
    struct Events {
        AdCallback<> loaded;
        AdCallback<std::string> failedToLoad;
        AdCallback<> opening;
        AdCallback<> closed;
        AdCallback<> leavingApplication;
        AdCallback<std::string> failedToShow;
        AdCallback<std::string, double> rewardEarned;  ///< The reward's type and amount.
    };

    virtual ~MainAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    Events events;
};

class BannerView : public MainAd {
public:
    enum class Size { Standard, Smart };
    enum class Position { Top, Bottom };

    virtual void Hide() = 0;
};

class MainAdsNetwork {
public:
    virtual ~MainAdsNetwork() = default;
    virtual void SetPauseAppBehindFullScreenAds(bool pause) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(AdCallback<> completed) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerView::Size size,
                                                     BannerView::Position position) = 0;
    virtual std::shared_ptr<MainAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<MainAd> CreateRewarded(const std::string& unitId) = 0;
};

/// Plays videos by the name of their placement, which is also the first argument of its ad events.
class VideoAdsNetwork {
public:
    using PlayOptions = std::map<std::string, std::string>;

    struct Events {
        AdCallback<> initialized;
        AdCallback<std::string> adStarted;
        AdCallback<std::string, bool> adFinished;  ///< Whether it was watched to the end.
        AdCallback<std::string, bool> adPlayable;
        AdCallback<std::string> log;
    };

    virtual ~VideoAdsNetwork() = default;
    virtual void Init(const std::string& appId) = 0;
    virtual void LoadAd(const std::string& placement) = 0;
    virtual bool IsAdvertAvailable(const std::string& placement) = 0;
    virtual void PlayAd(const std::string& placement, const PlayOptions& options) = 0;

    Events events;
};

/// Shows one interstitial for each location, whose name is the first argument of its interstitial events.
class CrossPromoNetwork {
public:
    static constexpr const char* kDefaultLocation = "Default";

    struct Events {
        AdCallback<bool> didInitialize;
        AdCallback<std::string, std::string> didFailToLoadInterstitial;  ///< The error's name.
        AdCallback<std::string> didCacheInterstitial;
        AdCallback<std::string> didClickInterstitial;
        AdCallback<std::string> didCloseInterstitial;
        AdCallback<std::string> didDismissInterstitial;  ///< It has left the screen, after a click or a close.
        std::function<bool(std::string)> shouldDisplayInterstitial = [](const std::string&) { return true; };
    };

    virtual ~CrossPromoNetwork() = default;
    virtual void Start(const std::string& appId, const std::string& appSignature) = 0;
    virtual void SetAutoCacheAds(bool autoCache) = 0;
    virtual void CacheInterstitial(const std::string& location) = 0;
    virtual void ShowInterstitial(const std::string& location) = 0;

    Events events;
};

/// The networks of this run, kept in `Global<AdNetworks>()`. A platform without ads leaves them empty.
struct AdNetworks {
    std::shared_ptr<MainAdsNetwork> main;
    std::shared_ptr<VideoAdsNetwork> video;
    std::shared_ptr<CrossPromoNetwork> crossPromo;
};

}  // namespace pavolia
