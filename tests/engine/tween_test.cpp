/*
 * Runs tweens on one object in simulated time and compares its position or rotation with values
 * worked out by hand. A shared counter, passed as completion or sequence callback, shows whether
 * and how often a tween got to its end. Killing, completing and destroying the target are told
 * apart by that counter. The last tests need no engine and check the easing curves and the typed
 * text directly.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace pavolia {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return object->Position().x; }

    Ref<SceneObject> object = SceneObject::Create("Ball");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

// Both parameters are taken by value, so they live in the coroutine's own frame. A reference to
// the caller's temporary function would be dead by the time the tween ends.
Routine AwaitThen(Tween tween, std::function<void()> action) {
    co_await tween;
    action();
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutQuad) {
    tween::MoveX(object, 20, 1).Delay(0.5f).OnComplete(object, count);
    RunFor(0.25f);
    object->SetPosition(Vec2(10, 0));
    object->SetActive(false);
    RunFor(0.75f);
    // The move begins at 0.5 s and reads 10 as its start, not the earlier 0. Half-way through,
    // OutQuad gives 0.75, so x is 10 + 10 * 0.75 = 17.5, and the inactive object does not hold it
    // up.
    EXPECT_NEAR(X(), 17.5f, 1e-3f);
    RunFor(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingSkipsCompletionButResumesARoutine) {
    bool resumed = false;
    const Tween move = tween::MoveX(object, 1, 1).OnComplete(object, count);
    object->AddComponent<Component>()->StartRoutine(AwaitThen(move, [&] { resumed = true; }));
    tween::Kill(object);
    Step();
    EXPECT_TRUE(resumed);

    const auto other = SceneObject::Create("Other");
    // The callback belongs to the living object, so its silence comes from the death of the
    // tween's target.
    tween::Scale(other, 2, 0.1f).OnComplete(object, count);
    other->Destroy();
    RunFor(1);
    EXPECT_EQ(completions, 0);

    tween::Jump(object, {3, 0, 0}, 1, 2, 5).OnComplete(object, count);
    tween::Complete(object);
    EXPECT_EQ(object->Position(), Vec3(3, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ItsOwnCallbacksMayCompleteItOrDestroyItsTarget) {
    const auto complete = [this] { tween::Complete(object); };
    // The callback completes the sequence that is running it. The rest must still run through
    // once: the five-second move ends at 3 and the count goes up by one.
    Sequence(object).AppendCallback(complete).Append(tween::MoveX(object, 3, 5)).AppendCallback(count);
    Step();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(completions, 1);

    const auto other = SceneObject::Create("Other");
    // The sequence belongs to the destroyed object, so its remaining move must not run, although
    // that would act on an object still alive.
    Sequence(other)
        .AppendCallback([other] { other->DestroyNow(); })
        .Append(tween::MoveX(object, 4, 0))
        .OnComplete(object, count);
    Step();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotatesTheShortWayUnlessRelative) {
    tween::Rotate(object, 350, 0);
    Step();
    EXPECT_EQ(object->Rotation(), -10);
    tween::Rotate(object, 720, 1).Relative().With(Ease::Linear);
    RunFor(0.5f);
    // -10 + 720 / 2 = 350. Taken the short way, two full turns would be no turn at all.
    EXPECT_NEAR(object->Rotation(), 350, 0.1f);
}

TEST_F(TweenTest, SequencesChainAndLoop) {
    // At 2.5 s a restarted round is half-way from 0 to 10, at 5, while a yoyo is half-way back
    // from 30 to 10, at 20. At 4.5 s both are going forward again and at 5.
    for (const auto& [loop, expected] : {std::pair{Loop::Restart, 5.0f}, std::pair{Loop::Yoyo, 20.0f}}) {
        object->SetPosition(Vec2(0));
        completions = 0;
        Sequence(object)
            .Append(tween::MoveX(object, 10, 1).With(Ease::Linear))
            .AppendCallback(count)
            .Append(tween::MoveX(object, 30, 1).With(Ease::Linear))
            .Loops(kForever, loop);
        RunFor(2.5f);
        EXPECT_NEAR(X(), expected, 0.01f);
        EXPECT_EQ(completions, 1);
        RunFor(2);
        EXPECT_NEAR(X(), 5, 0.01f);
        // The sequence has no end, so it would otherwise keep moving the object during the next
        // case.
        tween::Kill(object);
    }
}

// A yoyo goes there in one round and the same way back in the next, through every point of both, and ends where the
// last round ends.
TEST_F(TweenTest, AYoyoComesBackTheWayItWent) {
    tween::MoveX(object, 10, 1).With(Ease::Linear).Loops(3, Loop::Yoyo).OnComplete(object, count);
    for (int tenth = 1; tenth <= 30; ++tenth) {
        Step(6);
        const float round = tenth / 10.0f;
        // For example, 1.4 s is on the way back at 0.6, so x is 6, and 2.3 s is on the third way
        // out at 0.3, so x is 3.
        const float there = round <= 1 ? round : round <= 2 ? 2 - round : round - 2;
        EXPECT_NEAR(X(), 10 * there, 0.05f) << round << " s in";
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AJumpPeaksAtItsHeightAndAnIntervalHoldsASequence) {
    tween::Jump(object, {4, 0, 0}, 2, 1, 1);
    RunFor(0.5f);
    EXPECT_NEAR(object->Position().y, 2, 0.05f);

    Sequence(object).AppendInterval(1).AppendCallback(count);
    RunFor(0.9f);
    EXPECT_EQ(completions, 0);
    RunFor(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST(Ease, TheShapesThePagesNameHaveTheirKnownValues) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::InOutSine, 0.75f, 0.8536f}, {Ease::OutQuart, 0.5f, 0.9375f},
    };
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Eased(ease, t), value, 1e-4f) << static_cast<int>(ease);
}

TEST(Ease, EveryShapeIsUnbroken) {
    for (const auto& [name, ease] : NamesOf(Ease{})) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring points are 0.001 apart, so a step of 0.05 means a jump, such as one
            // where two pieces of a curve do not meet.
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << name << " at " << i;
        }
    }
}

TEST(TypedText, KeepsMarkupAndLettersWhole) {
    // Four letters are visible, so half of them is é and b. Tags do not count, é counts once
    // despite its two bytes, and the open tag is closed again.
    EXPECT_EQ(tween::Typed("é<color=#f00>bc</color>d", 0.5f), "é<color=#f00>b</color>");
    EXPECT_EQ(tween::Typed("1 < 2 > 0", 1.0f / 3), "1 <");
}

}  // namespace
}  // namespace pavolia
