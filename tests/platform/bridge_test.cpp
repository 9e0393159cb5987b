/*
 * Exercises the platform bridge on a simulated phone, and its fallbacks on the desktop and in the
 * editor. A test drives the hub or posts a native message, steps frames so that the answer
 * arrives, then compares state, logged errors and the strings that callbacks pushed into `events`.
 * Callbacks must therefore be recorded before the action, and `ElementsAre` also fails on a
 * missing, extra or reordered answer.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/system/application.h"
#include "platform/bridge/album.h"
#include "platform/bridge/android_helper.h"
#include "platform/bridge/global_manager.h"
#include "platform/phone_test.h"

namespace pavolia {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using BridgeTest = PhoneTest;
using OffPhoneTest = EngineTest;

const std::vector<std::uint8_t> kPhoto{'J', 'P', 'G'};

// Reading stops at white space, and a file that can't be opened gives an empty word, so a missing
// picture fails the comparison.
std::string FirstWord(const std::string& path) {
    std::string word;
    std::ifstream(path) >> word;
    return word;
}

TEST_F(BridgeTest, TheVolumeIsSavedByTheFirstFullScreenAdAndRestoredByTheLast) {
    AudioListener::SetVolume(0.6f);
    Hub().OnAdsCollapsed(kInterstitial);
    Hub().OnAdsExpanded(kBanner);
    EXPECT_EQ(AudioListener::Volume(), 0.6f);
    EXPECT_FALSE(Hub().CheckScreenAdIsShowed());

    // Two full-screen ads overlap. Were the volume saved again by the second, 0 would replace 0.6
    // and the last close would restore silence.
    Hub().OnAdsExpanded(kCrossPromo);
    Hub().OnAdsExpanded(kInterstitial);
    Hub().OnAdsCollapsed(kCrossPromo);
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_TRUE(Hub().CheckAdIsShowed(kInterstitial));
    Hub().OnAdsCollapsed(kInterstitial);
    EXPECT_EQ(AudioListener::Volume(), 0.6f);
}

TEST_F(BridgeTest, TheAppSetsItsFrameRateAndTakesOneFingerOnly) {
    for (const auto& [fields, rate] : {std::pair{"", 60}, {"frameRate: 30", 30}}) {
        Restart();
        SimulatedDevice::Install();
        // Doubled braces are literal to fmt, so the second pass builds `{GlobalManager:
        // {frameRate: 30}}` and the first leaves the field out to get the default of 60.
        Build(fmt::format(
            "[{{name: Ads, components: {{AdsManager: {{}}}}}}, {{name: App, components: {{GlobalManager: {{{}}}}}}}]",
            fields));
        EXPECT_EQ(Application::TargetFrameRate(), rate) << fields;
    }
    Input::PostPress({100, 100}, 0);
    Input::PostPress({300, 300}, 1);
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(BridgeTest, ThePermissionAnswerGoesToTheLatestActionWhileItsOwnerLives) {
    const auto ask = [this](bool granted) {
        device.phone.grantsPermissions = granted;
        Hub().RequestPermission();
        Step();
    };
    // No action is set yet, so this answer must leave no event. Of the four requests only the
    // middle two are heard.
    ask(true);
    const auto popup = SceneObject::Create("Popup");
    Hub().SetPermissionAction(popup, [this](bool) { events.push_back("replaced"); });
    Hub().SetPermissionAction(popup, [this](bool granted) { events.push_back(granted ? "yes" : "no"); });
    ask(true);
    ask(false);
    popup->DestroyNow();
    // The action belonged to the popup, which is now destroyed, so a granted answer adds no second
    // "yes".
    ask(true);
    EXPECT_THAT(events, ElementsAre("yes", "no"));
}

TEST_F(BridgeTest, SharingRatingAndQuittingAreAnswered) {
    Record(Hub().OnShareDidSuccessed, "shared");
    Record(Hub().OnShareDidFailed, "not shared");
    // The hub already exists, since recording asked for it, so the one in this scene is a
    // duplicate whose object must be gone by the check below.
    Build("[{template: MainCamera}, {name: SecondHub, components: {PluginManager: {}}}]");
    Hub().sharePlugin().ShareToAll("Look!", "photo.png");
    // Changed before any further frame runs, yet the first share still reports success: its
    // outcome is settled when it is requested.
    device.phone.sharingWorks = false;
    Hub().sharePlugin().ShareToEmail("Photo", "Look!", "photo.png");
    Hub().RateUs();
    Step();
    EXPECT_THAT(events, ElementsAre("shared", "not shared"));
    EXPECT_FALSE(SceneObject::Find("SecondHub"));
    EXPECT_TRUE(Hub().isShowRate());

    // Opening the rating view is not enough to count as rated; the tap on its button closes the
    // view and sets the mark.
    Tap("AlertOk");
    Step();
    EXPECT_FALSE(Hub().isShowRate());
    EXPECT_TRUE(Hub().HasRated());

    Hub().QuitGame();
    EXPECT_EQ(Application::ExitStatus(), 0);
}

TEST_F(BridgeTest, TheNativeSideReachesTheAppAndAMessageForNobodyIsAnError) {
    AdsManager::Instance();
    Record(GlobalManager::Instance()->onAppResume, "resumed");
    // Receivers are addressed by scene object name, brackets included. The unknown name below
    // yields one logged error and does not disturb the message before it.
    PostNativeMessage("[GlobalManager]", "OnApplicationWillEnterForeground", "");
    PostNativeMessage("[Nobody]", "OnShareFailed", "");
    Step();
    EXPECT_THAT(events, ElementsAre("resumed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Nobody]")));
}

TEST_F(BridgeTest, TheNewsAndRatingViewsAreFollowedByTheirNativeMessages) {
    // Creates the hub first, so that the messages find their receiver.
    Hub();
    const auto tell = [this](const char* message) {
        PostNativeMessage("[PluginManager]", message, "");
        Step();
    };
    // The view is opened anew in each round, so every closing message has to clear the flag by
    // itself.
    for (const char* closing : {"NBViewDidNotShow", "NBViewDidClickCancel", "viewDidClickOK"}) {
        tell("NBViewDidShow");
        EXPECT_TRUE(Hub().newsblastIsShow());
        tell(closing);
        EXPECT_FALSE(Hub().newsblastIsShow()) << closing;
    }
    tell("willShowStoreProductViewController");
    EXPECT_TRUE(Hub().isShowRate());
    tell("dismissedStoreProductViewController");
    EXPECT_FALSE(Hub().isShowRate());
}

TEST_F(BridgeTest, AFailedReadyNoticeIsLoggedAndOtherJavaFailuresReachTheCaller) {
    // Must precede the first use of the hub, whose ready notice goes out as it starts. That
    // failure is only logged, while the one from `RateUs` is thrown.
    AndroidHelper::SetRuntime(nullptr);
    Hub();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("atempt to notify quorel is ready")));
    EXPECT_THROW(Hub().RateUs(), JavaError);
}

TEST_F(BridgeTest, ASavedPictureIsInTheAlbumAndAFailureIsReported) {
    Record(Hub().OnImageSaveSuccessed, "saved");
    Record(Hub().OnImageSaveFailed, "not saved");
    const auto path = Hub().sharePlugin().SaveImage("Album", kPhoto, 1);
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::path(*path).parent_path(), device.phone.storage / "Album");
    EXPECT_EQ(FirstWord(*path), "JPG");
    EXPECT_TRUE(Logged("refreshDCIM(" + *path));
    EXPECT_TRUE(ShareControllerScript().SaveImage("Album", kPhoto, 3)) << "without a receiver it saves in silence";

    EXPECT_FALSE(Hub().sharePlugin().SaveImage("Album", {}, 0));
    // Storage now points at the picture file just written, so no album folder can be made beneath
    // it and the save has to fail.
    device.phone.storage = *path;
    EXPECT_FALSE(Hub().sharePlugin().SaveImage("Album", kPhoto, 3));
    EXPECT_THAT(events, ElementsAre("saved", "not saved", "not saved"));
}

TEST_F(BridgeTest, PicturesOfTheSameSecondGetNumbers) {
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 0 give 202401 in the name. The
    // time is local, and -1 leaves daylight saving to `mktime`.
    std::tm local{.tm_sec = 5, .tm_min = 4, .tm_hour = 15, .tm_mday = 2, .tm_mon = 0, .tm_year = 124, .tm_isdst = -1};
    const std::time_t time = std::mktime(&local);
    const std::string first = WriteAlbumPicture(device.phone.storage, time, kPhoto).value();
    // One byte only: had it overwritten the first picture, that file would read "J" instead of
    // "JPG".
    const std::string second = WriteAlbumPicture(device.phone.storage, time, std::span(kPhoto).first(1)).value();
    EXPECT_THAT(first, EndsWith("/20240102150405.png"));
    EXPECT_THAT(second, EndsWith("/20240102150405_1.png"));
    EXPECT_EQ(FirstWord(first), "JPG");
}

TEST_F(BridgeTest, AWriteThatFailsHalfWayLeavesNoFile) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit oneByte{.rlim_cur = 1, .rlim_max = usual.rlim_max};
    // Passing the size limit raises SIGXFSZ, which by default kills the process; ignored, the
    // write fails with an error after one of the three bytes. The hard limit is kept so that the
    // soft one can be raised again.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &oneByte);
    const auto path = WriteAlbumPicture(device.phone.storage, 0, kPhoto);
    // Both settings hold for the whole process, so they are put back before any expectation can
    // write its report.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(path);
    EXPECT_TRUE(fs::is_empty(device.phone.storage));
}

TEST_F(OffPhoneTest, TheDesktopIsNeutralShowsNoAdsAndQuits) {
    Build(R"([{name: Ads, components: {AdsManager: {videoNetwork: true}}},
              {name: MoreGames, components: {BridgeMoreGameButton: {}}}])");
    const auto hub = PluginManager::Instance();
    RunFor(4);
    EXPECT_FALSE(SceneObject::Find("MoreGames"));
    for (const AdType type : {kInterstitial, kRewarded, kCrossPromo}) EXPECT_FALSE(hub->adsPlugin().ShowAd(type));
    // The banner request succeeds here, unlike the full-screen kinds above and unlike the editor,
    // where no ads manager was built.
    EXPECT_TRUE(hub->adsPlugin().ShowAd(kBanner));
    EXPECT_FALSE(hub->ShowRewardAdOrShowCrossIfRewardNotReady());
    EXPECT_FALSE(hub->sharePlugin().SaveImage("Album", kPhoto, 3));
    EXPECT_FALSE(hub->HasRated());
    EXPECT_EQ(hub->permissiom().sceneObjectName(), "[PluginManager]");
    hub->RequestPermission();

    hub->QuitGame();
    EXPECT_EQ(Application::ExitStatus(), 0);
}

TEST_F(OffPhoneTest, TheEditorNeedsNoAdsManager) {
    // The platform is read when the engine starts, so it has to be set before the restart.
    options.platform = Platform::Editor;
    Restart();
    GlobalManager::Instance();
    EXPECT_FALSE(PluginManager::Instance()->adsPlugin().ShowAd(kBanner));
}

}  // namespace
}  // namespace pavolia
