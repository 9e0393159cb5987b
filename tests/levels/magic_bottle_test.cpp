// The grotto's potion popup as the child meets it: the hand that shows the way to the bowl, and the stirring.
#include "levels/hand_trail.h"
#include "levels/make_up/magic_bottle_popup_controller.h"
#include "levels/make_up_stage.h"
#include "support/sequence_recorder.h"
#include "tools/drag/base_tool.h"
#include "tools/drag/ui_drag.h"

namespace pavolia {
namespace {

// The constructor runs before each test's body, so these tests begin with the story already
// skipped. A test that must act earlier derives from MakeUpStage directly, as EarlyGrottoTest
// does.
class MagicBottleTest : public MakeUpStage {
protected:
    MagicBottleTest() { StartAndSkipStory(); }

    /// What the hand shows over `seconds`, on its canvas.
    HandTrail::Seen Follow(Ref<SceneObject> hand, float seconds) {
        // The trail hooks into afterEachFrame, so it must exist before the frames run. It takes
        // anchored places because the tests compare them with AnchoredPosition and kBowl, not with
        // screen points.
        HandTrail trail{afterEachFrame, hand, HandTrail::Place::Anchored};
        RunFor(seconds);
        return trail.Passes();
    }
};

TEST_F(MagicBottleTest, TheHandGoesFromTheBottleAndThenFromTheSpoonToTheBowlEveryOnePointSixSeconds) {
    constexpr Vec2 kBowl{0, -175};
    const auto popup = OpenGrotto();
    const Ref<SceneObject> hand = popup->handTip;
    ASSERT_TRUE(hand->IsActive());
    // With a pass every 1.6 s, a window of 4.5 s holds at least two restarts wherever in a pass it
    // begins, and two are needed to measure the interval.
    const HandTrail::Seen first = Follow(hand, 4.5f);
    EXPECT_LT(glm::distance(Vec2(first.start), popup->toolBottlesParent->Child(0)->AnchoredPosition()), 15);
    EXPECT_LT(glm::distance(Vec2(first.end), kBowl), 15) << first.end.x << ", " << first.end.y;
    ASSERT_GE(first.restarts.size(), 2u);
    EXPECT_NEAR(first.restarts[1] - first.restarts[0], 1.6f, frameTime + 0.001f);

    for (const char* bottle : {"Red", "Pink", "Indigo"}) {
        Drag(ScreenPoint(bottle), ScreenPoint("BowlCenter"), 0.6f);
        // Both waits are needed: isBacking is also false before the bottle turns back, so waiting
        // only for false could pass at once and start the next drag too early.
        ASSERT_TRUE(RunUntil([bottle] { return Get<UIDrag>(bottle)->isBacking(); })) << bottle;
        ASSERT_TRUE(RunUntil([bottle] { return !Get<UIDrag>(bottle)->isBacking(); })) << bottle;
    }
    ASSERT_TRUE(RunUntil([this] { return Logged("OnBowlAnimationDone: 3"); }));
    const Ref<SceneObject> spoon = Find("Spoon");
    // Stops one frame short of the 4 s wait, when the spoon must still refuse touches. The next
    // run brings the total to 4.5 s and one frame, just past the end of its arrival.
    RunFor(4 - frameTime);
    EXPECT_FALSE(Get<BaseTool>("Spoon")->GetTouchEnable()) << "the spoon waits 4 s and takes 0.5 s to come";
    RunFor(0.5f + 2 * frameTime);
    ASSERT_TRUE(Get<BaseTool>("Spoon")->GetTouchEnable());
    const HandTrail::Seen stirring = Follow(hand, 3.3f);
    EXPECT_FALSE(stirring.restarts.empty());
    EXPECT_LT(glm::distance(Vec2(stirring.start), spoon->AnchoredPosition()), 15) << "the hand starts at the spoon";
    EXPECT_LT(glm::distance(Vec2(stirring.end), kBowl), 15) << stirring.end.x << ", " << stirring.end.y;
}

// A child quick enough to open the grotto while the tool bar is still coming in gets no hand over it.
class EarlyGrottoTest : public MakeUpStage {};

TEST_F(EarlyGrottoTest, OpenedBeforeTheBarIsInTheGrottoIsNotPointedOver) {
    LoadScene("Level1");
    RunFor(0.3f);
    Tap("SkipBtn");
    float seconds = 0;
    // Taps the tool again and again so that the popup opens at the first moment the bar allows it.
    // Each round counts as three frames, and the loop gives up after 5 s.
    for (; !SceneObject::FindComponent<MagicBottlePopupController>() && seconds < 5; seconds += 3 * frameTime) {
        Tap("BottleTool");
        Step();
    }
    RunFor(4);
    EXPECT_FALSE(Find("HandTip")->IsActive()) << seconds;
}

TEST_F(MagicBottleTest, ABottleOpensAfterSevenTenthsOfASecondPoursToItsSoundAndTintsTheWaterAfterTwoAndAHalf) {
    // Times of the first hover, the first change of colour and the latest change; -1 means not
    // seen yet.
    struct Seen {
        double hovered = -1, tinted = -1, settled = -1;
        Color last;
    };
    SequenceRecorder record{afterEachFrame};
    const auto popup = OpenGrotto();
    const Color still = popup->GetWaterColor();
    // Shared because the hook below is kept in the fixture and holds its own copy of the pointer,
    // while the test reads the same values through this one.
    const auto seen = std::make_shared<Seen>(Seen{.last = still});
    // Assigning the hook replaces the old one, so the old one is captured and called first;
    // otherwise the recorder made above would get no more frames. The recorder must therefore be
    // made before this line.
    afterEachFrame = [this, recorder = afterEachFrame, popup, still, seen] {
        recorder();
        if (seen->hovered < 0 && Logged("OnBottleHover")) seen->hovered = Time::Now();
        const Color now = popup->GetWaterColor();
        if (seen->tinted < 0 && now != still) seen->tinted = Time::Now();
        // Overwritten at every change, so it ends as the time of the last one, when the tint is
        // complete: 2.5 + 0.7 = 3.2 s after the hover.
        if (now != seen->last) seen->settled = Time::Now();
        seen->last = now;
    };
    Drag(ScreenPoint("Red"), ScreenPoint("BowlCenter"), 0.6f);
    ASSERT_TRUE(RunUntil([] { return Get<UIDrag>("Red")->isBacking(); }));
    ASSERT_TRUE(RunUntil([] { return !Get<UIDrag>("Red")->isBacking(); }));
    RunFor(1);

    ASSERT_GE(seen->hovered, 0);
    // Events are noticed only once a frame, so a time may be off by about a frame.
    const double tolerance = 1.5 * frameTime;
    EXPECT_NEAR(record.First(Cue::Sound, "Sounds/LV1/open_bottle") - seen->hovered, 0.7, tolerance);
    EXPECT_NEAR(seen->tinted - seen->hovered, 2.5, tolerance) << "the water takes the colour";
    EXPECT_NEAR(seen->settled - seen->hovered, 2.5 + 0.7, tolerance) << "over 0.7 s";
    const auto pours = record.Times(Cue::Sound, "Sounds/LV1/pouring");
    ASSERT_EQ(pours.size(), 1u) << "the pour is heard";
    EXPECT_GT(pours[0], record.First(Cue::Sound, "Sounds/LV1/open_bottle"));
}

TEST_F(MagicBottleTest, StirringSplashesThenPoursAfterFiveAndAHalfSecondsAndClosesAfterNine) {
    SequenceRecorder record{afterEachFrame};
    const auto popup = OpenGrotto();
    for (const char* bottle : {"Red", "Pink", "Indigo"}) {
        Drag(ScreenPoint(bottle), ScreenPoint("BowlCenter"), 0.6f);
        ASSERT_TRUE(RunUntil([bottle] { return Get<UIDrag>(bottle)->isBacking(); })) << bottle;
        ASSERT_TRUE(RunUntil([bottle] { return !Get<UIDrag>(bottle)->isBacking(); })) << bottle;
    }
    ASSERT_TRUE(RunUntil([] { return Get<BaseTool>("Spoon")->GetTouchEnable(); }));
    record.Watch(Find("Spoon"));
    record.Watch(popup->container);
    // Copied now because the popup is gone by the time the name is needed.
    const std::string grotto = popup->container->name;
    Drag(ScreenPoint("Spoon"), ScreenPoint("ForSpoon"), 0.6f);
    ASSERT_TRUE(RunUntil([popup] { return !popup; }, 15));

    // The moment the spoon disappears is the zero from which the splash, the pour and the close
    // are measured.
    const double stirred = record.First(Cue::Gone, "Spoon");
    const double tolerance = 1.5 * frameTime;
    ExpectSequence(record, {{0, Cue::Sound, "Sounds/LV1/water_splash"}}, {stirred}, tolerance);
    // Looks at every occurrence, not the first, because the record began before the bottles were
    // poured and holds their sounds too. With the spoon gone at 30 s, a pour at 35.5 s matches,
    // while those of the bottles do not.
    const auto near = [&](Cue cue, const std::string& subject, double after) {
        return std::ranges::any_of(record.Times(cue, subject),
                                   [&](double time) { return std::abs(time - stirred - after) <= tolerance; });
    };
    EXPECT_TRUE(near(Cue::Sound, "Sounds/LV1/pouring", 5.5));
    // A popup's close begins with half a second's wait.
    EXPECT_TRUE(near(Cue::Scale, grotto, 9 + 0.5)) << "it closes";
}

}  // namespace
}  // namespace pavolia
