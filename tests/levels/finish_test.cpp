/*
 * Follows the story of Level6 through its dialogue and closing texts, and checks that it ends once
 * and that its sound loops stop. Enter loads the level and adds a listener that counts endings in
 * `ends`. HearLines taps through the dialogue line by line, while StartClosingTexts skips it and
 * starts the closing texts.
 */
#include "core/audio_manager.h"
#include "core/unlock_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "levels/stories/level6_story.h"
#include "support/engine_test.h"
#include "ui/popups/block_layer.h"

namespace pavolia {
namespace {

constexpr const char* kRain = "Sounds/LV6/raining";
constexpr const char* kTyping = "Sounds/LV6/type";

class FinishTest : public EngineTest {
protected:
    FinishTest() {
        frameTime = 0.05f;
        Enter();
    }

    void Enter() {
        LoadScene("Level6");
        story = Get<Level6Story>("Story");
        // The count is not reset when a test enters the level a second time.
        story->OnStoryEnd.Add(story, [this] { ++ends; });
        RunFor(3);
    }

    void HearLines(int count) {
        for (int line = 0; line < count; ++line) {
            // A line can be tapped on only when the button takes touches and no block layer lies
            // over the screen; an earlier tap would be lost and the count of lines would be wrong.
            ASSERT_TRUE(RunUntil([] { return Get<Image>("Next")->raycastTarget && BlockLayer::blocks().empty(); }));
            Tap("Next");
        }
    }

    void StartClosingTexts() {
        Tap("SkipBtn");
        RunFor(2.5f);
        Tap("PlayClosing");
    }

    bool RunUntilTyped(int index) {
        // The text is typed bit by bit, so it equals its whole string only when the typing is
        // done.
        return RunUntil([&] { return story->nextText->text == story->nextStrings[index]; });
    }

    static bool Sounds(const char* loop) { return AudioManager::Instance()->GetMusicByPath(loop); }

    Ref<Level6Story> story;
    int ends = 0;
};

TEST_F(FinishTest, AfterAWholeDialogueTheSkipButtonOnlyEndsTheStory) {
    HearLines(8);
    ASSERT_TRUE(story->next->IsActive());
    EXPECT_FALSE(Sounds(kRain));
    EXPECT_FALSE(Find("SkipBtn")->IsActive()) << "it still offers to skip the dialogue";

    RunFor(2.5f);
    EXPECT_EQ(ends, 0);
    Tap("SkipBtn");
    EXPECT_EQ(ends, 1);
    RunFor(1.8f);
    EXPECT_FALSE(Find("SkipBtn")->IsActive());
    EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), 1);
}

TEST_F(FinishTest, ASecondOnNextLeavesEachTextItsTimeAndItsPicture) {
    StartClosingTexts();
    for (int text = 0; text < 5; ++text) {
        story->OnNext();
        ASSERT_TRUE(RunUntilTyped(text));
        // The pictures stand 768 apart: text 0 is shown at -768 and text 4 at -3840. A second
        // OnNext that counted would put the strip one picture too far.
        EXPECT_FLOAT_EQ(story->nextDisplay->AnchoredPosition().x, -768.0f * (text + 1));
        EXPECT_TRUE(Sounds(kTyping));
        EXPECT_EQ(ends, 0);
    }
    RunFor(1.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Sounds(kTyping));
}

TEST_F(FinishTest, SkippingATextEndsTheStoryOnce) {
    StartClosingTexts();
    ASSERT_TRUE(RunUntilTyped(1));
    Tap("SkipBtn");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Sounds(kTyping));
    RunFor(1.8f);
    EXPECT_EQ(ends, 1);
    // The second text still stands, so the skip also kept the later ones from being typed.
    EXPECT_EQ(story->nextText->text, story->nextStrings[1]);
}

TEST_F(FinishTest, TheLoopsEndWithTheScene) {
    HearLines(3);
    ASSERT_TRUE(Sounds(kRain));
    LoadScene("LoadingPage");
    EXPECT_FALSE(Sounds(kRain));

    Enter();
    StartClosingTexts();
    ASSERT_TRUE(RunUntil([] { return Sounds(kTyping); }));
    LoadScene("LoadingPage");
    EXPECT_FALSE(Sounds(kTyping));
}

}  // namespace
}  // namespace pavolia
