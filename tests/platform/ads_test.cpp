/*
 * Drives the ads manager and its hub against simulated ad networks, and checks which ad appears,
 * when the next one is loaded, and how sound and game time stop and resume. A typical test calls
 * `StartAds`, shows an ad, lets time run, closes it with `CloseAd`, and then reads `events`, the
 * `loads` lists of the networks or the text on the screen. A network's answers take some frames to
 * come back, so a test that looks at their effect steps or runs first. A failure flag set before
 * `StartAds` makes the first loads fail; set after it, it spares the ads already loaded and stops
 * only later loads. Game time stands still behind an interstitial or a rewarded ad, so waits that
 * run on it go on only after the ad is closed.
 */
#include <future>

#include "engine/audio/audio_source.h"
#include "engine/graphics/display.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "engine/tween/tween.h"
#include "platform/phone_test.h"

namespace pavolia {
namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::Pair;

// Stands in for the game's sound manager and keeps only the last call it got. Both methods are
// registered by name, and no test calls them directly: `paused` changes only when the ads reach
// the object.
struct PauseSpy : Component {
    static void Describe(Type<PauseSpy>& type) {
        type.Method("Pause", &PauseSpy::Pause).Method("Resume", &PauseSpy::Resume);
    }
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    bool paused = false;
};
PAVOLIA_COMPONENT(PauseSpy);

class AdsTest : public PhoneTest {
protected:
    AdsTest() {
        AddFile("scenes.yaml", "[First, Second]");
        AddFile("scenes/First.yaml", "[{template: MainCamera}]");
        AddFile("scenes/Second.yaml", "[{template: MainCamera}]");
        audio->Object()->KeepAcrossScenes();
        LoadScene("First");
    }

    /// Starts again with the ads on a phone whose cross-promotion network answers whether it may show only once
    /// `answer` is set.
    void StartAdsWithANetworkThatHasNotAnswered(std::promise<void>& answer) {
        // The restart comes first because the new phone, scene and manager must all belong to the
        // new run. Both callers set `options` before they call this.
        Restart();
        SimulatedDevice& phone = SimulatedDevice::Install();
        LoadScene("First");
        StartAds();
        // The handler is replaced only after the ads have started, so the silence falls on the
        // event of a later show. The future is shared because a handler that can be copied cannot
        // hold a plain `std::future`. A promise gives out its future once, so each test needs a
        // new `answer`.
        phone.crossPromoNetwork.events.shouldDisplayInterstitial =
            [asked = answer.get_future().share()](const std::string&) {
                asked.wait();
                return true;
            };
    }

    // This initializer runs before the constructor's body, which can therefore already mark the
    // object to be kept across scenes. Without that mark, loading a scene would take the spy away
    // in the middle of a test.
    Ref<PauseSpy> audio = SceneObject::Create("[AudioManager]")->AddComponent<PauseSpy>();
};

TEST_F(AdsTest, AnInterstitialComesThroughTheLoadingLayerAndStopsSoundAndTimeUntilClosed) {
    // A volume other than full shows that closing the ad brings back the earlier value and does
    // not just set 1.
    AudioListener::SetVolume(0.6f);
    StartAds();
    ASSERT_TRUE(Hub().adsPlugin().ShowInterstitialWithLoading());
    LoadScene("Second");
    // The layer holds the ad back for 2 s, so at 1.9 s the layer is up, even across the change of
    // scene, and nothing has been reported yet.
    RunFor(1.9f);
    EXPECT_TRUE(SceneObject::Find("AdsLoading"));
    EXPECT_THAT(events, IsEmpty());

    RunFor(10);
    EXPECT_EQ(TextOn("SimulatedAd"), "Interstitial ad");
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(audio->paused);

    CloseAd();
    EXPECT_THAT(events, ElementsAre("shown 2722", "closed 2722"));
    EXPECT_EQ(AudioListener::Volume(), 0.6f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(audio->paused);
    // Ten seconds were run above, far more than the 1 s a reload waits, yet no new ad is ready,
    // because that wait counts game time.
    EXPECT_FALSE(Ads().ShowInterstitialWithLoading()) << "the reload stood still behind the ad";

    // The layer goes 2.5 s of game time after the ad's turn came. That time stood still behind the
    // ad, so the layer is still there 2.3 s after closing and gone at 2.6 s.
    RunFor(2.3f);
    EXPECT_TRUE(SceneObject::Find("AdsLoading"));
    RunFor(0.3f);
    EXPECT_FALSE(SceneObject::Find("AdsLoading"));
    EXPECT_TRUE(Ads().ShowAds(kInterstitial));
}

// One row of the fallback table: the manager's settings, which networks fail to load, and the text
// the ad on screen must have. The name becomes part of the test's name through `PrintTo`, so it
// must be unique and hold only letters, digits and underscores.
struct Fallback {
    const char* name;
    const char* fields;
    bool mainFails;
    bool videoFails;
    const char* shown;

    friend void PrintTo(const Fallback& fallback, std::ostream* out) { *out << fallback.name; }
};

class FallbackTest : public AdsTest, public ::testing::WithParamInterface<Fallback> {
protected:
    FallbackTest() {
        // The failures are set before the ads start, so that they already hit the first loads.
        device.mainNetwork.fails = GetParam().mainFails;
        device.videoNetwork.fails = GetParam().videoFails;
        StartAds(GetParam().fields);
    }
};

TEST_P(FallbackTest, AtOnce) {
    // The first character of `shown` decides the expected result: if it is the terminator, no ad
    // may come and the call must return false.
    EXPECT_EQ(Ads().ShowAds(kInterstitial), *GetParam().shown != '\0');
    EXPECT_EQ(TextOn("SimulatedAd"), GetParam().shown);
}

TEST_P(FallbackTest, BehindTheLoadingLayer) {
    const bool ready = *GetParam().shown != '\0';
    EXPECT_EQ(Ads().ShowInterstitialWithLoading(), ready);
    // The layer goes up only when there is an ad to show behind it; otherwise the player would
    // wait 2 s for nothing.
    EXPECT_EQ(AdsLoadingLayer::blocks().size(), ready ? 1 : 0);
    RunFor(2.1f);
    EXPECT_EQ(TextOn("SimulatedAd"), GetParam().shown);
}

constexpr const char* kMainFirst = "videoNetwork: true";
constexpr const char* kVideoFirst = "videoNetwork: true, defaultInterstitialAdType: Video";

// In the row MainToVideo, for example, the main network comes first but fails, the video network
// has an ad, and so "Video ad" is expected. In VideoOff the video network does not fail, but it is
// not switched on, so nothing is left once the main network fails.
INSTANTIATE_TEST_SUITE_P(Interstitials, FallbackTest,
                         ::testing::Values(Fallback{"MainFirst", kMainFirst, false, false, "Interstitial ad"},
                                           Fallback{"MainToVideo", kMainFirst, true, false, "Video ad"},
                                           Fallback{"VideoFirst", kVideoFirst, false, false, "Video ad"},
                                           Fallback{"VideoToMain", kVideoFirst, false, true, "Interstitial ad"},
                                           Fallback{"BothFail", kMainFirst, true, true, ""},
                                           Fallback{"VideoOff", "defaultInterstitialAdType: Video", true, false, ""}),
                         ::testing::PrintToStringParamName());

struct FullScreen {
    const char* name;
    AdType kind;

    friend void PrintTo(const FullScreen& ad, std::ostream* out) { *out << ad.name; }
};

class FullScreenAdTest : public AdsTest, public ::testing::WithParamInterface<FullScreen> {};

// Behind an interstitial or a rewarded ad the game stands still: a tween as much as a wait.
TEST_P(FullScreenAdTest, HoldsATweenWhereItWasUntilClosed) {
    StartAds();
    const auto box = SceneObject::Create("Box");
    tween::MoveX(box, 1, 1).With(Ease::Linear);
    RunFor(0.5f);
    ASSERT_TRUE(Ads().ShowAds(GetParam().kind));
    // The manager learns that the ad is open only some frames after the show, and the box still
    // moves until then. Its place is therefore read after the time scale has come to 0, which
    // allows the exact comparison below.
    Step(kReportFrames);
    ASSERT_EQ(Time::Scale(), 0);
    const float covered = box->Position().x;
    EXPECT_NEAR(covered, 0.5f, 0.05f);
    RunFor(3);
    EXPECT_EQ(box->Position().x, covered) << "it stands still behind the ad";

    CloseAd();
    RunFor(0.25f);
    EXPECT_NEAR(box->Position().x, covered + 0.25f, 0.05f) << "it goes on from where it stood";
    // Together with the 0.5 s before the ad and the 0.25 s after it, this passes the tween's full
    // second, so the box must stand exactly at its end.
    RunFor(0.5f);
    EXPECT_EQ(box->Position().x, 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, FullScreenAdTest,
                         ::testing::Values(FullScreen{"Interstitial", kInterstitial},
                                           FullScreen{"Rewarded", kRewarded}),
                         ::testing::PrintToStringParamName());

TEST_F(AdsTest, AVideoInterstitialIsLoadedAgainAfterItIsShownAndAfterItEnds) {
    StartAds(kVideoFirst);
    // Counted after the start, so that the first loads do not enter the sum. One load follows the
    // show and one the end of the ad, and both are due within the 1.1 s run below.
    const std::size_t loads = device.videoNetwork.loads.size();
    ASSERT_TRUE(Ads().ShowAds(kInterstitial));
    EXPECT_THAT(device.videoNetwork.lastOptions, IsEmpty());
    CloseAd();
    RunFor(1.1f);
    EXPECT_EQ(device.videoNetwork.loads.size(), loads + 2);
}

// One row of the reload table: `video` picks the network whose list is watched, and `loads` is how
// many entries a single show must add to it.
struct Reload {
    const char* name;
    const char* fields;
    AdType kind;
    bool video;
    std::size_t loads;

    friend void PrintTo(const Reload& reload, std::ostream* out) { *out << reload.name; }
};

class ReloadTest : public AdsTest, public ::testing::WithParamInterface<Reload> {};

// The next ad is asked for 1 s of game time after one is shown; behind the ad that time stands still.
TEST_P(ReloadTest, TheNextAdIsAskedForOneSecondAfterAShow) {
    StartAds(GetParam().fields);
    // A reference and not a copy, so that the sizes read later include the loads made in the
    // meantime.
    const std::vector<std::string>& loads = GetParam().video ? device.videoNetwork.loads : device.mainNetwork.loads;
    const std::size_t before = loads.size();
    ASSERT_TRUE(Ads().ShowAds(GetParam().kind));
    // The ad is closed before any time is run, since the second would not begin to pass behind it.
    // The waits of 0.9 s and then 0.2 s lie on either side of its end.
    CloseAd();
    RunFor(0.9f);
    EXPECT_EQ(loads.size(), before) << "not before the second is up";
    RunFor(0.2f);
    EXPECT_EQ(loads.size(), before + GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(Ads, ReloadTest,
                         ::testing::Values(Reload{"MainInterstitial", "", kInterstitial, false, 1},
                                           Reload{"MainRewarded", "", kRewarded, false, 1},
                                           Reload{"VideoInterstitial", kVideoFirst, kInterstitial, true, 2}),
                         ::testing::PrintToStringParamName());

TEST_F(AdsTest, WithTheVideoNetworkOffTheMainNetworkComesFirst) {
    StartAds("defaultInterstitialAdType: Video");
    // With the fallback switched off, the show can succeed only if the main network is the first
    // one asked, although the settings prefer video.
    Ads().showInterstitialAsPossible = false;
    EXPECT_TRUE(Ads().ShowAds(kInterstitial));
}

TEST_F(AdsTest, FailedLoadsAreReportedAndNotRetriedAndTheFallbackCanBeSwitchedOff) {
    device.mainNetwork.fails = true;
    device.crossPromoNetwork.fails = true;
    StartAds(kMainFirst);
    RunFor(5);
    EXPECT_THAT(events, ElementsAre("failed 2720", "failed 2722", "failed 2725"));
    // Five seconds are well past the 1 s after which a shown ad is replaced, and each load still
    // stands here once, so a failed load starts no new one.
    EXPECT_THAT(device.mainNetwork.loads, ElementsAre("banner", "interstitial"));
    EXPECT_FALSE(Ads().ShowAds(kCrossPromo));

    Ads().showInterstitialAsPossible = false;
    // The video network is on and does not fail, so the fallback would have found an ad there, as
    // in the row MainToVideo. Only the switch makes this false.
    EXPECT_FALSE(Ads().ShowAds(kInterstitial));
}

TEST_F(AdsTest, ShortIdTextsLoadOnlyWhatTheyName) {
    device.phone.adIds = {{kInterstitial, "abc"}, {kCrossPromo, "lonely"}};
    StartAds();
    // Preloading is run a second time and to its end. The list still holds "abc" once, so an ad
    // that is already loaded is not asked for again, and the missing second name leads to no load
    // at all.
    Ads().StartRoutine(Ads().PreloadAllAds());
    RunFor(kPreloadSeconds);
    EXPECT_THAT(device.mainNetwork.loads, ElementsAre("abc"));
    EXPECT_THAT(device.crossPromoNetwork.loads, IsEmpty());
}

TEST_F(AdsTest, TheInterstitialIdTextNamesTheInterstitialFirstAndTheRewardedAdSecond) {
    device.phone.adIds = {{kInterstitial, "first,second"}};
    StartAds();
    EXPECT_THAT(device.mainNetwork.loads, ElementsAre("first", "second"));
}

TEST_F(AdsTest, WithoutAnInterstitialPlacementThereAreOnlyRewardedVideos) {
    device.phone.adIds = {{kRewarded, "a,b"}};
    // The simulated viewer leaves before the end, which is why the reward is reported below with
    // false.
    device.videoNetwork.completesViews = false;
    StartAds(kVideoFirst);
    EXPECT_FALSE(Ads().ShowAds(kInterstitial));
    EXPECT_FALSE(Ads().ShowInterstitialWithLoading());

    ASSERT_TRUE(Ads().ShowAds(kRewarded));
    EXPECT_THAT(device.videoNetwork.lastOptions,
                ElementsAre(Pair("alertText", "You will lose the reward if you didn't watch the full video."),
                            Pair("closeText", "Stop"), Pair("continueText", "Continue")));
    CloseAd();
    EXPECT_THAT(events, ElementsAre("shown 2724", "Reward 1 false", "closed 2724"));
    // The one loaded video is used up, and the next is asked for only after a second. The list
    // below then holds one load from the start and one from after the show.
    EXPECT_FALSE(Ads().ShowAds(kRewarded));
    RunFor(1.1f);
    EXPECT_THAT(device.videoNetwork.loads, ElementsAre("b", "b"));
}

TEST_F(AdsTest, ARewardFallsBackToAnInterstitialAndThenToAnAlert) {
    StartAds();
    // Set after the start, so one rewarded ad and one interstitial are already loaded and can each
    // be shown once, but neither can be replaced.
    device.mainNetwork.fails = true;
    ASSERT_TRUE(Hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    CloseAd();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("shown 2724", "Reward 1 true", "closed 2724"));

    ASSERT_TRUE(Hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    // Runs past the 2 s of the loading layer. The reload of the rewarded ad falls due after 1 s
    // and fails, so its failure is reported before the interstitial is shown.
    RunFor(2.1f);
    CloseAd();
    EXPECT_THAT(events, ElementsAre("failed 2724", "shown 2722", "RewardCross 1 true", "closed 2722"));
    // Reports the same closing a second time by hand; the reward must have been settled by the
    // first.
    Hub().OnAdsCollapsed(kInterstitial);
    EXPECT_THAT(events, Contains("RewardCross 1 true").Times(1)) << "the stand-in pays once";

    // Both loaded ads are now used up and no reload succeeds, so only the alert is left.
    EXPECT_FALSE(Hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    EXPECT_THAT(TextOn("SimulatedAlert"), HasSubstr("not avaliable now"));
}

TEST_F(AdsTest, AStandInInterstitialPaysNothingOnceAnInterstitialFailed) {
    StartAds();
    device.mainNetwork.fails = true;
    // Uses up the only rewarded ad, so that the hub has to turn to the interstitial next.
    ASSERT_TRUE(Ads().ShowAds(kRewarded));
    CloseAd();
    ASSERT_TRUE(Hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    // The failure is reported while the loading layer is still up, before the interstitial is due.
    // It cancels the promised reward, so the later closing pays nothing.
    Hub().OnAdsFailed(kInterstitial);
    RunFor(2.1f);
    CloseAd();
    EXPECT_THAT(events, Not(Contains(HasSubstr("RewardCross"))));
}

TEST_F(AdsTest, OnlyTheInterstitialThatStandsInForARewardPaysIt) {
    StartAds();
    device.mainNetwork.fails = true;
    ASSERT_TRUE(Ads().ShowAds(kRewarded));
    CloseAd();
    ASSERT_TRUE(Hub().ShowRewardAdOrShowCrossIfRewardNotReady());
    for (const AdType other : {kBanner, kRewarded, kCrossPromo}) Hub().OnAdsCollapsed(other);
    EXPECT_THAT(events, Not(Contains(HasSubstr("RewardCross")))) << "another ad that goes pays nothing";
    RunFor(2.1f);
    CloseAd();
    EXPECT_THAT(events, Contains("RewardCross 1 true").Times(1));
}

TEST_F(AdsTest, TheCrossPromotionAdPausesSoundButNotTimeAndIsCachedAgain) {
    StartAds();
    EXPECT_TRUE(Ads().ShowAds(kCrossPromo));
    // There is only one cached ad, and the first show has taken it. The next is cached on closing,
    // which is why the show after `CloseAd` succeeds without a wait.
    EXPECT_FALSE(Ads().ShowAds(kCrossPromo));
    LoadScene("Second");
    Step(kReportFrames);
    EXPECT_TRUE(audio->paused);
    EXPECT_EQ(Time::Scale(), 1);

    CloseAd();
    EXPECT_FALSE(audio->paused);
    EXPECT_TRUE(Ads().ShowAds(kCrossPromo));
    EXPECT_THAT(device.crossPromoNetwork.loads, ElementsAre("Default", "Default")) << "at the start and on closing";
}

// So that the launch does not stutter, the networks start one by one: the main network 0.2 s after the manager's
// first frame, the cross-promotion network 0.5 s later and the video network 2 s after that.
TEST_F(AdsTest, TheNetworksStartOneByOneAtTheirTimes) {
    Build(
        "[{name: Ads, components: {AdsManager: {videoNetwork: true}}}, {name: App, components: {GlobalManager: {}}}]");
    const double start = Time::Now();
    std::optional<double> main, promo, video;
    // Keeps the first time at which a network has been asked for anything, and tells whether that
    // has happened yet. Later loads do not change the time.
    const auto note = [&](std::optional<double>& at, const std::vector<std::string>& loads) {
        if (!at && !loads.empty()) at = Time::Now() - start;
        return at.has_value();
    };
    ASSERT_TRUE(RunUntil([&] {
        // `&` and not `&&`, so that all three are looked at on each pass. With `&&` a network that
        // started before the one ahead of it would be noted too late, and a wrong order could go
        // unseen.
        return note(main, device.mainNetwork.loads) & note(promo, device.crossPromoNetwork.loads) &
               note(video, device.videoNetwork.loads);
    }));
    // An answer of a network takes a frame or two to come back.
    const float late = (kReportFrames + 2) * frameTime;
    // The delays add up: 0.2 s, then 0.2 + 0.5 = 0.7 s, then 0.7 + 2 = 2.7 s. A network may be
    // later by a few frames but never earlier.
    EXPECT_THAT(*main, ::testing::AllOf(::testing::Ge(0.2), ::testing::Le(0.2 + late)));
    EXPECT_THAT(*promo, ::testing::AllOf(::testing::Ge(0.7), ::testing::Le(0.7 + late)));
    EXPECT_THAT(*video, ::testing::AllOf(::testing::Ge(2.7), ::testing::Le(2.7 + late)));
}

TEST_F(AdsTest, TheBannerWaitsForItsSceneAndIsAskedForOnce) {
    StartAds();
    EXPECT_FALSE(SceneObject::Find("SimulatedBanner"));
    LoadScene("Second");
    // Just over the 1.5 s between two looks at the scene, so at least one look falls after the
    // change.
    RunFor(1.6f);
    EXPECT_TRUE(SceneObject::Find("SimulatedBanner"));
    EXPECT_FALSE(device.mainNetwork.lastRequest.childDirected) << "only a game set for kids tags its requests";
    EXPECT_THAT(device.mainNetwork.lastRequest.extras, IsEmpty());
    Hub().OnAdsExpanded(kBanner);
    EXPECT_FALSE(audio->paused);
    EXPECT_EQ(Time::Scale(), 1) << "a banner covers nothing";

    Ads().SetBannerVisible(false);
    // Long enough for three more looks, at 1.5 s, 3 s and 4.5 s, none of which may bring the
    // hidden banner back.
    RunFor(5);
    EXPECT_FALSE(SceneObject::Find("SimulatedBanner"));
}

// The hub looks at the scene when it starts and then every 1.5 s, and asks for the banner at the first look that
// finds the banner's scene.
TEST_F(AdsTest, TheBannersSceneIsLookedForEveryOneAndAHalfSeconds) {
    const double start = Time::Now();
    StartAds();
    LoadScene("Second");
    const double loaded = Time::Now();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneObject::Find("SimulatedBanner")); }));
    const double asked = Time::Now();
    // `std::remainder` gives the signed distance to the nearest multiple of 1.5, so a look
    // slightly early counts as close too: 2.98 s gives -0.02, where `std::fmod` would give 1.48.
    EXPECT_NEAR(std::remainder(asked - start, 1.5), 0, 2 * frameTime) << asked - start << " s after the start";
    EXPECT_LE(asked - loaded, 1.5 + 2 * frameTime);
}

TEST_F(AdsTest, ABannerAskedForEarlyShowsOnceLoadedAndRemovedAdsStayGone) {
    LoadScene("Second");
    StartAds();
    EXPECT_TRUE(SceneObject::Find("SimulatedBanner"));

    Ads().RemoveAllAds();
    // True here does not mean that a banner is visible, so the screen is checked as well.
    EXPECT_TRUE(Ads().ShowAds(kBanner));
    EXPECT_FALSE(SceneObject::Find("SimulatedBanner"));
    EXPECT_FALSE(Ads().ShowAds(kInterstitial));
    EXPECT_FALSE(Ads().ShowAds(kRewarded));
}

TEST_F(AdsTest, TakingDownOneKindLeavesTheOthers) {
    StartAds();
    // The banner is taken down twice on purpose: removing a kind that is already gone must do no
    // harm to the others.
    for (const AdType kind : {kBanner, kBanner, kCrossPromo}) Ads().RemoveAd(kind);
    EXPECT_FALSE(SceneObject::Find("SimulatedBanner"));
    EXPECT_TRUE(Ads().ShowAds(kRewarded)) << "the rewarded ad stays";
    CloseAd();
    EXPECT_TRUE(Ads().ShowAds(kInterstitial)) << "the interstitial stays";
}

TEST_F(AdsTest, OverlappingLayersShowTheOneAdAndBothGo) {
    StartAds("studio: Gantrel");
    ASSERT_TRUE(Ads().ShowInterstitialWithLoading());
    RunFor(0.5f);
    ASSERT_TRUE(Ads().ShowInterstitialWithLoading());
    EXPECT_EQ(Get<AdsLoadingLayer>("AdsLoadingGT")->studio, AdsLoadingLayer::AdsLoadingStudio::Gantrel);
    // The first layer's turn comes at 2 s, and the ad then stops the clock. The second's comes
    // about 0.5 s after closing, before the 1 s reload, so it finds no ad. The layers go at about
    // 4.5 s and 5 s, within the 4 s run after closing.
    RunFor(2);
    CloseAd();
    RunFor(4);
    EXPECT_THAT(events, ElementsAre("shown 2722", "closed 2722"));
    EXPECT_FALSE(SceneObject::Find("AdsLoadingGT"));
}

TEST_F(AdsTest, EachStepTakesAwayTheNewestLayer) {
    using enum AdsLoadingLayer::AdsLoadingStudio;
    AdsLoadingLayer::ShowAdsBlock(nullptr, 2, Default);
    RunFor(1);
    AdsLoadingLayer::ShowAdsBlock(nullptr, 2, Default);
    // Both are held by reference now, because the list shrinks as layers go. A reference turns
    // false once its layer is destroyed.
    const Ref<AdsLoadingLayer> first = AdsLoadingLayer::blocks().at(0);
    const Ref<AdsLoadingLayer> second = AdsLoadingLayer::blocks().at(1);
    // The layers' turns come at 2 s and 3 s, and each takes one layer away 2.5 s later. At 4.6 s
    // one has gone, and it is the second; the first goes at 5.5 s, by the step that the second
    // layer began.
    RunFor(3.6f);
    EXPECT_TRUE(first && !second) << "2.5 s after the first step";
    RunFor(1);
    EXPECT_FALSE(first);
    EXPECT_THAT(AdsLoadingLayer::blocks(), IsEmpty());
}

TEST_F(AdsTest, RequestsForKidsAreChildDirectedAndDebugOutputFollowsThePhone) {
    device.phone.debugMode = true;
    StartAds("forKids: true");
    EXPECT_TRUE(device.mainNetwork.lastRequest.childDirected);
    EXPECT_THAT(device.mainNetwork.lastRequest.extras,
                ElementsAre(Pair("max_ad_content_rating", "G"), Pair("tag_for_under_age_of_consent", "true")));
    EXPECT_THAT(device.mainNetwork.configuration.testDeviceIds, ElementsAre("simulated-phone"));
    EXPECT_EQ(device.mainNetwork.bannerPosition, BannerView::Position::Bottom);
    EXPECT_TRUE(Logged("AdsManager--->PreloadCrosspromAds promo-app"));
    EXPECT_FALSE(Logged("promo-signature"));
    EXPECT_EQ(TextOn("SimulatedToast"), "The video network is off");

    // Changed while the manager is running, so the setting has to be looked up at each use and not
    // remembered from the start.
    device.phone.debugMode = false;
    Ads().ShowAds(kInterstitial);
    RunFor(2);
    EXPECT_FALSE(Logged("ShowAds"));
    EXPECT_EQ(TextOn("SimulatedToast"), "") << "a toast also goes while game time stands still";
}

TEST_F(AdsTest, AToastInLettersThatTheFontLacksIsDrawnWithoutAnError) {
    Instantiate("MainCamera");
    const Bitmap before = Display::ReadScreen();
    Hub().internalSDk().makeToast("Banner广告加载成功！");
    Step();
    // The screen must differ from the picture taken before the toast; the absence of errors alone
    // would also hold if nothing had been drawn.
    EXPECT_FALSE(std::ranges::equal(Display::ReadScreen().Bytes(), before.Bytes()));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AdsTest, ANetworkEventThatIsNeverAnsweredIsGivenUpAndShowsNothing) {
    options.workSeconds = 0.5f;
    std::promise<void> answer;
    StartAdsWithANetworkThatHasNotAnswered(answer);
    // The show already counts as made although the network has not answered, so true here does not
    // promise that an ad will be seen.
    EXPECT_TRUE(Ads().ShowAds(kCrossPromo));
    Step(kReportFrames);
    EXPECT_EQ(TextOn("SimulatedAd"), "");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("An ad network's event was given up")));
    // Lets the handler that still waits on the future return, so that no thread stays blocked
    // after the test.
    answer.set_value();
}

TEST_F(AdsTest, InTheWindowANetworkEventIsWaitedForNoLongerThanAPicture) {
    options.stepsItsClock = false;  // and work on other threads may take its usual 20 s
    std::promise<void> answer;
    StartAdsWithANetworkThatHasNotAnswered(answer);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Ads().ShowAds(kCrossPromo));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::seconds(1)) << "it waits the whole second";
    EXPECT_LT(waited, std::chrono::seconds(10)) << "and gives up long before the 20 s that work elsewhere may take";
    Step(kReportFrames);
    EXPECT_EQ(TextOn("SimulatedAd"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("waits no longer than 1 s")));
    answer.set_value();
}

TEST_F(AdsTest, AMissingManagerOrLayerIsALoggedError) {
    // `StartAds` has not been called yet, so the hub has no manager to pass the request to.
    EXPECT_FALSE(Hub().adsPlugin().ShowAd(kBanner));
    EXPECT_THAT(TakeErrors(), ElementsAre("adsManager is null", HasSubstr("no ads manager")));

    AddFile("templates/AdsLoading.yaml", "name: Empty");
    StartAds();
    EXPECT_FALSE(Ads().ShowInterstitialWithLoading());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AdsLoading")));
    // The template has no loading layer on it, and the object made from it must not be left in the
    // scene.
    EXPECT_FALSE(SceneObject::Find("Empty"));
}

TEST_F(AdsTest, AnswersForAManagerThatIsGoneAreDropped) {
    StartAds();
    Ads().ShowAds(kInterstitial);
    // No frame has run since the show, so the report that the ad was shown is still on its way.
    // That one and the report of the closing must both be dropped, which leaves `events` empty.
    Ads().Object()->DestroyNow();
    CloseAd();
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace pavolia
