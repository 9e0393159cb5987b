// Each level's story played by touch, line by line or skipped, against the cues, sounds and waits it is written with.
#include "engine/audio/audio_clip.h"
#include "engine/canvas/text.h"
#include "level_sequence.h"
#include "levels/stories/level6_story.h"
#include "ui/pages/base_view.h"
#include "ui/widgets/bottom_text.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

class StorySequenceTest : public LevelSequenceTest {
protected:
    /// When each line is called, counted from the story's start: the first after `firstWait` and the opening's
    /// `before`, each later one `firstWait` after the tap that asks for it.
    std::vector<double> Calls(double start, const std::vector<double>& taps, double firstWait, double before = 0) {
        std::vector<double> calls{firstWait + before};
        for (std::size_t tap = 0; tap + 1 < taps.size(); ++tap) calls.push_back(taps[tap] - start + firstWait);
        return calls;
    }
    /// Each line's text is typed from 0.2 s after its call and its voice heard from 0.3 s.
    void AddLines(std::vector<Cued>& table, const std::vector<double>& calls) {
        for (std::size_t line = 0; line < calls.size(); ++line) {
            table.push_back({calls[line] + 0.2, Cue::Text, lines[line].text});
            table.push_back({calls[line] + 0.3, Cue::Sound, lines[line].filePath});
        }
    }
    double VoiceEnd(const std::vector<double>& calls, std::size_t line) const {
        return calls[line] + 0.3 + Resources::Load<AudioClip>(lines[line].filePath)->Length();
    }
    static std::string Anim(const std::string& armature, int index) { return fmt::format("{} {}", armature, index); }
};

TEST_F(StorySequenceTest, MakeUp) {
    const double start = Open("Level1");
    Watch({"Zuli", "FirstBar"});
    const auto taps = PlayLines(lines.size());
    // She grows in from 0.5 s to 1.5 s, and the dialogue begins as she is full size.
    const auto calls = Calls(start, taps, 0.2, 1.5);
    std::vector<Cued> table{{0, Cue::Sound, "Sounds/LV1/appear"}, {0.5, Cue::Scale, "Zuli"}, {0, Cue::Anim, "Zuli 1"}};
    table.push_back({calls[0], Cue::Anim, "Zuli 0"});
    for (std::size_t line = 0; line < lines.size(); ++line)
        table.push_back({VoiceEnd(calls, line), Cue::Anim, "Zuli 1"});
    // The story ends as she rests, and the tool bar comes at once, without the wait of the other levels.
    const double end = taps.back() - start;
    table.insert(table.end(), {{end, Cue::Anim, "Zuli 1"},
                               {0, Cue::Sound, kRopeSwing},
                               {end, Cue::Show, "FirstBar"},
                               {end + 0.4, Cue::Sound, kRopeSwing}});
    AddLines(table, calls);
    RunFor(1);
    ExpectSequence(record, table, {.origin = start, .to = taps.back() - start + 0.7}, Frame());
}

TEST_F(StorySequenceTest, PackUp) {
    const double start = Open("Level2");
    Watch({"Zuli", "Reef", "Corner", "Thought"});
    const auto taps = PlayLines(lines.size());
    ASSERT_GE(lines.size(), 5u);
    // She walks in for 1 s and wonders; she speaks 3 s later.
    const auto calls = Calls(start, taps, 0.2, 3);
    std::vector<Cued> table{{0, Cue::Anim, "Zuli 0"}, {0, Cue::Move, "Zuli"},
                            {1, Cue::Stop, "Zuli"},   {1, Cue::Show, "Thought"},
                            {1, Cue::Anim, "Zuli 2"}, {VoiceEnd(calls, 0) + 0.5, Cue::Sound, "Sounds/LV2/ring"}};
    // The call: the heroine takes the phone as the two halves of the scene close in.
    table.insert(table.end(), {{calls[1], Cue::Move, "Zuli"},
                               {calls[1] + 0.5, Cue::Stop, "Zuli"},
                               {calls[1], Cue::Move, "Reef"},
                               {calls[1] + 0.3, Cue::Stop, "Reef"},
                               {calls[1], Cue::Move, "Corner"},
                               {calls[1] + 0.2, Cue::Stop, "Corner"}});
    // The mother speaks the even lines, the heroine the odd ones; each listens again when her line ends.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const bool mothers = line % 2 == 1;
        if (line < 5) {
            table.push_back({calls[line], Cue::Anim, Anim("Mother", mothers ? 1 : 0)});
            table.push_back({calls[line], Cue::Anim, Anim("Zuli", mothers ? 4 : 3)});
        }
        table.push_back({VoiceEnd(calls, line), Cue::Anim, mothers ? "Mother 0" : "Zuli 4"});
    }
    // The closing: the halves part, the heroine leaves and the thought goes.
    const double end = taps.back() - start;
    table.insert(table.end(), {{end, Cue::Move, "Reef"},
                               {end + 0.3, Cue::Stop, "Reef"},
                               {end + 0.3, Cue::Gone, "Reef"},
                               {end, Cue::Move, "Corner"},
                               {end + 0.2, Cue::Stop, "Corner"},
                               {end + 0.2, Cue::Gone, "Corner"},
                               {end, Cue::Move, "Zuli"},
                               {end + 0.2, Cue::Stop, "Zuli"},
                               {end, Cue::Gone, "Thought"}});
    AddLines(table, calls);
    RunFor(1);
    ExpectSequence(record, table, {.origin = start, .to = taps.back() - start + 0.5}, Frame());
}

TEST_F(StorySequenceTest, CleanUp) {
    const double start = Open("Level3");
    Watch({"Teacher", "Korvo", "Zuli"});
    const auto taps = PlayLines(lines.size());
    ASSERT_EQ(lines.size(), 10u);
    const auto calls = Calls(start, taps, 0.3);
    // The experiment after the cues of the second-to-last line: 6 s, "Vo/lab", 7.5 s, and then the line is spoken.
    auto spoken = calls;
    spoken[8] += 13.5;
    std::vector<Cued> table{{calls[8] + 6, Cue::Sound, "Vo/lab"}};
    for (int line = 1; line <= 4; ++line) table.push_back({calls[line - 1], Cue::Anim, Anim("Teacher", line)});
    // Lines 5 to 9 hand the stage over; each pair is who leaves and who comes on with an animation.
    const struct {
        int line;
        const char* leaving;
        const char* entering;
        int animation;
    } handovers[] = {{5, "Teacher", "Korvo", 0},
                     {6, "Korvo", "Teacher", 5},
                     {7, "Teacher", "Korvo", 1},
                     {8, "Korvo", "Teacher", 6},
                     {9, "Teacher", "Zuli", 2}};
    for (const auto& handover : handovers) {
        const double at = calls[handover.line - 1];
        table.push_back({at, Cue::Hide, handover.leaving});
        table.push_back({at, Cue::Show, handover.entering});
        table.push_back({at, Cue::Anim, Anim(handover.entering, handover.animation)});
    }
    const double end = taps.back() - start;
    table.insert(table.end(), {{calls[9], Cue::Anim, "Zuli 3"},
                               {end, Cue::Gone, "Teacher"},
                               {end, Cue::Gone, "Korvo"},
                               {end, Cue::Anim, "Zuli 5"}});
    AddLines(table, spoken);
    ExpectSequence(record, table, {.origin = start, .to = taps.back() - start + 0.5}, Frame());
}

TEST_F(StorySequenceTest, MakeFood) {
    const double start = Open("Level4");
    Watch({"FirstBar"});
    const auto taps = PlayLines(lines.size());
    ASSERT_GE(lines.size(), 4u);
    const auto calls = Calls(start, taps, 0.3);
    // The guests act the first three lines only; the tool bar comes in 2 s after the last.
    const double end = taps.back() - start;
    std::vector<Cued> table{{calls[0], Cue::Anim, "Korvo 0"},
                            {calls[1], Cue::Anim, "Korvo 1"},
                            {calls[2], Cue::Anim, "Korvo 2"},
                            {end + 2, Cue::Show, "FirstBar"}};
    AddLines(table, calls);
    RunFor(2.5f);
    ExpectSequence(record, table, {.origin = start, .to = end + 2.5}, Frame());
}

TEST_F(StorySequenceTest, Finish) {
    const double start = Open("Level6");
    Watch({"SkipBtn", "ClosingPanel"});
    const auto taps = PlayLines(lines.size());
    ASSERT_EQ(lines.size(), 8u);
    const auto calls = Calls(start, taps, 0.3);
    // Its own skip button pops in after 1.5 s; the rain begins at line 3, and its sound 1 s later.
    std::vector<Cued> table{{1.5, Cue::Show, "SkipBtn"},
                            {1.5, Cue::Scale, "SkipBtn"},
                            {calls[2] + 1, Cue::Sound, "Sounds/LV6/raining"},
                            {calls[5], Cue::Sound, "Sounds/LV6/tail"}};
    for (int line = 1; line <= 8; ++line) {
        table.push_back({calls[line - 1], Cue::Anim, Anim("Korvo", line < 8 ? line - 1 : 8)});
    }
    // After the last line the closing panel opens, and the skip button comes again 1.5 s later.
    const double end = taps.back() - start;
    table.insert(table.end(), {{end, Cue::Show, "ClosingPanel"},
                               {end, Cue::Hide, "SkipBtn"},
                               {end + 1.5, Cue::Show, "SkipBtn"},
                               {end + 1.5, Cue::Scale, "SkipBtn"}});
    AddLines(table, calls);
    RunFor(2);
    ExpectSequence(record, table, {.origin = start, .to = taps.back() - start + 1.8}, Frame());

    // The closing texts: the first voice alone, then each with its text typed and the pictures sliding on, each
    // voice 0.8 s after the last has ended; then the level completes.
    Watch({"TextBar", "Pictures", "HomeButton", "MoreGamesButton"});
    Tap("PlayClosing");
    const double played = Time::Now();
    const std::vector<std::string> texts = Get<Level6Story>("Story")->nextStrings;
    table.clear();
    RunFor(43);
    // Each wait is counted from the frame on which the last voice was heard.
    const auto voicePath = [](std::size_t voice) { return fmt::format("Sounds/LV6/next{}", voice); };
    const auto nextAfter = [&](std::size_t voice) {
        return record.First(Cue::Sound, voicePath(voice)) - played +
               Resources::Load<AudioClip>(voicePath(voice))->Length() + 0.8;
    };
    double at = 0;
    for (std::size_t voice = 0; voice <= texts.size(); ++voice) {
        if (voice > 0) at = nextAfter(voice - 1);
        table.push_back({at, Cue::Sound, voicePath(voice)});
        if (voice > 0) {
            table.push_back({at, Cue::Text, texts[voice - 1]});
            table.push_back({at, Cue::Move, "Pictures"});
            table.push_back({at + 0.7, Cue::Stop, "Pictures"});
        }
        if (voice == 1) {
            table.push_back({at, Cue::Show, "TextBar"});
            table.push_back({at, Cue::Sound, "Sounds/LV6/type"});
        }
    }
    at = nextAfter(texts.size());
    table.push_back({at, Cue::Sound, "UI/all_done"});
    // The level is done as the story ends, and the top buttons drop in 2.25 s later, as the way to the map is taken.
    table.insert(table.end(), {{at + 2.25, Cue::Sound, kRopeSwing},
                               {at + 2.45, Cue::Sound, kRopeSwing},
                               {at + 2.35, Cue::Move, "HomeButton"},
                               {at + 2.45, Cue::Move, "MoreGamesButton"}});
    ExpectSequence(record, table, {played, -Frame() / 2, at + 2.5}, Frame());
}

// The make-up and pack-up stories begin as the level is ready, the others 0.1 s later, with the whoosh; the first
// line's voice then comes after the story's own first wait and opening, and 0.3 s more.
TEST_F(StorySequenceTest, EachStoryBeginsItsLevelsOwnWaitAfterTheLevelIsReady) {
    const struct {
        const char* level;
        double wait, firstVoice;
    } levels[] = {
        // She grows in over 1.5 s; she walks in and wonders for 3 s.
        {"Level1", 0, 0.2 + 1.5 + 0.3},
        {"Level2", 0, 0.2 + 3 + 0.3},
        {"Level3", 0.1, 0.1 + 0.3 + 0.3},
        {"Level4", 0.1, 0.1 + 0.3 + 0.3},
        // The friends come in for 1.5 s, and each of the three complaints takes 1 s.
        {"Level5", 0.1, 0.1 + 0.3 + 1.5 + 3 + 0.3},
        {"Level6", 0.1, 0.1 + 0.3 + 0.3},
    };
    for (const auto& [level, wait, firstVoice] : levels) {
        SCOPED_TRACE(level);
        LoadScene(level);
        ASSERT_TRUE(RunUntil([] {
            const auto view = SceneObject::FindComponent<BaseView>();
            return view && view->isPreloaded();
        }));
        const double ready = Time::Now();
        const std::string voice =
            SoundTimeLinePlayer::ReadVoiceData(Get<LevelStory>("Story")->dialogueCsv->text)[0].filePath;
        const auto heard = [&](const std::string& sound) {
            const auto times = record.Times(Cue::Sound, sound);
            const auto since = std::ranges::find_if(times, [ready](double time) { return time >= ready - 1e-6; });
            return since == times.end() ? std::optional<double>() : *since - ready;
        };
        ASSERT_TRUE(RunUntil([&] { return heard(voice).has_value(); }, 10));
        EXPECT_THAT(heard(kRopeSwing), testing::Optional(testing::DoubleNear(wait, 1e-3)));
        EXPECT_THAT(heard(voice), testing::Optional(testing::DoubleNear(firstVoice, Frame())));
    }
}

TEST_F(StorySequenceTest, TheSkipButtonEndsEachStoryWithItsClosing) {
    // A line whose routine the skip stopped: its text would be typed `at` s after the skip, its voice 0.1 s later.
    const auto held = [this](std::size_t line, double at) {
        return std::vector<Cued>{Never(at, Cue::Text, lines[line].text),
                                 Never(at + 0.1, Cue::Sound, lines[line].filePath)};
    };
    const auto length = [this](std::size_t line) { return Resources::Load<AudioClip>(lines[line].filePath)->Length(); };
    // Rows count from the tap on the skip button, `linesFirst` lines and `after` seconds into the story.
    const struct {
        const char* level;
        std::size_t linesFirst;
        double after;
        std::vector<const char*> watched;
        std::function<std::vector<Cued>()> rows;
    } cases[] = {
        // During the first line: that line ends at once, and the heroine rests.
        {"Level1",
         0,
         2.5,
         {"Zuli"},
         [] {
             return std::vector<Cued>{{0, Cue::Anim, "Zuli 1"}, {0, Cue::Anim, "Zuli 1"}};
         }},
        // While she wonders, 2 s before the first line: no line is spoken and no ring follows.
        {"Level2",
         0,
         1.5,
         {"Reef", "Corner", "Thought"},
         [&] {
             auto rows = held(0, 1.9);
             rows.insert(rows.end(), {{0, Cue::Move, "Reef"},
                                      {0.3, Cue::Gone, "Reef"},
                                      {0.2, Cue::Gone, "Corner"},
                                      {0, Cue::Gone, "Thought"},
                                      Never(2 + length(0) + 0.5, Cue::Sound, "Sounds/LV2/ring")});
             return rows;
         }},
        // During the first line, whose end, which the skip brings, would ring the phone 0.5 s later.
        {"Level2", 0, 4.5, {}, [] { return std::vector<Cued>{Never(0.5, Cue::Sound, "Sounds/LV2/ring")}; }},
        // In the long pause of the experiment, 3 s in: neither "Vo/lab" nor the held line is heard.
        {"Level3",
         8,
         3,
         {"Teacher", "Korvo", "Zuli"},
         [&] {
             auto rows = held(8, 0.3 + 6 + 7.5 + 0.2 - 3);
             rows.insert(rows.end(), {{0, Cue::Gone, "Teacher"},
                                      {0, Cue::Gone, "Korvo"},
                                      {0, Cue::Anim, "Zuli 5"},
                                      Never(0.3 + 6 - 3, Cue::Sound, "Vo/lab")});
             return rows;
         }},
        // During the first line: the guests take the pose of the third.
        {"Level4",
         0,
         1,
         {},
         [] {
             return std::vector<Cued>{{0, Cue::Anim, "Korvo 2"}};
         }},
        // During the complaints, after "Vo/ahhh": the friends go, and the heroine comes in at once; the other two
        // complaints and the first line are not heard.
        {"Level5",
         0,
         2,
         {"Children", "Zuli"},
         [&] {
             auto rows = held(0, 4.8 + 0.2 - 2);
             rows.insert(rows.end(), {{0, Cue::Anim, "Children 4"},
                                      {0, Cue::Move, "Children"},
                                      {0, Cue::Move, "Zuli"},
                                      Never(2.8 - 2, Cue::Sound, "Vo/painful"),
                                      Never(3.8 - 2, Cue::Sound, "Vo/swollen")});
             return rows;
         }},
        // Its own button, up from 1.5 s: the closing panel opens and the button comes back 1.5 s later.
        {"Level6",
         0,
         2.5,
         {"SkipBtn", "ClosingPanel"},
         [] {
             return std::vector<Cued>{
                 {0, Cue::Hide, "SkipBtn"}, {0, Cue::Show, "ClosingPanel"}, {1.5, Cue::Show, "SkipBtn"}};
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        const double start = Open(each.level);
        for (const char* name : each.watched) record.Watch(Find(name));
        const auto taps = PlayLines(each.linesFirst);
        RunFor(static_cast<float>((taps.empty() ? start : taps.back()) + each.after - Time::Now()));
        Tap("SkipBtn");
        const double skip = Time::Now();
        // The subtitle bar is down on the next frame, without its text, and its Next button takes no tap.
        Step();
        const auto bar = Get<BottomText>("SubtitleBar");
        EXPECT_EQ(bar->Object()->AnchoredPosition().y, -250);
        EXPECT_EQ(bar->bottomText->text, "");
        EXPECT_FALSE(bar->btnNext->GetComponent<Image>()->raycastTarget);
        auto rows = each.rows();
        // Nor is the next line heard, which a tap on Next would bring after the level's first wait.
        const double firstWait = std::string(each.level) <= "Level2" ? 0.2 : 0.3;
        rows.push_back(Never(firstWait + 0.3, Cue::Sound, lines[each.linesFirst + 1].filePath));
        const double until = std::ranges::max(rows, {}, &Cued::time).time + 0.5;
        RunFor(static_cast<float>(until));
        ExpectSequence(record, rows, {skip, -Frame() / 2, until}, Frame());
    }
}

}  // namespace
}  // namespace pavolia
