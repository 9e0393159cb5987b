/*
 * Plays voice lines through AudioHelper and checks the subtitle bar that types their words. The
 * fixture joins the helper to a bar, and Say starts a line whose end is counted in ended. The
 * tests then run time relative to the length that Say returns, so they do not depend on how long
 * the clip is. An anchored y of 50 means that the bar is in view, and -250 that it has gone.
 */
#include "core/messenger.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/system/clock.h"
#include "pages_fixture.h"
#include "ui/widgets/audio_helper.h"
#include "ui/widgets/bottom_text.h"

namespace pavolia {
namespace {

constexpr const char* kVoice = "Dialogue/StoryPage/Page1/1";

class SubtitleTest : public PagesTest {
protected:
    SubtitleTest() { helper->bottomText = bar; }

    // Returns the length of the voice in seconds, or 0 when the line was not started, as the
    // missing and the doubled line show.
    float Say(const std::string& path = kVoice) {
        return helper->PlaySoundEffectWithText(path, "Hello there", true, witness, [this] { ++ended; });
    }

    // The base constructor has set up Services before these initialisers run, and the singletons
    // are asked for after that.
    Ref<BottomText> bar = Instantiate("Hud/SubtitleBar", BuildCanvas())->GetComponent<BottomText>();
    Ref<AudioHelper> helper = AudioHelper::Instance();
    Ref<Tracked> witness = AudioManager::Instance();
    int ended = 0;
};

TEST_F(SubtitleTest, ALineIsTypedAndEndsWithItsVoiceEvenWhenMuted) {
    AudioListener::SetVolume(0);
    const float length = Say();
    RunFor(length / 2);
    EXPECT_THAT(bar->bottomText->text, ::testing::AllOf(::testing::StartsWith("He"), ::testing::Ne("Hello there")));
    EXPECT_EQ(bar->Object()->AnchoredPosition().y, 50);
    RunFor(length / 2 + 0.2f);
    EXPECT_EQ(bar->bottomText->text, "Hello there");
    // The end is reported between 0.2 and 0.4 s after the voice, later than the last letter.
    EXPECT_EQ(ended, 0);
    RunFor(0.2f);
    EXPECT_EQ(ended, 1);
}

TEST_F(SubtitleTest, TheWordsAreTypedEvenlyFromAFifthOfASecondUntilTheVoiceEnds) {
    // Long enough for each letter to take about a frame.
    std::string words;
    for (int i = 0; i < 10; ++i) words += "Hello there ";
    const auto all = static_cast<float>(words.size());
    const double said = Time::Now();
    const float length = helper->PlaySoundEffectWithText(kVoice, words, true, witness, {});
    const float typing = length - 0.2f;
    const auto since = [said] { return static_cast<float>(Time::Now() - said); };
    const auto letters = [this] { return static_cast<float>(bar->bottomText->text.size()); };

    RunFor(0.2f - frameTime);
    EXPECT_EQ(letters(), 0);
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        // Runs up to a moment counted from the start, so rounding to whole frames does not add up.
        // With 120 letters, a share of 0.25 expects 30, give or take 2.
        RunFor(0.2f + share * typing - since());
        EXPECT_NEAR(letters(), share * all, 2) << share;
    }
    ASSERT_TRUE(RunUntil([&] { return letters() == all; }));
    EXPECT_NEAR(since(), length, 2 * frameTime) << "the last letter comes with the end of the voice";
}

TEST_F(SubtitleTest, TheHeadComesInOnTheSpeakersSide) {
    // A text from a voice timeline names no side: it takes the side of the last line, the right before any.
    const std::optional<bool> timeline;
    bool right = true;
    for (const std::optional<bool> given : {timeline, {true}, {false}, timeline}) {
        // Keeps the last side when none is given, so the four rounds expect right, right, left,
        // left.
        right = given.value_or(right);
        SCOPED_TRACE(given ? (right ? "right" : "left") : (right ? "timeline, right" : "timeline, left"));
        if (given) {
            bar->ShowText("Hi", 1, right);
        } else {
            Messenger::DispatchEvent(EVENT_SHOW_TIMELINE_TEXT, std::string("Hi"), 1.0f);
        }
        RunFor(1.1f);
        EXPECT_NEAR(bar->headIcon->Object()->AnchoredPosition().x, right ? -170 : 170, 0.01f);
        EXPECT_NEAR(bar->headIcon->Object()->Position().x, right ? 3.1f : -3.1f, 0.1f);
        EXPECT_EQ(bar->bgImage->Object()->LocalScale().x, right ? 1 : -1);
    }
}

TEST_F(SubtitleTest, NextAnswersOnceAndOnlyWhenTheLineIsComplete) {
    int next = 0;
    bar->OnNextClick.Add(witness, [&] { ++next; });
    const float length = Say();
    RunFor(length + 0.9f);
    Tap("Next");
    EXPECT_EQ(next, 0);
    RunFor(0.5f);
    // Kept from before the first tap, because the bar then leaves and the second tap must land on
    // the same spot.
    const Vec2 button = ScreenPoint("Next");
    Tap(button);
    Tap(button);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(bar->Object()->AnchoredPosition().y, -250);
}

TEST_F(SubtitleTest, ASkippedVoiceStopsAndDoesNotCutTheNextLineShort) {
    const float length = Say();
    RunFor(1);
    bar->NextClick();
    EXPECT_EQ(ended, 1);
    Say();
    RunFor(length);
    // An end left over from the skipped line would come about 1 s before this point and make it 2.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(bar->Object()->AnchoredPosition().y, 50);
    EXPECT_EQ(bar->bgImage->color.a, 1);

    helper->Skip();
    Step();
    EXPECT_EQ(Sounding(kVoice), 0);
    EXPECT_EQ(ended, 2);
}

TEST_F(SubtitleTest, AMissingADoubledAndAnOrphanedLine) {
    EXPECT_EQ(Say("Vo/nothing"), 0);
    // A missing sound still calls back at once, so whoever waits for the line is not left hanging.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Logged("Sound not found: Vo/nothing"));

    const float length = Say();
    EXPECT_EQ(Say(), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Sounding(kVoice), 1);

    helper->Object()->Destroy();
    RunFor(length + 1);
    // Still 1: neither the refused double nor the line whose helper was destroyed calls back.
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace pavolia
