// The fixture of the platform tests: the simulated phone, the services of the first scene, and a record of what the
// hub has raised.
#pragma once

#include "engine/canvas/text.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/plugin_manager.h"
#include "platform/simulated/simulated_device.h"
#include "support/engine_test.h"

namespace pavolia {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

inline constexpr AdType kBanner = AdType::AdTypeBannerAds;
inline constexpr AdType kInterstitial = AdType::AdTypeInterstitialAds;
inline constexpr AdType kRewarded = AdType::AdTypeRewardedAds;
inline constexpr AdType kCrossPromo = AdType::AdTypeCrosspromoAds;

class PhoneTest : public EngineTest {
protected:
    /// An answer takes a frame to reach the ads manager, and its report another to reach the hub.
    static constexpr int kReportFrames = 2;
    static constexpr float kPreloadSeconds = 3;

    PhoneTest() : EngineTest(Platform::Phone) {}

    static PluginManager& Hub() { return *PluginManager::Instance(); }
    static AdsManager& Ads() { return *AdsManager::Instance(); }

    /// Starts the services, with these fields set on the ads manager, and lets every network load.
    void StartAds(const std::string& fields = "") {
        Build("[{name: Ads, components: {AdsManager: {" + fields +
              "}}}, {name: App, components: {GlobalManager: {}}}]");
        Record(Hub().OnAdsFailedHandler, "failed");
        Record(Hub().OnAdsShowHandler, "shown");
        Record(Hub().OnAdsRemoveHandler, "closed");
        Hub().OnAdsRewardHandler.Add(&Hub(), [this](const std::string& kind, int amount, bool complete) {
            events.push_back(fmt::format("{} {} {}", kind, amount, complete));
        });
        RunFor(kPreloadSeconds);
    }

    void Record(Event<AdType>& event, const std::string& what) {
        event.Add(&Hub(),
                  [this, what](AdType type) { events.push_back(fmt::format("{} {}", what, static_cast<int>(type))); });
    }

    void Record(Event<>& event, const std::string& what) {
        event.Add(&Hub(), [this, what] { events.push_back(what); });
    }

    /// The words on a simulated panel; empty when it is not up.
    static std::string TextOn(const std::string& panel) {
        const auto object = SceneObject::Find(panel);
        return object ? object->FindDescendant("Label")->GetComponent<Text>()->text : "";
    }

    void CloseAd() {
        Tap("AdClose");
        Step(kReportFrames);
    }

    SimulatedDevice& device = SimulatedDevice::Install();
    std::vector<std::string> events;
};

}  // namespace pavolia
