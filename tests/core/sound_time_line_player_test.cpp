/*
 * Checks CSV decoding by itself, then runs sound timelines through the engine. The fixture listens
 * for the subtitle message and records each text with its typing time and the clock's reading, so
 * a test starts some rows, lets frames run and compares the records.
 */
#include "core/sound_time_line_player.h"

#include "core/audio_manager.h"
#include "core/csv.h"
#include "core/messenger.h"
#include "engine/system/clock.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

TEST(CsvTest, Decodes) {
    // A quote opens a quoted field at the field's start, so the one in d"e stays plain text, and a
    // doubled quote inside a quoted field stands for one. A single empty line vanishes, while two
    // in a row leave one row with an empty field.
    const std::pair<const char*, std::vector<CSV::Row>> cases[] = {
        {"", {}},
        {"a,b\nc\n", {{"a", "b"}, {"c"}}},
        {"a,b,", {{"a", "b", ""}}},
        {"\"a,\n\"\"b\"\"\"c,d\"e", {{"a,\n\"b\"c", "d\"e"}}},
        {"a\r\nb", {{"a\r"}, {"b"}}},
        {"a\n\nb", {{"a"}, {"b"}}},
        {"a\n\n\nb", {{"a"}, {""}, {"b"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CSV::Decode(text), rows) << text;
    EXPECT_FALSE(CSV::Decode(std::nullopt));
}

class TimeLineTest : public EngineTest {
protected:
    struct Subtitle {
        std::string text;
        float typingSeconds;
        float shownAt;
    };

    TimeLineTest() {
        Messenger::AddListener(EVENT_SHOW_TIMELINE_TEXT, player, [this](const std::string& text, float seconds) {
            shown.push_back({text, seconds, static_cast<float>(Time::Now())});
        });
    }

    static auto Shown(const char* text, float at) { return FieldsAre(text, _, FloatNear(at, 0.03f)); }

    Ref<SoundTimeLinePlayer> player = SoundTimeLinePlayer::Instance();
    std::vector<Subtitle> shown;
};

TEST_F(TimeLineTest, BadRowsAreLoggedByNumberAndSkipped) {
    // Rows are numbered from 1 after the header, so the one at 2 s, which lacks its text cell, is
    // row 2. A surplus cell is dropped; an empty text and a space before the number are accepted.
    const auto rows =
        player->ReadVoiceData("time,clip,text\n1.5,Vo/1,\"Hi, you\",x\n2,Vo/2\n3s,Vo/3,c\nnan,Vo/4,d\n 5,Vo/5,");
    EXPECT_THAT(rows, ElementsAre(FieldsAre(1.5f, "Vo/1", "Hi, you", ""), FieldsAre(5, "Vo/5", "", "")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("row 2"), HasSubstr("row 3"), HasSubstr("row 4")));
    EXPECT_TRUE(player->ReadVoiceData("").empty());
}

TEST_F(TimeLineTest, RowsStartJustAfterTheirTimeAndAMissingClipStillShowsItsText) {
    player->PlayTimeLine(std::make_shared<TextAsset>("header\n0,UI/loading,one\n0.2,UI/loading,\n1,No/such,two\n"));
    RunFor(0.4f);
    EXPECT_EQ(AudioManager::Instance()->Object()->ChildCount(), 2);
    RunFor(1);
    ASSERT_THAT(shown, ElementsAre(Shown("one", 0.11f), Shown("two", 1.11f)));
    EXPECT_FLOAT_EQ(shown[0].typingSeconds, Resources::Load<AudioClip>("UI/loading")->Length() - 0.2f);
    // A missing clip counts as 0 s long, which leaves 0 - 0.2.
    EXPECT_FLOAT_EQ(shown[1].typingSeconds, -0.2f);
    EXPECT_THAT(TakeErrors(), ElementsAre("can not find sound with path: No/such"));
}

TEST_F(TimeLineTest, RowsOfOneTimeStartAFrameApart) {
    player->StartVoiceTimeLine({{0, "UI/loading", "one"}, {0, "UI/loading", "two"}});
    RunFor(0.2f);
    ASSERT_THAT(shown, ElementsAre(Shown("one", 0.11f), Shown("two", 0.11f)));
    // Half a frame of tolerance rules out both the same frame and a gap of two.
    EXPECT_NEAR(shown[1].shownAt - shown[0].shownAt, frameTime, frameTime / 2);
}

TEST_F(TimeLineTest, ASkipEndsTheFirstTimelineAndMovesTheOthersOn) {
    player->StartVoiceTimeLine({{3, "UI/loading", "skipped"}});
    player->StartVoiceTimeLine({{4, "UI/loading", "sooner"}});
    RunFor(1);
    player->Skip();
    RunFor(5);
    // At the skip the first timeline had 3 - 1 = 2 s to go, so the second comes 2 s earlier: 4.11
    // - 2 = 2.11.
    EXPECT_THAT(shown, ElementsAre(Shown("sooner", 2.11f)));
}

}  // namespace
}  // namespace pavolia
