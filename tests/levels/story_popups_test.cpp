/*
 * Drives the reward wheel, the narrated picture popup and the two-sided talk panel with taps and
 * simulated time, on the scene that PopupStage builds. The popup tests wait for the opening before
 * they act, then check layout and sound, and take a reference that has turned null as the sign of
 * closing. The talk tests share one panel on the canvas and call its lines directly, checking what
 * shows at once and what shows after a second.
 */
#include "engine/canvas/image.h"
#include "levels/popup_stage.h"
#include "levels/popups/finish_reward_pop_up.h"
#include "levels/popups/story_board_popup.h"
#include "levels/stories/talk_ui_controller.h"

namespace pavolia {
namespace {

using RewardWheelTest = PopupStage;

TEST_F(RewardWheelTest, TheRewardUnderThePointerFliesIntoTheLight) {
    frameTime = 0.05f;
    for (int round = 0; round < 6; ++round) {
        const auto popUp = BasePopUp::Show<FinishRewardPopUp>("FinishRewardPopUp");
        AwaitOpening(popUp);
        Tap("Spin");
        // The prize is settled by the first tap, so the index can be read while the wheel still
        // turns.
        const int won = popUp->rewardIndex();
        ASSERT_LT(won, 5);
        // Held from here because the reward later moves under finishMask, after which the same
        // child index would no longer find it.
        const auto reward = popUp->content->Child(won);
        RunFor(1);
        Tap("Spin");
        RunFor(7.2f);
        // Six full turns and 60 degrees for each place: reward 2 stops at -2160 - 120 = -2280.
        EXPECT_NEAR(popUp->spinContent->Object()->LocalRotation(), -2160 - 60 * won, 0.01f);
        EXPECT_NEAR(reward->Position().x, Find("Pointer")->Position().x, 0.01f);
        EXPECT_GT(reward->Position().y, popUp->content->Position().y);
        EXPECT_FALSE(popUp->finishMask->IsActive());

        RunFor(2);
        EXPECT_EQ(reward->Parent(), popUp->finishMask);
        EXPECT_LT(glm::distance(reward->Position(), popUp->lightImage->Position()), 0.01f);
        EXPECT_NEAR(reward->LocalScale().x, 1.2f, 0.001f) << "it grows in the light";
        Tap("CloseButton");
        ASSERT_TRUE(RunUntil([&] { return !popUp; }));
        Step();
    }
}

class StoryBoardTest : public PopupStage {
protected:
    static constexpr const char* kNarration = "Popups/storyboard";

    Ref<StoryBoardPopup> Open(const std::string& text) {
        const auto popUp = StoryBoardPopup::ShowStoyBoard("StoryPage/page2.png", text, kNarration, 2);
        AwaitOpening(popUp);
        return popUp;
    }
};

TEST_F(StoryBoardTest, ShowsBothPicturesAndClosesAfterItsTime) {
    const auto popUp = Open("Popups/storyboard_text.png");
    // Asserted, not expected, as the next lines read through both textures.
    ASSERT_TRUE(popUp->bg->texture && popUp->txtInfo->texture);
    EXPECT_EQ(popUp->bg->texture->name, "page2.png");
    EXPECT_EQ(popUp->txtInfo->Object()->Size(), popUp->txtInfo->texture->Size());
    // The popup is given 2 s: 1.9 s after opening the narration still plays, and at 2.1 s it has
    // stopped.
    RunFor(1.9f);
    EXPECT_TRUE(Plays(kNarration));
    RunFor(0.2f);
    EXPECT_FALSE(Plays(kNarration));
    EXPECT_TRUE(RunUntil([&] { return !popUp; }));
}

// The picture's frame stands inside the popup, above its words, which are not drawn over.
TEST_F(StoryBoardTest, TheFrameLeavesTheWordsBelowItInSight) {
    const auto popUp = Open("Popups/storyboard_text.png");
    RunFor(1);
    const auto onScreen = [](Ref<SceneObject> object) {
        const Rect area = object->LocalRect();
        const Vec2 a = ScreenPoint(Vec2(object->ToWorld(Vec3(area.Min(), 0))));
        const Vec2 b = ScreenPoint(Vec2(object->ToWorld(Vec3(area.Max(), 0))));
        // Sorted by coordinate, so a transform that flips the object still gives a proper
        // rectangle.
        return Rect::Between(glm::min(a, b), glm::max(a, b));
    };
    const Rect frame = onScreen(Find("Frame")), words = onScreen(popUp->txtInfo->Object());
    const Rect inside = onScreen(popUp->container);
    EXPECT_FALSE(frame.Overlaps(words));
    // The far corner is taken one unit inward, so that a frame flush with the popup's edge still
    // counts as inside.
    EXPECT_TRUE(inside.Contains(frame.Min()) && inside.Contains(frame.Max() - Vec2(1)));
}

TEST_F(StoryBoardTest, OpensWithoutItsTextAndClosesEarlyByItsButton) {
    const auto popUp = Open("Popups/missing.png");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(popUp->txtInfo->IsEnabled());
    Tap("CloseButton");
    EXPECT_FALSE(Plays(kNarration));
    // The limit is shorter than the popup's own 2 s, so closing within it is the button's doing.
    EXPECT_TRUE(RunUntil([&] { return !popUp; }, 1.7f));
}

class TalkUITest : public PopupStage {
protected:
    void ZuliSpeaks() { talk->ShowLeft("Popups/talk_zuli.png", "Popups/talk_zuli", true); }
    void KorvoSpeaks() { talk->ShowRight("Popups/talk_korvo.png", "Popups/talk_korvo", true); }
    void TapNext() {
        talk->ShowNextBtn();
        RunFor(1);
        Tap("Next");
    }

    // Initialized after the base constructor has run, so the canvas already exists.
    Ref<TalkUIController> talk = Instantiate("TalkUI", canvas)->GetComponent<TalkUIController>();
};

TEST_F(TalkUITest, SpeakersTakeTurnsOnTheirOwnSides) {
    ZuliSpeaks();
    RunFor(1);
    EXPECT_TRUE(Plays("Popups/talk_zuli"));
    EXPECT_EQ(talk->rightTxt->AnchoredPosition().x, 307);
    EXPECT_EQ(talk->leftIcon->AnchoredPosition().x, -238);
    // A second line by the same speaker leaves the bubble at full size at once, with no new
    // growing in.
    ZuliSpeaks();
    EXPECT_EQ(talk->leftBg->LocalScale(), Vec3(1));
    talk->StopSound();
    EXPECT_FALSE(Plays("Popups/talk_zuli"));

    KorvoSpeaks();
    EXPECT_FALSE(talk->leftBg->IsActive() || talk->leftIcon->IsActive() || talk->rightTxt->IsActive());
    RunFor(1);
    EXPECT_FALSE(Plays("Popups/talk_zuli"));
    EXPECT_EQ(talk->rightBg->LocalScale(), Vec3(-1, 1, 1));
    // The right bubble is mirrored by its x scale of -1, so its child needs a negative x scale of
    // its own: -1 * -1 = 1.
    EXPECT_GT(talk->rightBg->Child(0)->WorldScale().x, 0) << "the words must not be mirrored";
    EXPECT_EQ(talk->leftTxt->AnchoredPosition().x, -307);
    EXPECT_EQ(talk->rightIcon->AnchoredPosition().x, 238);
}

TEST_F(TalkUITest, NextLeadsFromLineToLine) {
    int lines = 0;
    std::function<void()> speak = [&] {
        ++lines < 3 ? ZuliSpeaks() : KorvoSpeaks();
        if (lines < 4) talk->onNext.Add(talk, speak);
    };
    speak();
    for (const int expected : {2, 3, 4, 4}) {
        TapNext();
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(TalkUITest, HidingWinsOverALineThatIsStillLoading) {
    talk->onNext.Add(talk, [] { ADD_FAILURE() << "Next answered after hiding"; });
    ZuliSpeaks();
    talk->Hide();
    // Shows and taps Next even after hiding, and its 1 s wait gives the line time to load; neither
    // may bring the panel back.
    TapNext();
    EXPECT_EQ(talk->leftBg->LocalScale(), Vec3(0));
    EXPECT_FALSE(talk->leftIcon->IsActive() || talk->rightTxt->IsActive());
    EXPECT_FALSE(Plays("Popups/talk_zuli"));
}

}  // namespace
}  // namespace pavolia
