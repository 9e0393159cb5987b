// The timed sequences of the pages: the launch, the opening story and the marker's walk on the map.
#include "core/loading.h"
#include "core/sound_time_line_player.h"
#include "core/unlock_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/system/application.h"
#include "engine/system/settings.h"
#include "pages_fixture.h"
#include "support/sequence_recorder.h"
#include "ui/pages/story_page_manager.h"

namespace pavolia {
namespace {

class PageSequenceTest : public PagesTest {
protected:
    PageSequenceTest() { frameTime = 1.0f / 60; }
    double Frame() const { return frameTime + 1e-3; }
};

TEST_F(PageSequenceTest, TheLaunchSoundsItsStudioUnlessMutedAndHoldsTheLoadingPageFiveSeconds) {
    for (const int audio : {1, 0}) {
        SCOPED_TRACE(audio);
        Restart();
        Settings::SetInt("audio", audio);
        SequenceRecorder record(afterEachFrame);
        LoadScene("Launch");
        const double launch = Time::Now();
        ASSERT_TRUE(Reaches("HomePage", 10));
        // The overlay sounds on its second frame after 0.12 s; its loading page stays 3 s and a further 2 s.
        const double between = record.First(Cue::Scene, "LoadingPage");
        const std::vector<Cued> table{{0.12 + 2 * frameTime, Cue::Sound, "UI/loading", audio == 0},
                                      {between - launch + 5, Cue::Scene, "HomePage"}};
        // Two frame ends, and the frame on which the load is put up.
        ExpectSequence(record, table, {launch}, 3 * Frame());
        EXPECT_LT(between - launch, 0.3);
        // No more frames than a phone needs.
        EXPECT_EQ(Application::TargetFrameRate(), 60);
    }
}

TEST_F(PageSequenceTest, TheOpeningStoryTurnsItsPagesAndSpeaksEachLineOnTime) {
    // When each page's lines are spoken, counted from the start of the page.
    const std::vector<std::vector<double>> cues{{0.5, 5.5, 10.5, 15, 19.5, 25, 31, 35.5, 40.5},
                                                {0.5, 5.5, 10.5, 15},
                                                {0.3, 3.6, 7.6},
                                                {0.5, 5, 9.5, 14.5, 20, 24.5, 29, 32.5, 37}};
    SequenceRecorder record(afterEachFrame);
    LoadScene("StoryPage");
    const auto manager = Get<StoryPageManager>("PageManager");
    ASSERT_TRUE(manager);
    for (const char* name : {"Page1", "Page2", "Page3", "Page4", "SkipBtn", "Melody", "LuckyPearl", "Title"}) {
        record.Watch(Find(name));
    }
    ASSERT_TRUE(RunUntil([] { return Loading::current && Loading::current->nextScene == "MapPage"; }, 140));
    const double mapAsked = Time::Now();

    // Each page begins by hiding the last subtitle; pages 2 to 4 show once their pictures are read.
    const auto starts = record.Times(Cue::Bus, EVENT_HIDE_TIMELINE_TEXT);
    ASSERT_EQ(starts.size(), 4u);
    std::vector<double> shown{starts[0]};
    for (const char* page : {"Page2", "Page3", "Page4"}) shown.push_back(record.Times(Cue::Scale, page).at(0));
    const double origin = starts[0];
    // A page's picture is a small file, read by the frame after it is asked for; the page shows as soon as it is in.
    for (std::size_t page = 1; page < 4; ++page) {
        EXPECT_GT(shown[page], starts[page]) << "page " << page + 1 << " shown before its picture is read";
        EXPECT_LE(shown[page] - starts[page], 2 * Frame()) << "page " << page + 1 << " shown late";
    }
    // A page lasts 46 s, then 19.5 s, 11.5 s and 40.5 s from when it is shown, and then the map is asked for.
    std::vector<Cued> table{{0, Cue::Bus, EVENT_HIDE_TIMELINE_TEXT},
                            {shown[1] + 19.5 - origin, Cue::Bus, EVENT_HIDE_TIMELINE_TEXT},
                            {shown[2] + 11.5 - origin, Cue::Bus, EVENT_HIDE_TIMELINE_TEXT},
                            {46, Cue::Bus, EVENT_HIDE_TIMELINE_TEXT},
                            {25, Cue::Show, "Melody"},
                            {shown[3] + 28.5 - origin, Cue::Show, "LuckyPearl"},
                            {46, Cue::Hide, "Title"},
                            {0, Cue::Scale, "SkipBtn"}};
    EXPECT_NEAR(mapAsked - shown[3], 40.5, Frame());
    for (std::size_t page = 1; page < 4; ++page) {
        // The skip button goes as a page's picture is read, and pops up 0.5 s after the page is shown.
        table.push_back({starts[page] - origin, Cue::Scale, "SkipBtn"});
        table.push_back({shown[page] + 0.5 - origin, Cue::Scale, "SkipBtn"});
    }
    // A line is heard on the first frame more than 0.1 s past its time, and its subtitle is typed from 0.2 s later.
    for (std::size_t page = 0; page < 4; ++page) {
        const auto rows = SoundTimeLinePlayer::ReadVoiceData(manager->storyCsv.at(page)->text);
        ASSERT_EQ(rows.size(), cues[page].size()) << "page " << page + 1;
        for (std::size_t line = 0; line < rows.size(); ++line) {
            table.push_back({starts[page] - origin + cues[page][line] + 0.1, Cue::Sound, rows[line].filePath});
            table.push_back({starts[page] - origin + cues[page][line] + 0.3, Cue::Text, rows[line].text});
        }
    }
    ExpectSequence(record, table, {origin, 0, mapAsked - origin}, Frame());
}

TEST_F(PageSequenceTest, EachFrameOfTheOpeningStoryShowsThePictureAndFiguresOfOnePage) {
    LoadScene("StoryPage");
    std::vector<Ref<SceneObject>> pages;
    for (const char* name : {"Page1", "Page2", "Page3", "Page4"}) pages.push_back(Find(name));
    // The pages that each frame shows as it is drawn, which is before what the frame destroyed leaves the scene; a
    // row for each change.
    std::vector<std::string> drawn{""};
    const auto draw = [&] {
        std::string shown;
        for (const auto& page : pages) {
            if (!page || !page->IsActiveInHierarchy() || page->LocalScale().x == 0) continue;
            shown += (shown.empty() ? "" : " and ") + page->name;
        }
        if (shown != drawn.back()) drawn.push_back(shown);
    };
    const auto mapAsked = [] { return Loading::current && Loading::current->nextScene == "MapPage"; };
    for (float left = 140; left > 0 && !mapAsked(); left -= frameTime) engine->Step(frameTime, draw);
    ASSERT_TRUE(mapAsked());
    EXPECT_THAT(drawn, ::testing::ElementsAre("", "Page1", "Page2", "Page3", "Page4"));
}

TEST_F(PageSequenceTest, TheOpeningStorysSkipButtonAsksOnceForTheMapAfterAPause) {
    SequenceRecorder record(afterEachFrame);
    LoadScene("StoryPage");
    RunFor(3);
    Tap("SkipBtn");
    const double tapped = Time::Now();
    Tap("SkipBtn");
    ASSERT_TRUE(RunUntil([] { return Loading::current != nullptr; }, 2));
    EXPECT_NEAR(Time::Now() - tapped, 0.6, Frame());
    ASSERT_TRUE(Reaches("MapPage", 10));
    RunFor(1);
    EXPECT_EQ(record.Times(Cue::Scene, "LoadingPage").size(), 1u);
    EXPECT_EQ(record.Times(Cue::Scene, "MapPage").size(), 1u);
}

TEST_F(PageSequenceTest, TheMarkerWalksEachLegOfTheRoadAtHalfASecondAUnit) {
    Settings::SetInt("UnlockMapLevel", 6);
    UnlockManager::instance().currentLv = 5;
    SequenceRecorder record(afterEachFrame);
    LoadScene("MapPage");
    RunFor(2.5f);
    record.Watch(Find("Marker"));
    std::map<int, Vec2> stops;
    for (int level = 2; level <= 5; ++level) stops[level] = Vec2(Find(fmt::format("L{}", level))->Child(1)->Position());
    Tap("L2");
    const double tapped = Time::Now();
    std::vector<double> arrivals;
    for (const int level : {4, 3, 2}) {
        const auto there = [&] { return glm::distance(Vec2(Find("Marker")->Position()), stops[level]) < 0.01f; };
        ASSERT_TRUE(RunUntil(there, 5)) << level;
        arrivals.push_back(Time::Now() - tapped);
    }
    ASSERT_TRUE(RunUntil([] { return Loading::current != nullptr; }, 10));
    RunFor(0.5f);

    // The marker stands on the stop of level 5 and walks to those of 4, 3 and 2, each leg at its own length, without
    // a pause between.
    std::vector<Cued> table{{0, Cue::Sound, "UI/level_button"}};
    double leg = 0;
    for (const int level : {4, 3, 2}) {
        leg += glm::distance(stops[level + 1], stops[level]) * 0.5;
        EXPECT_NEAR(arrivals[4 - level], leg, 2 * Frame()) << level;
    }
    table.push_back({0, Cue::Move, "Marker"});
    table.push_back({leg, Cue::Stop, "Marker"});
    ExpectSequence(record, table, {tapped, -Frame(), leg + 0.5}, 3 * Frame());
}

}  // namespace
}  // namespace pavolia
