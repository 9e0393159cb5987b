// The launch, home, story and map pages with their real content, played by touch.
#include "core/loading.h"
#include "core/sound_time_line_player.h"
#include "core/unlock_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/system/clock.h"
#include "engine/system/settings.h"
#include "pages_fixture.h"
#include "platform/simulated/simulated_device.h"
#include "ui/pages/links.h"
#include "ui/pages/story_page_manager.h"
#include "ui/popups/confirm_pop_up_controller.h"

namespace pavolia {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::Pair;

class NavigationTest : public PagesTest {
protected:
    // A step is 0.05 s, so three frames of tolerance below are 0.15 s.
    NavigationTest() { frameTime = 1.0f / 20; }

    // Both levels have to be set before the scene loads, as the page places its marker from them.
    // The 2.5 s let its intro finish, which may open a level as late as 2.2 s.
    void OpenMap(int unlocked, int current) {
        Settings::SetInt("UnlockMapLevel", unlocked);
        UnlockManager::instance().currentLv = current;
        LoadScene("MapPage");
        RunFor(2.5f);
    }
    static bool MarkerIsOn(const std::string& node) {
        // The marker stands on the second child of a level's node, not on the node itself.
        return glm::distance(Find("Marker")->Position(), Find(node)->Child(1)->Position()) < 0.01f;
    }
    static std::string LookOf(const std::string& node) { return Get<SpriteRenderer>(node)->sprite->name; }
    /// The background music that is playing, if any.
    static std::string Music() {
        const auto music = AudioManager::Instance()->GetComponent<AudioSource>();
        return music->IsPlaying() ? music->clip->name : "";
    }
    void Answer(const std::string& button) {
        RunFor(1.5f);
        Tap(button);
        RunFor(1.5f);
    }
};

// Each page's music takes over from the one before, though the page asks for its own to go on if it is playing.
TEST_F(NavigationTest, FromLaunchToTheMapEachPageWithItsMusicAndTheSoundSwitchRemembered) {
    Restart();
    LoadScene("Launch");
    ASSERT_TRUE(Reaches("HomePage"));
    RunFor(1);
    EXPECT_EQ(Music(), "Music/Home");
    // At full volume.
    EXPECT_EQ(AudioManager::Instance()->BgMusicVolume(), 1);
    // Play does nothing yet: it can be pressed only five seconds after the title sounds, so no
    // loading may begin.
    Tap("Play");
    EXPECT_FALSE(Loading::current);
    RunFor(6);
    Tap("Play");
    ASSERT_TRUE(Reaches("StoryPage"));
    RunFor(2);
    EXPECT_EQ(Music(), "Music/Story");
    Tap("SkipBtn");
    Tap("SkipBtn");
    ASSERT_TRUE(Reaches("MapPage", 8));
    RunFor(2);
    EXPECT_EQ(Music(), "Music/Map");
    Tap("Sound");
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_THAT(Resources::Missing(), ::testing::IsEmpty());

    Restart();
    LoadScene("Launch");
    // The saved mute is in force while the launch still runs, before the home page could apply it.
    RunFor(0.3f);
    EXPECT_EQ(AudioListener::Volume(), 0);
    ASSERT_TRUE(Reaches("HomePage"));
    RunFor(1);
    OpenMap(1, 1);
    // The switch is on when the sound is off, so the tap below brings the volume back to 1.
    EXPECT_TRUE(Get<Toggle>("Sound")->IsOn());
    Tap("Sound");
    EXPECT_EQ(AudioListener::Volume(), 1);

    // Switched on again, it is on at the next launch too.
    Restart();
    LoadScene("Launch");
    RunFor(0.3f);
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(NavigationTest, TheHomePagesButtonsForParents) {
    UnlockManager::instance().SetMapLevel(4);
    LoadScene("HomePage");
    RunFor(6.5f);
    Tap("Privacy");
    EXPECT_THAT(openedUrls, ElementsAre(kPrivacyUrl));
    // No goes first, since Yes brings the level back to 1 and would leave nothing for No to
    // preserve.
    for (const bool yes : {false, true}) {
        Tap("Reset");
        Answer(yes ? "Yes" : "No");
        EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), yes ? 1 : 4);
    }
    Tap("RateUs");
    Answer("Rate");
    EXPECT_TRUE(UnlockManager::instance().GetRateused());
}

TEST_F(NavigationTest, TheBackKeyAsksOnceBeforeItQuits) {
    LoadScene("HomePage");
    for (const bool yes : {false, true}) {
        // The second press finds the question open and must not stack another. In the second round
        // the count of one also shows that the pop-up answered with No has gone.
        for (int press = 0; press < 2; ++press) {
            Input::PostBack();
            Step(2);
        }
        EXPECT_EQ(Find("Canvas")->GetComponentsInChildren<ConfirmPopUpController>().size(), 1u);
        Answer(yes ? "Yes" : "No");
        EXPECT_EQ(Application::ExitStatus().has_value(), yes);
    }
}

TEST_F(NavigationTest, TheHomePagesIntroLetsPlayBePressedFiveSecondsAfterTheTitleSounds) {
    LoadScene("HomePage");
    ASSERT_TRUE(RunUntil([] { return Sounding("Sounds/Home/logo") > 0; }, 3));
    const Vec3 privacy = Find("Privacy")->Position();
    const std::pair<std::string, std::function<bool()>> cues[] = {
        {"the parents' buttons slide in", [&] { return Find("Privacy")->Position() != privacy; }},
        {"Play grows", [] { return Find("Play")->LocalScale().x > 0; }},
        {"Play can be pressed", [] { return Get<Button>("Play")->IsEnabled(); }},
    };
    // Keeps the first time each cue is seen, counted from the title's sound. The map sorts by
    // name, so the expected list is alphabetical and not in order of time.
    std::map<std::string, float> seen;
    for (float time = 0; time < 8; time += frameTime) {
        for (const auto& [cue, happened] : cues) {
            if (!seen.contains(cue) && happened()) seen[cue] = time;
        }
        Step();
    }
    // Two frames go by before the buttons slide.
    EXPECT_THAT(seen, ElementsAre(Pair("Play can be pressed", FloatNear(5, 3 * frameTime)),
                                  Pair("Play grows", FloatNear(4.5f, 3 * frameTime)),
                                  Pair("the parents' buttons slide in", FloatNear(3, 3 * frameTime))));
}

TEST_F(NavigationTest, TheResetQuestionIsWrittenLargerThanTheQuitQuestion) {
    // Read from a pop-up of its own, before any question is asked, because the reset question
    // enlarges its text.
    const int plain = Instantiate("ConfirmPopUp")->GetComponent<ConfirmPopUpController>()->txtInfo->fontSize;
    LoadScene("HomePage");
    RunFor(6.5f);
    const std::pair<std::function<void()>, int> questions[] = {{[] { Input::PostBack(); }, plain},
                                                               {[this] { Tap("Reset"); }, plain + 5}};
    for (const auto& [ask, size] : questions) {
        ask();
        Step(2);
        EXPECT_EQ(ConfirmPopUpController::instance->txtInfo->fontSize, size);
        Answer("No");
    }
}

TEST_F(NavigationTest, TheLogoIgnoresTapsWhileItWobbles) {
    LoadScene("HomePage");
    Tap("Logo");
    Tap("Logo");
    EXPECT_EQ(Sounding("Home/logohit"), 1);
    // Its voice is heard in full, once.
    const auto voice = AudioManager::Instance()->GetMusicByPath("Home/femalelogo0011");
    ASSERT_TRUE(voice && voice->IsPlaying());
    EXPECT_EQ(voice->volume, 1);
    EXPECT_FALSE(voice->loop);
    RunFor(1.5f);
    Tap("Logo");
    EXPECT_EQ(Sounding("Home/logohit"), 1);
}

TEST_F(NavigationTest, TheStoryRunsToItsEndWithoutItsPictures) {
    // The test's own streaming folder hides the baked one, so the other four pictures are missing.
    AddFile("streaming/StoryPage/page3.png", "not a picture");
    LoadScene("StoryPage");
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Loading::current != nullptr; }, 130));
    // The pages last 46 + 19.5 + 11.5 + 41 = 118 s even when their pictures can't be read.
    EXPECT_NEAR(Time::Now() - start, 118, 1);
    EXPECT_EQ(Loading::current->nextScene, "MapPage");
    EXPECT_TRUE(Find("LuckyPearl")->IsActiveInHierarchy());
    EXPECT_THAT(TakeErrors(), ::testing::AllOf(::testing::SizeIs(5), ::testing::Each(HasSubstr("StoryPage/page"))));
}

TEST_F(NavigationTest, ATurnedPageLetsGoOfItsPicture) {
    LoadScene("StoryPage");
    const auto manager = Get<StoryPageManager>("PageManager");
    const Shared<Texture> own = manager->page2Mat->MainTexture();
    // Page 2 runs from 46 to 65.5 s, so its picture is in use at 50 s, and at 67 s page 3 has
    // taken over.
    RunFor(50);
    // Held weakly, because a strong reference in the test would keep the picture alive and
    // expired() could not turn true.
    const std::weak_ptr<Texture> picture = manager->page2Mat->MainTexture();
    EXPECT_NE(picture.lock(), own);
    RunFor(17);
    EXPECT_NE(manager->page3Mat->MainTexture(), own);
    EXPECT_EQ(manager->page2Mat->MainTexture(), own);
    EXPECT_TRUE(picture.expired());
}

TEST_F(NavigationTest, EveryLineOfTheStoryEndsBeforeTheNextOrItsPageDoes) {
    LoadScene("StoryPage");
    const std::array pageSeconds{46.0f, 19.5f, 11.5f, 41.0f};
    for (std::size_t page = 0; page < pageSeconds.size(); ++page) {
        const auto rows =
            SoundTimeLinePlayer::ReadVoiceData(Get<StoryPageManager>("PageManager")->storyCsv[page]->text);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float end = rows[i].timeLine + Resources::Load<AudioClip>(rows[i].filePath)->Length();
            // A line has to end 0.2 s before the next begins; the last line of a page is measured
            // against the page's length instead.
            EXPECT_LT(end + 0.2f, i + 1 < rows.size() ? rows[i + 1].timeLine : pageSeconds[page]) << rows[i].text;
        }
    }
}

TEST_F(NavigationTest, TheMarkerWalksTheRoadToAnOpenLevelOnly) {
    OpenMap(5, 5);
    // Level 6 is not open yet, so the tap must leave the marker in place.
    Tap("L6");
    RunFor(0.5f);
    EXPECT_TRUE(MarkerIsOn("L5"));

    Tap("L2");
    // Comes while the marker already walks to L2, and is ignored: the walk ends in Level2.
    Tap("L1");
    // Waiting for each stop in turn proves that the marker follows the road and does not cut
    // across to L2.
    for (const char* node : {"L4", "L3", "L2"}) ASSERT_TRUE(RunUntil([&] { return MarkerIsOn(node); }, 2.2f)) << node;
    Step(2);
    EXPECT_EQ(Loading::current->nextScene, "Level2");
    EXPECT_EQ(Settings::GetInt("CurrentLv"), 2);
    EXPECT_EQ(LookOf("L2"), "node_click");
    EXPECT_EQ(LookOf("L5"), "node_unlocked");
}

TEST_F(NavigationTest, TheMarkerStandsOnTheNearestOpenLevel) {
    // An unlocked level of 99 is cut to the last node and -3 is raised to the first. A current
    // level of 5 with only 2 unlocked falls back to L2.
    const struct {
        int unlocked, current;
        const char* node;
    } cases[] = {{99, 99, "L6"}, {-3, 0, "L1"}, {2, 5, "L2"}};
    for (const auto& [unlocked, current, node] : cases) {
        OpenMap(unlocked, current);
        EXPECT_TRUE(MarkerIsOn(node)) << node;
        EXPECT_EQ(LookOf(node), "node_current");
        EXPECT_TRUE(Get<Collider2D>(node)->IsEnabled());
    }
}

TEST_F(NavigationTest, ALevelWonJustBeforeAResetStaysShut) {
    UnlockManager::instance().SetMapLevel(3);
    // The note of a won level waits here for the map page. The reset below brings the unlocked
    // level back to 1, and the note alone must not open L3.
    BasePageManager::sharedData()[kUnlockedMap] = 3;
    UnlockManager::instance().ResetMapLevel();
    LoadScene("MapPage");
    RunFor(2.5f);
    EXPECT_FALSE(Get<Collider2D>("L3")->IsEnabled());
}

TEST_F(NavigationTest, ANewLevelOpensDuringTheIntro) {
    UnlockManager::instance().SetMapLevel(3);
    BasePageManager::sharedData()[kUnlockedMap] = 3;
    LoadScene("MapPage");
    RunFor(1);
    // Level 3 is already unlocked in the saved state, but the page holds it gray until its intro
    // opens it with a sound.
    EXPECT_EQ(LookOf("L3"), "node_gray");
    EXPECT_FALSE(Get<Collider2D>("L3")->IsEnabled());
    RunFor(1.2f);
    EXPECT_TRUE(Get<Collider2D>("L3")->IsEnabled());
    EXPECT_EQ(Sounding("UI/shiny"), 1);
    // The note is used up, so the next visit to the map doesn't open the level again.
    EXPECT_TRUE(BasePageManager::sharedData().empty());
}

TEST_F(NavigationTest, TheMapAsksForARatingAfterEveryThirdLevelUntilItIsGiven) {
    std::vector<int> askedAfter;
    // 0 is a multiple of 3 as well but must not ask, and 9 stays silent because the rating is
    // saved at 7.
    for (int completed = 0; completed <= 9; ++completed) {
        if (completed == 7) UnlockManager::instance().SaveRateused();
        Settings::SetInt("lv_complete_count", completed);
        LoadScene("MapPage");
        RunFor(0.5f);
        if (SceneObject::Find("RateUsPopUp")) askedAfter.push_back(completed);
    }
    EXPECT_THAT(askedAfter, ElementsAre(3, 6));
}

TEST_F(NavigationTest, OnAPhoneAnAdFollowsPlayAndTheChoiceOfTheFirstLevel) {
    // Gives false if no ad appears within 10 s, so that the caller's assertion fails there.
    const auto closesAnAd = [this] {
        if (!RunUntil([] { return SceneObject::Find("AdClose") != nullptr; }, 10)) return false;
        Step(2);
        Tap("AdClose");
        return true;
    };
    AddFile("scenes/Level1.yaml", "[{name: Main Camera, template: MainCamera}, {name: Canvas, template: Canvas}]");
    options.platform = Platform::Phone;
    // The platform has to be set before this, so that the new run starts as a phone.
    Restart();
    SimulatedDevice::Install();
    LoadScene("Launch");
    ASSERT_TRUE(Reaches("HomePage"));
    RunFor(7);
    Tap("Play");
    ASSERT_TRUE(closesAnAd());
    ASSERT_TRUE(Reaches("StoryPage"));
    RunFor(1);
    OpenMap(1, 1);
    Tap("L1");
    ASSERT_TRUE(closesAnAd());
    EXPECT_TRUE(Reaches("Level1"));
}

}  // namespace
}  // namespace pavolia
