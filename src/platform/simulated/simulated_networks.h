// Three ad networks that use no network. They answer from another thread as the real ones do, and show placeholders.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/ad_networks.h"

namespace pavolia {

struct SimulatedNetwork {
    /// Makes every load fail from now on.
    bool fails = false;
    /// The unit ids, placements or locations that it was asked to load, in order.
    std::vector<std::string> loads;
};

class SimulatedMainNetwork : public MainAdsNetwork, public SimulatedNetwork {
public:
    /// The option acts on iOS only.
    void SetPauseAppBehindFullScreenAds(bool) override {}
    void SetRequestConfiguration(const AdRequestConfiguration& value) override { configuration = value; }
    void Initialize(AdCallback<> completed) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerView::Size size,
                                             BannerView::Position position) override;
    std::shared_ptr<MainAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<MainAd> CreateRewarded(const std::string& unitId) override;

    AdRequestConfiguration configuration;
    AdRequest lastRequest;
    std::optional<BannerView::Position> bannerPosition;
};

class SimulatedVideoNetwork : public VideoAdsNetwork, public SimulatedNetwork {
public:
    void Init(const std::string& appId) override;
    void LoadAd(const std::string& placement) override;
    bool IsAdvertAvailable(const std::string& placement) override { return loaded_.contains(placement); }
    void PlayAd(const std::string& placement, const PlayOptions& options) override;

    /// Whether a video counts as watched to the end when it is closed.
    bool completesViews = true;
    PlayOptions lastOptions;

private:
    std::set<std::string> loaded_;
};

class SimulatedCrossPromoNetwork : public CrossPromoNetwork, public SimulatedNetwork {
public:
    void Start(const std::string& appId, const std::string& appSignature) override;
    void SetAutoCacheAds(bool autoCache) override { autoCache_ = autoCache; }
    void CacheInterstitial(const std::string& location) override;
    void ShowInterstitial(const std::string& location) override;

private:
    std::set<std::string> cached_;
    bool autoCache_ = false;
};

}  // namespace pavolia
