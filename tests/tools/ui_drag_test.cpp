/*
 * Drives drag tools on a bar with simulated touches and checks where they end up, how they look on
 * the way and which events they raise. The pattern is to press, slide or carry, run frames, let
 * go, run long enough for the way back, then compare the tool with its resting state. UIDrag moves
 * the tool and brings it back, CollisionTriggerTool reports targets under it and runs its sounds,
 * particles and tip, and UIToolCompleteCheck handles done and click tools. Events land in one
 * shared list of names in the order they were raised, and taking that list empties it, so a check
 * sees what happened since the last take.
 */
#include <sstream>

#include "core/audio_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/template.h"
#include "support/stage_test.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/tool_icon_button.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "ui/widgets/page_view.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Optional;

// Gives each test a bar with a towel to drag, two targets and a collider that is no target. The
// towel's components are fetched once in SetUp, so a test that restarts the engine has to call
// SetUp again to get live ones.
class ToolBarTest : public StageTest {
protected:
    void SetUp() override {
        // Bar sits 300 pixels left of the middle and 100 pixels make a unit, so the towel rests at
        // world (-3, 0). The targets are the children of Stains; Vase lies outside that container
        // and must not count as one. Towel is the first child of Bar, so coming home also means
        // sibling index 0.
        Stage(R"(
- name: Stains
  children:
    - {name: Jam, position: [1, 1], components: {CircleCollider2D: {}}}
    - {name: Mud, position: [1, -2], components: {CircleCollider2D: {}}}
- {name: Vase, position: [3, 3], components: {CircleCollider2D: {}}}
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: Bar
      position: [-300, 0]
      children:
        - name: Towel
          size: [100, 100]
          components:
            Image: {}
            UIDrag: {releaseAutoBack: true, backEffect: TweenPosition, dragChangeScale: 1.5, dragChangeRotate: 20}
            CollisionTriggerTool: {collidersContainer: /Stains, tool_use_go: InUse, draggingTip: Tip}
            UIToolCompleteCheck: {doneImage: Done}
          children:
            - {name: Done, size: [10, 10], components: {Image: {}}}
            - {name: InUse, active: false}
            - {name: Tip, active: false}
        - {name: Icon, position: [0, 200], size: [50, 50], components: {Image: {}, ToolIconButton: {}}}
        - {name: Tab, position: [0, 300], size: [50, 50], components: {Image: {}, Toggle: {}, ToolIconButton: {}}}
)");
        towel = Find("Towel");
        drag = Get<UIDrag>("Towel");
        tool = Get<CollisionTriggerTool>("Towel");
        check = Get<UIToolCompleteCheck>("Towel");
    }

    // Home is more than a position: the parent, the place among the siblings, scale and rotation
    // must be restored too, and the in-use picture must be off again. Call it after the way back
    // has had time to finish.
    void ExpectHome() {
        EXPECT_EQ(towel->Parent(), Find("Bar"));
        EXPECT_EQ(towel->SiblingIndex(), 0);
        EXPECT_THAT(towel->LocalPosition(), IsAt(0, 0));
        EXPECT_THAT(towel->LocalScale(), IsAt(1, 1));
        // The remainder folds full turns away, so 360 or -360 degrees counts as upright just as 0
        // does.
        EXPECT_NEAR(std::remainder(towel->LocalRotation(), 360), 0, 0.01);
        EXPECT_FALSE(drag->isBacking());
        EXPECT_FALSE(Find("InUse")->IsActive());
    }

    Ref<SceneObject> towel;
    Ref<UIDrag> drag;
    Ref<CollisionTriggerTool> tool;
    Ref<UIToolCompleteCheck> check;
};

// Events are matched as one exact sequence, so an extra, missing or swapped event fails the test.
TEST_F(ToolBarTest, ToolFollowsTheFingerAndGoesBackWithItsEventsInOrder) {
    Listen(drag->OnPrevBeginDragAction, "prev");
    Listen(tool->onToolStart, "tool start");
    Listen(drag->OnBeginDragAction, "begin");
    Listen(drag->OnTweenStartAction, "back");
    Listen(tool->onToolEnd, "tool end");
    Listen(drag->OnEndDragAction, "end");
    Listen(drag->OnTweenOverAction, "over");
    Listen(drag->OnTweenOverActionOnce, "once");

    // The press is 0.2 to the right of the towel's middle at x = -3. That grip is kept during the
    // drag, so a finger at (0, 3) puts the towel at (-0.2, 3).
    Press(At(-2.8f, 0));
    Slide(At(0, 3));
    RunFor(0.5f);
    EXPECT_THAT(towel->Position(), IsAt(-0.2, 3));
    // While held, the towel hangs under Canvas instead of Bar; going home must undo this.
    EXPECT_EQ(towel->Parent(), Find("Canvas"));
    EXPECT_THAT(towel->LocalScale(), IsAt(1.5, 1.5));
    EXPECT_TRUE(Find("InUse")->IsActive() && Find("Tip")->IsActive());
    // With the half second before, the drag is now 3.5 seconds old, past the three seconds that
    // the tip stays.
    RunFor(3);
    EXPECT_FALSE(Find("Tip")->IsActive());
    Release();
    RunFor(0.6f);

    ExpectHome();
    // Each tool event is expected twice for one drag, both times before the drag's own begin or
    // end. The way back is announced before the drag ends, and the two \"over\" events come last,
    // after the tween.
    EXPECT_THAT(TakeHeard(), ElementsAre("prev", "tool start", "tool start", "begin", "back", "tool end", "tool end",
                                         "end", "over", "once"));
    Tap("Towel");
    RunFor(0.6f);
    // The second trip ends with \"over\" and not \"once\": the Once listener is used up by the
    // first return.
    EXPECT_EQ(TakeHeard().back(), "over");
}

TEST_F(ToolBarTest, NoMishapLeavesTheToolAwayFromHome) {
    // A map iterates by key, so the mishaps run in alphabetical order and not as written. Each
    // starts from the home position that the check at the end of the previous round has confirmed.
    const std::map<std::string, std::function<void()>> mishaps{
        {"focus lost", [&] { Input::PostFocus(false), Step(), Input::PostFocus(true); }},
        {"tweens killed on the way", [&] { Release(), Step(5), tween::Kill(towel); }},
        {"grabbed on the way", [&] { Release(), Step(5), Press(ScreenPoint("Towel")), Slide(At(2, 2)); }},
        {"sent back twice", [&] { drag->BackPosition(), Step(5), drag->BackPosition(); }},
        {"hidden while held", [&] { towel->SetActive(false), Release(), towel->SetActive(true); }},
        {"locked, then grabbed again",
         [&] { tool->SetDragEnable(false), Release(), tool->SetDragEnable(true), Carry("Towel", At(2, 0)); }},
    };
    Listen(drag->OnTweenOverAction, "over");
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        Carry("Towel", At(0, 3));
        ASSERT_TRUE(drag->isDragging());
        mishap();
        // Some mishaps leave the finger down, such as the second grab, and others have already
        // released it. Letting go here brings both kinds to the same state before the wait.
        Release();
        RunFor(1);
        ExpectHome();
        // One return in total, however often the way back was started: an interrupted or doubled
        // way back must not report its end a second time.
        EXPECT_THAT(TakeHeard(), ElementsAre("over"));
    }
}

TEST_F(ToolBarTest, EachBackEffectEndsAtHomeOrInDestruction) {
    using enum DragBackEffect;
    Listen(drag->OnTweenOverAction, "over");
    // These three effects keep the towel, so one object can go through them in turn. Even None has
    // to end at home and report that it is over.
    for (const DragBackEffect effect : {None, Immediately, TweenScale}) {
        drag->backEffect = effect;
        Carry("Towel", At(0, 3));
        Release();
        if (effect == TweenScale) {
            // It jumps back and grows there from nothing.
            EXPECT_THAT(towel->LocalPosition(), IsAt(0, 0));
            // The growth has hardly begun at this point, so the scale must still be near zero
            // although the position is already right.
            EXPECT_LT(towel->LocalScale().x, 0.2f);
        }
        RunFor(0.6f);
        ExpectHome();
        EXPECT_THAT(TakeHeard(), ElementsAre("over"));
    }
    for (const DragBackEffect effect : {ScaleDestroy, FadeOutDestroy, Destroy}) {
        // These effects destroy what they act on, so each gets its own copy and the towel survives
        // for the next round.
        const auto copy = towel->Copy(Find("Bar"));
        Listen(copy->GetComponent<UIDrag>()->OnTweenOverAction, "over");
        copy->GetComponent<UIDrag>()->BackPosition(effect, 0.5f);
        RunFor(0.4f);
        // With a duration of 0.5 seconds, the two animated effects still have their object at 0.4
        // seconds, while Destroy has removed it by then. At 0.6 seconds the handle is empty for
        // all three.
        EXPECT_EQ(static_cast<bool>(copy), effect != Destroy);
        RunFor(0.2f);
        EXPECT_FALSE(copy);
        EXPECT_THAT(TakeHeard(), ElementsAre("over"));
    }
}

// Until a drag has begun there is no recorded place to return to. A way back must then leave the
// towel at (7, 8) instead of sending it to some default position, scale or parent.
TEST_F(ToolBarTest, AWayBackBeforeAnyDragMovesNothing) {
    towel->SetLocalPosition(Vec2(7, 8));
    drag->BackPosition();
    RunFor(0.6f);
    EXPECT_THAT(towel->LocalPosition(), IsAt(7, 8));
    EXPECT_THAT(towel->LocalScale(), IsAt(1, 1));
    EXPECT_EQ(towel->Parent(), Find("Bar"));
}

TEST_F(ToolBarTest, WithoutAutoBackItLiesWhereDroppedAndQuickGrabsDoNotGrowIt) {
    drag->releaseAutoBack = false;
    // With no node set and a name that matches nothing in the scene, there is no parent to move
    // to, so the towel must stay under Bar while it is held.
    drag->dragingParentNode = nullptr;
    drag->dragingParent = "Nowhere";
    Carry("Towel", At(0, 3));
    EXPECT_EQ(towel->Parent(), Find("Bar"));
    Release();
    // The second grab follows the first release without a pause, so the scale may still be
    // changing. If that passing scale were taken as the normal one, the towel would end larger
    // than 1.
    Carry("Towel", At(0, 2));
    Release();
    RunFor(1);
    EXPECT_THAT(towel->Position(), IsAt(0, 2));
    EXPECT_THAT(towel->LocalScale(), IsAt(1, 1));
}

// Held with an offset that would take it past the edge of the screen, a tool comes back toward the finger to stay in
// sight, and no further than the finger: taken to a corner, it ends on the finger. Each of the four edges gives way
// to an offset toward it.
TEST_F(ToolBarTest, AnOffsetGivesWayAtTheEdgesOfTheScreenAndNoFurtherThanTheFinger) {
    // The first screen is as wide as the design, so its pixels match design pixels. The second is
    // narrower, which scales the towel by 720 / 768 = 0.9375, and much taller.
    for (const Vec2 screen : {Vec2(768, 1024), Vec2(720, 1560)}) {
        for (const Vec2 toward : {Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1)}) {
            // The size has to be set before the restart to take effect, and SetUp then rebuilds
            // the stage and refreshes the handles to the towel.
            options.screenSize = screen;
            Restart();
            SetUp();
            drag->dragOffset = 150.0f * toward;
            // The screen rectangle around the towel as drawn, with its current growth and tilt
            // included, rather than its plain size.
            const auto drawn = [&] {
                const Rect world = BoundsOf(towel->LocalRect(), towel->WorldMatrix());
                return Rect::Between(ScreenPoint(world.Min()), ScreenPoint(world.Max()));
            };
            std::ostringstream where;
            where << screen.x << "x" << screen.y << ", offset " << toward.x * 150 << ", " << toward.y * 150;
            Vec2 finger = At(0, 0);
            Press(ScreenPoint("Towel"));
            Slide(finger, 0.5f);
            RunFor(0.5f);
            // Held, the towel is 150 pixels of the design's width across and turned by 20 degrees, half of it on
            // either side of the finger.
            const float half = 75 * (std::cos(glm::radians(20.0f)) + std::sin(glm::radians(20.0f))) * screen.x / 768;
            // To the corner, a few pixels a frame, and held there.
            for (int frame = 0; frame < 300; ++frame) {
                // From the middle of a 768 x 1024 screen the corner is 384 / 4 = 96 frames away
                // across and about 86 up or down. The 300 frames therefore include a long hold at
                // the corner. The clamp keeps the finger on the last pixel of the screen.
                finger = glm::clamp(finger + Vec2(4, 6) * toward, Vec2(0), screen - 1.0f);
                MoveTo(finger);
                const Rect seen = drawn();
                // This is where the tool is heading, not where it is drawn, so the limit at the
                // finger is checked without the lag of the motion.
                const Vec2 goal = ScreenPoint(Vec2(drag->dragTargetWorldPos));
                // Multiplying by the sign of the offset makes one check serve both directions: the
                // goal may shrink back to the finger but not cross to its other side by more than
                // a pixel.
                ASSERT_GE((goal.x - finger.x) * toward.x, -1) << where.str() << ", frame " << frame;
                ASSERT_GE((goal.y - finger.y) * toward.y, -1) << where.str() << ", frame " << frame;
                // The distance to the nearest edge on each axis. Half the turned towel is about 96
                // pixels on the wide screen and 90 on the narrow one. With more room than that, a
                // towel centred on the finger would fit, so it must be fully in sight. Closer to
                // an edge it cannot fit without passing the finger, and only the goal is checked.
                const Vec2 room = glm::min(finger, screen - finger);
                if (room.x > half + 1 && room.y > half + 1) {
                    ASSERT_GE(seen.Min().x, -0.5f) << where.str() << ", frame " << frame;
                    ASSERT_GE(seen.Min().y, -0.5f) << where.str() << ", frame " << frame;
                    ASSERT_LE(seen.Max().x, screen.x + 0.5f) << where.str() << ", frame " << frame;
                    ASSERT_LE(seen.Max().y, screen.y + 0.5f) << where.str() << ", frame " << frame;
                }
            }
            // In the corner the whole 150-pixel offset has been given up on both axes.
            EXPECT_NEAR(drawn().Center().x, finger.x, 1) << where.str();
            EXPECT_NEAR(drawn().Center().y, finger.y, 1) << where.str();
            Release();
        }
    }
}

// A held towel is a child of Canvas, so destroying Bar does not take it along through the
// hierarchy. The drag has to notice that its home is gone, or the towel would be left on the
// canvas.
TEST_F(ToolBarTest, AHeldToolGoesWithItsBar) {
    Carry("Towel", At(0, 3));
    Find("Bar")->Destroy();
    Step(2);
    EXPECT_FALSE(towel);
}

TEST_F(ToolBarTest, RestrictSendsItBackFromTooLow) {
    towel->AddComponent<UIDragRestrict>();
    // A height of -1.9 is still allowed and the drag goes on. At -3 the tool goes home while the
    // finger is still down, which is why no release follows.
    Carry("Towel", At(0, -1.9f));
    EXPECT_TRUE(drag->isDragging());
    Slide(At(0, -3));
    RunFor(0.6f);
    ExpectHome();
}

// Covers the targets' colliders, which are switched on by the press and off again after the
// return, and then the countdown that runs a callback when the last target is removed.
TEST_F(ToolBarTest, TargetsAreOnOnlyDuringTheDragAndCountedOffOnce) {
    const auto jam = Get<Collider2D>("Jam");
    // It writes into the same list as the events, so that list must be empty before the removals
    // for the later checks to mean anything.
    const auto finish = [&] { heard.push_back("finished"); };
    tool->sendHoverEvtOnce = true;
    Listen(tool->onHoverCollisionsEvt, "hover");
    EXPECT_FALSE(jam->IsEnabled());

    Press(ScreenPoint("Towel"));
    EXPECT_TRUE(jam->IsEnabled());
    Release();
    RunFor(0.6f);
    EXPECT_FALSE(jam->IsEnabled());

    // Once for each drag: the next one reports again.
    for (int trip = 0; trip < 2; ++trip) {
        Carry("Towel", At(1, 1));
        // The drag passes over both targets, yet reports one hover, and the current collider stays
        // the jam even with the tool on the mud.
        Slide(At(1, -2));
        EXPECT_THAT(TakeHeard(), ElementsAre("hover")) << "trip " << trip;
        EXPECT_EQ(tool->currentCollider(), jam);
        // The second trip is left unfinished on purpose: the removals below need a drag that still
        // has a current collider.
        if (trip == 0) {
            Release();
            RunFor(0.6f);
        }
    }

    // Of these four calls just the first counts, taking the count from 2 to 1. The next two name a
    // jam that is already counted off, and Vase was no target to begin with. The callback must
    // stay silent, and the jam must still exist although the third call passes true.
    tool->RemoveCurrentCollider(finish, false);
    tool->RemoveCurrentCollider(finish, false);
    tool->RemoveTargetCollider(jam, finish, true);
    tool->RemoveTargetCollider(Get<Collider2D>("Vase"), finish, true);
    Step();
    EXPECT_EQ(tool->targetColliderCount, 1);
    EXPECT_TRUE(jam);
    EXPECT_THAT(heard, IsEmpty());
    tool->RemoveTargetCollider(Get<Collider2D>("Mud"), finish, true);
    // Mud was the last target, so the callback has run by the time the call returns, without
    // another frame.
    EXPECT_THAT(heard, ElementsAre("finished"));
}

TEST_F(ToolBarTest, TheHoverSparkleShowsOnlyOverATargetThatRemains) {
    tool->hoverParticle =
        Build("- {name: Sparkle, components: {ParticleSystem: {loop: true}}}")->GetComponent<ParticleSystem>();
    Carry("Towel", At(1, 1));
    // The path goes jam, empty space, mud, empty space, so the sparkle has to start again on a
    // second target after having stopped.
    const std::pair<Vec2, bool> path[] = {{{1, 1}, true}, {{-2, 0}, false}, {{1, -2}, true}, {{-2, -3}, false}};
    for (const auto& [point, sparkles] : path) {
        Slide(At(point.x, point.y));
        RunFor(0.5f);
        // The half second lets the tool catch up with the finger. The one-pixel move then gives
        // the drag another movement with the tool already in place.
        MoveTo(At(point.x, point.y) + Vec2(1, 0));
        EXPECT_EQ(tool->hoverParticle->IsEmitting(), sparkles) << point.x << ", " << point.y;
    }
}

TEST_F(ToolBarTest, AToolThatCatchesUpWithARestingFingerHoversOnce) {
    Listen(tool->onHoverCollisionsEvt, "hover");
    Press(ScreenPoint("Towel"));
    // The finger jumps to the jam in a single move and rests. The tool arrives later, so the hover
    // has to come from the tool's own motion, and staying there for the rest of the second must
    // not repeat it.
    MoveTo(At(1, 1));
    RunFor(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("hover"));
}

TEST_F(ToolBarTest, ACircleOrATurnedBoxReachesTargetsThatThePointMisses) {
    using enum TriggerType;
    // The point at (1, 2.3) is 1.3 from the jam's middle, outside its radius of 0.5. The circle
    // reaches it there but not from (-0.2, 2.2): each axis is just 1.2 away, but the diagonal is
    // about 1.7, so a square test would wrongly hit.
    struct Case {
        TriggerType type;
        float degrees;
        Vec2 point;
        bool hovers;
    };
    // The jam is a circle of radius 0.5 around (1, 1).
    const Case cases[] = {
        {Point, 0, {1, 2.3f}, false}, {Circle, 0, {1, 2.3f}, true}, {Circle, 0, {-0.2f, 2.2f}, false},
        {Range, 0, {-1, 1}, true},    {Range, 0, {1, 3}, false},    {Range, 90, {1, 3}, true},
    };
    Listen(tool->onHoverCollisionsEvt, "hover");
    // A long, flat box. From (-1, 1) and from (1, 3) the jam's rim is 2 - 0.5 = 1.5 away, within
    // 1.7 but beyond 0.1. It is reached along the long side, missed across the short one, and
    // reached from above once the box is turned by 90 degrees.
    drag->triggerRange = {1.7f, 0.1f};
    for (const auto& [type, degrees, point, hovers] : cases) {
        drag->triggerType = type;
        drag->dragChangeRotate = degrees;
        Carry("Towel", ScreenPoint(point));
        // Hovers met on the way to the point are dropped, so the result depends on the one-pixel
        // move at the point itself.
        heard.clear();
        MoveTo(ScreenPoint(point) + Vec2(1, 0));
        EXPECT_EQ(!heard.empty(), hovers) << point.x << ", " << point.y;
        Release();
        RunFor(0.6f);
    }
}

TEST_F(ToolBarTest, ATakenToolGrowsAndTiltsOverFourTenthsOfASecond) {
    // Held, the towel grows to 1.5 times its size and turns by 20 degrees.
    Press(ScreenPoint("Towel"));
    const auto pose = [&] { return std::pair(towel->LocalScale().x, std::remainder(towel->LocalRotation(), 360)); };
    auto [scale, turn] = pose();
    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        const auto [nextScale, nextTurn] = pose();
        const float time = static_cast<float>(frame) * frameTime;
        // One frame on either side of 0.4 seconds is left unchecked, since the tween may finish on
        // either. Before that, scale and angle must rise at every step without reaching their
        // final values, which rules out both a stall and an overshoot.
        if (time < 0.4f - frameTime) {
            EXPECT_GT(nextScale, scale) << "at " << time << " s";
            EXPECT_LT(nextScale, 1.5f) << "at " << time << " s";
            EXPECT_GT(nextTurn, turn) << "at " << time << " s";
            EXPECT_LT(nextTurn, 20) << "at " << time << " s";
        } else if (time > 0.4f + frameTime) {
            EXPECT_FLOAT_EQ(nextScale, 1.5f) << "at " << time << " s";
            EXPECT_NEAR(nextTurn, 20, 0.01f) << "at " << time << " s";
        }
        std::tie(scale, turn) = std::pair(nextScale, nextTurn);
    }
    Release();
}

TEST_F(ToolBarTest, ItsSparklesLastOnlyWhileItIsHeldAndItsSoundsComeAtPickUpAndAtTheWayBack) {
    // Neither particle system plays by itself, so any emission comes from the tool. Both loop, so
    // they would go on after the release if the tool did not stop them.
    Build(R"(
- {name: Wind, components: {ParticleSystem: {playOnActivate: false, loop: true}}}
- {name: Sparkle, components: {ParticleSystem: {playOnActivate: false, loop: true}}}
)");
    tool->dragingParticle = Get<ParticleSystem>("Wind");
    tool->hoverParticle = Get<ParticleSystem>("Sparkle");
    tool->startDragSoundPath = "UI/tool_pick";
    tool->endDragSoundPath = "UI/tool_back";
    std::vector<std::string> sounds;
    AudioSource::OnStarted().Add(towel, [&](const AudioClip& clip) { sounds.push_back(clip.name); });
    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE(trip);
        Carry("Towel", At(1, 1));
        EXPECT_THAT(std::exchange(sounds, {}), ElementsAre("UI/tool_pick"));
        MoveTo(At(1, 1) + Vec2(1, 0));
        EXPECT_TRUE(tool->dragingParticle->IsEmitting());
        EXPECT_TRUE(tool->hoverParticle->IsEmitting());
        // Let go over the jam.
        Release();
        // The sound of the way back comes at the release, not on arrival; the empty list after the
        // return confirms that nothing more is played.
        EXPECT_THAT(std::exchange(sounds, {}), ElementsAre("UI/tool_back"));
        EXPECT_FALSE(tool->dragingParticle->IsEmitting());
        EXPECT_FALSE(tool->hoverParticle->IsEmitting());
        RunFor(0.6f);
        ExpectHome();
        EXPECT_THAT(sounds, IsEmpty());
    }
}

TEST_F(ToolBarTest, ItsTipStaysThreeSecondsIntoEachDrag) {
    const auto tip = Find("Tip");
    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE(trip);
        Press(ScreenPoint("Towel"));
        RunFor(2.9f);
        EXPECT_TRUE(tip->IsActive());
        RunFor(0.2f);
        EXPECT_FALSE(tip->IsActive());
        if (trip == 1) {
            // Let go and taken again before the next hide is due.
            Release();
            RunFor(0.6f);
            Press(ScreenPoint("Towel"));
            // This drag ends after one second with its hide still two seconds off. The next press
            // comes 0.6 seconds later, so a leftover hide would strike 1.4 seconds into that drag,
            // well before the check at 2.9.
            RunFor(1);
            Release();
            RunFor(0.6f);
        }
    }
}

TEST_F(ToolBarTest, ItIsMirroredFromTheLeftEdgeUntilItReachesTheRightOne) {
    tool->canEdgeFlip = true;
    // Tip serves as the default picture and InUse as the one shown in use; both have to be
    // mirrored together.
    tool->tool_default_Image = Find("Tip")->AddComponent<Image>();
    Press(ScreenPoint("Towel"));
    // The facing depends on the last edge reached and not just on the current position. It flips
    // between 25 and 15, is still flipped at 740 near the other side, and turns back by 755 on the
    // 768-pixel screen.
    for (const auto& [x, facing] : {std::pair(25, 1), {15, -1}, {740, -1}, {755, 1}}) {
        Slide(Vec2(x, 900));
        EXPECT_EQ(Find("Tip")->LocalScale().x, facing) << x;
        EXPECT_EQ(Find("InUse")->LocalScale().x, facing) << x;
    }
}

TEST_F(ToolBarTest, TheLoopSoundsOnlyWhileTheToolIsOutAndTheVoiceOnlyOnce) {
    tool->dragingToolSoundPath = "UI/button_common";
    tool->startDragVoicePath = "UI/loading";
    const auto audio = AudioManager::Instance();
    for (const bool first : {true, false}) {
        Press(ScreenPoint("Towel"));
        EXPECT_TRUE(audio->GetMusicByPath("UI/button_common"));
        EXPECT_EQ(static_cast<bool>(audio->GetMusicByPath("UI/loading")), first);
        Release();
        // The loop ends with the release, before the tool is home.
        EXPECT_FALSE(audio->GetMusicByPath("UI/button_common"));
        // Stopped by hand so that finding no voice in the second round means it was not started
        // again, and not that the first one had run out.
        audio->StopMusicByPath("UI/loading");
        RunFor(0.6f);
    }
}

TEST_F(ToolBarTest, AClickMakesItJumpAndItWakesUpAgain) {
    tool->enableClickAnim = true;
    // With dragging on press turned off, a tap can count as a click instead of picking the tool
    // up.
    drag->dragOnPointerDown = false;
    Listen(tool->onToolClick, "click");
    Tap("Towel");
    // Dragging is off during the jump so that the two do not fight over the position. The carry
    // below shows that it is switched back on, and the single click shows that a drag does not
    // count as one.
    EXPECT_FALSE(drag->IsEnabled());
    RunFor(0.6f);
    ExpectHome();
    Carry("Towel", At(0, 3));
    EXPECT_TRUE(drag->isDragging());
    Release();
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(ToolBarTest, ADoneToolShakesInPlaceHoweverOftenItIsPressed) {
    towel->SendMessage("OnComplete");
    Listen(drag->OnBeginDragAction, "begin");
    for (int i = 0; i < 6; ++i) {
        // The taps aim at the resting place and come three frames apart, so they interrupt a shake
        // in progress. If a new shake took the shifted position as its base, the tool would drift
        // away and miss home at the end.
        Tap(At(-3, 0));
        Step(3);
        EXPECT_NE(towel->AnchoredPosition(), Vec2(0));
    }
    EXPECT_EQ(Find("Done")->LocalScale().x, 0);
    RunFor(2);
    ExpectHome();
    EXPECT_EQ(Find("Done")->LocalScale().x, 1);
    // A done tool answers with the shake alone; no drag has begun in six presses.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ToolBarTest, TheDoneMarkComesASecondAfterTheToolIsDoneAndTakesSevenTenthsToGrow) {
    towel->SendMessage("OnComplete");
    std::optional<float> shown;
    float settled = 0;
    for (float time = frameTime; time < 3; time += frameTime) {
        Step();
        const float scale = Find("Done")->LocalScale().x;
        if (!shown && scale > 0) shown = time;
        // Records the frame after the last one at which the scale differed from 1. A mark that
        // passes 1 and comes back therefore does not count as settled too early.
        if (scale != 1) settled = time + frameTime;
    }
    EXPECT_THAT(shown, Optional(FloatNear(1, frameTime + 0.001f)));
    // One second of waiting plus 0.7 seconds of growth.
    EXPECT_NEAR(settled, 1.7f, frameTime + 0.001f);
}

TEST_F(ToolBarTest, AClickToolNeverLeavesTheBar) {
    check->clickTool = true;
    Listen(check->OnClickToolClick, "click");
    // The same gesture that takes an ordinary tool to (0, 3) leaves this one at home and is
    // reported as a click.
    Carry("Towel", At(0, 3));
    ExpectHome();
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(ToolBarTest, IconsReportATapOrTheirToggleTurningOn) {
    Listen(Get<ToolIconButton>("Icon")->onClickEvent, "icon");
    Listen(Get<ToolIconButton>("Tab")->onClickEvent, "tab");
    // The second tap on Tab turns its toggle off, which is not reported, so four taps give three
    // events.
    for (const char* name : {"Icon", "Tab", "Tab", "Icon"}) Tap(name);
    EXPECT_THAT(heard, ElementsAre("icon", "tab", "icon"));
}

TEST_F(ToolBarTest, AButtonWithoutADragShakesOnlyWhileItIsClosedOrDone) {
    const auto icon = Find("Icon");
    icon->AddComponent<UITouchScale>();
    const auto gate = icon->AddComponent<UIToolCompleteCheck>();
    // Taps the icon and tells whether it was displaced right afterwards. It waits for the shake to
    // end and checks the resting place, so calls can follow one another.
    const auto shakes = [&] {
        Tap("Icon");
        const bool moved = icon->AnchoredPosition() != Vec2(0, 200);
        RunFor(0.6f);
        EXPECT_THAT(icon->AnchoredPosition(), IsAt(0, 200));
        return moved;
    };
    Step();
    EXPECT_FALSE(shakes());
    gate->SetTouchEnable(false);
    EXPECT_TRUE(shakes());
    // Done outweighs open: the button still shakes although touch is enabled again.
    gate->SetComplete();
    gate->SetTouchEnable(true);
    EXPECT_TRUE(shakes());
}

TEST_F(ToolBarTest, ASidewaysSwipeOnAToolTurnsThePagedBarAndAPullTakesTheToolOut) {
    Build(R"(
- name: Shelf
  components: {Canvas: {sortingOrder: 1}}
  children:
    - name: View
      size: [400, 200]
      components: {Image: {}, PageView: {content: Content, vertical: false}}
      children:
        - name: Content
          size: [800, 200]
          anchor: [0, 0.5]
          children:
            - name: First
              children:
                - name: Comb
                  position: [-200, 0]
                  size: [100, 100]
                  components: {Image: {}, BaseTool: {}, UIDrag: {dragOnPointerDown: false, releaseAutoBack: true}}
            - {name: Second, position: [400, 0]}
)");
    Step();
    const auto comb = Get<BaseTool>("Comb");
    const auto view = Get<PageView>("View");
    // The test connects the tool's own check to the drag, which lets the tool judge from the
    // pointer's movement whether a drag may start.
    comb->drager()->DragValidCheckEvent.Add(comb,
                                            [=](const PointerEvent& event) { return comb->DragValidCheck(event); });
    const Vec2 start = ScreenPoint("Comb");

    // Both gestures go 250 pixels to the left; only this one also goes 300 up. That makes it a
    // pull, so the tool follows and the page must stay where it is.
    Carry("Comb", start + Vec2(-250, 300));
    EXPECT_TRUE(comb->drager()->isDragging());
    Release();
    RunFor(1);
    EXPECT_EQ(view->currentPage(), 0);
    // The comb has returned by now, so the same starting point hits it again. A purely sideways
    // move goes to the page view instead.
    Drag(start, start - Vec2(250, 0));
    EXPECT_EQ(view->currentPage(), 1);
}

using ToolReach = EngineTest;

TEST_F(ToolReach, ABarToolActsOnlyOnceItsMiddleIsWithinThirtyFivePixelsOfItsTarget) {
    // On the 768-pixel-wide screen, a hundred pixels to a unit.
    ASSERT_EQ(Screen::Size().x, 768);
    Build("[{template: MainCamera}, {name: Spot, position: [2, 1], components: {BoxCollider2D: {size: [1, 1]}}}]");
    const auto tool = Instantiate("Level/BareToolIcon", Instantiate("Canvas"));
    tool->SetPosition(Vec2(-2, -3));
    const auto trigger = tool->GetComponent<CollisionTriggerTool>();
    trigger->colliders = {Get<Collider2D>("Spot")};
    int hovers = 0;
    trigger->onHoverCollisionsEvt.Add(tool, [&] { ++hovers; });
    Step();

    // The box is one unit wide around x = 2, so its left edge is at 1.5.
    const float edge = ScreenPoint(Vec2(1.5f, 1)).x;
    for (int trip = 1; trip <= 2; ++trip) {
        Press(ScreenPoint("BareToolIcon"));
        // Level with the target and well to its left, so that from here on the distance changes
        // along x alone. The wait lets the pick-up motion settle before anything is measured.
        Slide(ScreenPoint(Vec2(-2, 1)));
        RunFor(1.5f);
        ASSERT_EQ(hovers, 0);
        // A pixel a frame towards the target's left edge, the tool caught up with the finger at each.
        Vec2 finger = ScreenPoint(Vec2(-2, 1));
        while (hovers == 0 && finger.x < edge) MoveTo(finger += Vec2(1, 0));
        // Measured from the tool's middle as drawn, not from the finger. The second trip must give
        // the same reach, so nothing may be left over from the first drag.
        EXPECT_NEAR(edge - ScreenPoint("BareToolIcon").x, 35, 2) << "trip " << trip;
        Release();
        RunFor(1);
        hovers = 0;
    }
}

}  // namespace
}  // namespace pavolia
