/*
 * Plays short dialogues written on the spot and checks when a story moves on, which side its bar
 * faces and how often it reports its end. Stage writes the dialogue, builds the scene and starts
 * counting ends, but leaves the story unstarted, so each test chooses what happens before
 * StartStory.
 */
#include "levels/stories/level_story.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/type.h"
#include "support/engine_test.h"
#include "ui/widgets/bottom_text.h"

namespace pavolia {
namespace {

// Ten sides, so a dialogue of more than ten rows shows how the pattern repeats.
class PlainStory : public LevelStory {
public:
    PlainStory() : LevelStory("LLRLRLRLRR", 0.2f) {}
};
PAVOLIA_COMPONENT(PlainStory);

class LevelStoryTest : public EngineTest {
protected:
    // Sets story and bar, so it must come first in a test. Stage(2) writes the header,
    // "9,Vo/19,row 1" and "2.7,Vo/19,row 2"; Stage(0) writes the header alone.
    void Stage(int rows) {
        std::string csv = "time,path,text\n";
        for (int row = 1; row <= rows; ++row) csv += fmt::format("{},Vo/19,row {}\n", row == 2 ? "2.7" : "9", row);
        AddFile("texts/Talk.csv", csv);
        Build(R"(
- template: MainCamera
- name: Story
  components:
    AudioHelper: {bottomText: SubtitleBar}
- name: Teller
  components:
    PlainStory: {bottomText: SubtitleBar, dialogueCsv: Talk, headIcons: [Cast/Heads/zuli, Cast/Heads/korvo]}
- template: Canvas
  children:
    - template: Hud/SubtitleBar
    - {template: Hud/SkipBtn, components: {Button: {onClick: [{target: Teller, call: SkipAll}]}}})");
        Step();
        story = Get<PlainStory>("Teller");
        bar = Get<BottomText>("SubtitleBar");
        story->OnStoryEnd.Add(story, [this] { ++ends; });
    }

    Ref<LevelStory> story;
    Ref<BottomText> bar;
    int ends = 0;
};

TEST_F(LevelStoryTest, EachRowWaitsForNextAndTheSidesRepeatPastTen) {
    Stage(13);
    story->StartStory();
    std::string sides;
    for (int row = 1; row <= 13; ++row) {
        RunFor(5);
        ASSERT_EQ(bar->bottomText->text, fmt::format("row {}", row));
        sides += bar->bgImage->Object()->LocalScale().x > 0 ? 'R' : 'L';
        EXPECT_EQ(ends, 0);
        Tap("Next");
    }
    // Rows 11 to 13 take the first three letters again, L, L and R, so the last row shows the
    // second icon.
    EXPECT_EQ(sides, "LLRLRLRLRRLLR");
    EXPECT_EQ(bar->headIcon->sprite, story->headIcons[1]);
    // Still 0 before the last tap, the count may reach only 1 through that tap and both skips.
    story->SkipAll();
    story->Skip();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Find("SkipBtn")->IsActive());
}

TEST_F(LevelStoryTest, SkipCountsOnlyOnceTheStoryHasStarted) {
    Stage(3);
    Tap("SkipBtn");
    EXPECT_EQ(ends, 0);
    story->StartStory();
    RunFor(1);
    ASSERT_EQ(bar->Object()->AnchoredPosition().y, 50);
    Tap("SkipBtn");
    Step();
    // The bar goes down with its line.
    EXPECT_EQ(bar->Object()->AnchoredPosition().y, -250);
    EXPECT_FALSE(Get<Image>("Next")->raycastTarget);
    story->Skip();
    // Long enough for a second end or the next row to show itself, if the skip had left the story
    // running.
    RunFor(5);
    EXPECT_EQ(ends, 1);
    EXPECT_NE(bar->bottomText->text, "row 2");
}

TEST_F(LevelStoryTest, ADialogueWithoutRowsEndsAtOnce) {
    Stage(0);
    story->StartStory();
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace pavolia
