// The native SDK of a phone, played in-process: the Java classes of the bridge as tables of methods. What would open
// another app is logged, and where the player should see an answer, an alert stands in for it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/bridge/bridge_types.h"
#include "platform/bridge/java_interop.h"
#include "platform/simulated/simulated_panel.h"

namespace pavolia {

class SimulatedPhone : public JavaRuntime {
public:
    SimulatedPhone();
    SimulatedPhone(const SimulatedPhone&) = delete;
    SimulatedPhone& operator=(const SimulatedPhone&) = delete;

    std::shared_ptr<JavaClass> FindClass(const std::string& name) override;

    std::map<AdType, std::string> adIds{
        {AdType::AdTypeBannerAds, "banner"},
        {AdType::AdTypeInterstitialAds, "interstitial,rewarded"},
        {AdType::AdTypeRewardedAds, "video-app,video-reward,video-interstitial"},
        {AdType::AdTypeCrosspromoAds, "promo-app,promo-signature"},
    };
    bool debugMode = false;
    bool grantsPermissions = true;
    bool sharingWorks = true;
    /// Where the albums are; a folder in the game's data folder to begin with.
    std::filesystem::path storage;

private:
    class Object;
    class Class;

    /// Defines a class whose static `field` holds the returned object.
    Object& AddClass(const std::string& name, const std::string& field);
    void AddInternalManager();
    void AddAdsManager();
    void AddAnalyticsManager();
    void AddPermissionManager();
    void AddActivities();

    std::map<std::string, std::shared_ptr<JavaClass>> classes_;
    std::string internalReceiver_;
    std::string permissionReceiver_;
    bool rated_ = false;
    Ref<SimulatedPanel> toast_;
};

}  // namespace pavolia
