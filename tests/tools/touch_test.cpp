/*
 * Checks the touch, tilt, trigger and display helpers, each in a small scene that its own test
 * stages from text. Simulated taps, presses and accelerations go in, and results are read from the
 * objects' transforms and active states or from the list of event names that Listen fills.
 * TakeHeard empties that list, so one test can check several gestures in turn. Time passes just
 * through Step, RunFor and the input helpers, so anything that eases or turns needs a run before
 * it is checked.
 */
#include "core/messenger.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "support/stage_test.h"
#include "tools/drag/handle_target.h"
#include "tools/touch/gravity_lean_tool.h"
#include "tools/touch/sprite_touch.h"
#include "tools/touch/trigger_listener.h"

namespace pavolia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TouchToolsTest = StageTest;

TEST_F(TouchToolsTest, TheTwoSpriteTouchesDifferInLongPressesAndWhenDisabled) {
    Stage(R"(
- {name: Plain, components: {CircleCollider2D: {}, SpriteTouch: {}, SpriteTouchScale: {}}}
- {name: Lock, position: [2, 0], components: {CircleCollider2D: {}, SpriteTouchLock: {}}}
)");
    using Names = std::vector<std::string>;
    // The click is reported before the finger's "up", not after it.
    const Names click{"down", "click", "up"};
    for (const std::string name : {"Plain", "Lock"}) {
        SCOPED_TRACE(name);
        const bool lock = name == "Lock";
        // SpriteTouchLock is found through SpriteTouch as well, so both passes share the same
        // code.
        const auto touch = Get<SpriteTouch>(name);
        Listen(touch->onDown, "down");
        Listen(touch->onClick, "click");
        Listen(touch->onUp, "up");

        Tap(name);
        EXPECT_EQ(TakeHeard(), click);
        // Letting go away from the sprite still sends "up" but no click.
        Drag(ScreenPoint(name), At(0, 3));
        EXPECT_THAT(TakeHeard(), ElementsAre("down", "up"));
        Press(ScreenPoint(name));
        RunFor(0.8f);
        // Just Plain carries SpriteTouchScale, so it grows to 1.1 while held and stays at 1 during
        // the pass that presses Lock.
        EXPECT_FLOAT_EQ(Find("Plain")->LocalScale().x, lock ? 1 : 1.1f);
        Release();
        // After 0.8 seconds the press is too long for a click: Plain still reports "up", while
        // Lock reports nothing more.
        EXPECT_EQ(TakeHeard(), (lock ? Names{"down"} : Names{"down", "up"}));
        touch->SetEnabled(false);
        Tap(name);
        // Disabling the component silences Plain but not Lock, which stops only at
        // SetTouchEnable(false) below.
        EXPECT_EQ(TakeHeard(), lock ? click : Names());
        touch->SetTouchEnable(false);
        Tap(name);
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(TouchToolsTest, ASpriteUnderAPictureOfTheScreensControlsIsNotTouched) {
    Stage(R"(
- {name: Plain, components: {CircleCollider2D: {}, SpriteTouch: {}}}
- name: Canvas
  components: {Canvas: {}}
  children: [{name: Sheet, size: [100, 100], components: {Image: {}}}]
)");
    Listen(Get<SpriteTouch>("Plain")->onDown, "down");
    // The sheet covers the middle of the screen and so takes this tap; once it is hidden, the same
    // tap reaches the sprite.
    Tap(At(0, 0));
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Find("Sheet")->SetActive(false);
    Tap(At(0, 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));
}

TEST_F(TouchToolsTest, ALeanToolStaysAsItIsUntilItIsBegunOrTriggered) {
    // The goal of 30 is set but begin() isn't called, so neither a turn nor "finished" may come of
    // it.
    Stage("- {name: Jug, components: {GravityLeanTool: {endEulerAngles: 30}}}");
    Listen(Get<GravityLeanTool>("Jug")->onFinished, "finished");
    RunFor(0.5f);
    EXPECT_EQ(Find("Jug")->LocalRotation(), 0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchToolsTest, LeaningEndsOnTheGoalAtAnyFrameRate) {
    Stage("- {name: Jug, components: {CircleCollider2D: {}, SpriteTouch: {}, GravityLeanTool: {}}}");
    const auto tool = Get<GravityLeanTool>("Jug");
    Listen(tool->onFinished, "finished");
    Messenger::AddListener(EVENT_HIDE_LEAN, tool, [this] { heard.push_back("hint hidden"); });
    // Eight cases: two frame times, two goals, and tilt or tap. At 0.1 seconds a frame, a turn of
    // 300 degrees a second moves 30 at a time, so it would pass 95 (90, then 120) if it did not
    // stop at the goal.
    for (const float seconds : {1 / 60.0f, 0.1f}) {
        for (const float goal : {-37.0f, 95.0f}) {
            for (const bool byTap : {false, true}) {
                frameTime = seconds;
                // A negative goal is reached by a tilt to positive x, and a positive goal by the
                // reverse.
                const Vec3 towards{goal < 0 ? 0.5f : -0.5f, 0, 0};
                Find("Jug")->SetLocalRotation(0);
                tool->endEulerAngles = goal;
                tool->begin();
                // A tilt the wrong way must leave the jug at exactly 0 for half a second.
                Input::PostAcceleration(-towards);
                RunFor(0.5f);
                EXPECT_EQ(Find("Jug")->LocalRotation(), 0);
                byTap ? Tap("Jug") : Input::PostAcceleration(towards);
                // From 0 to 95 takes about 0.32 seconds, which leaves room to measure 0.1 seconds
                // of steady turning; the turn to -37 takes about 0.12, and 0.1-second frames are
                // too coarse.
                if (byTap && goal > 90 && seconds < 0.05f) {
                    // A tap turns it at 300 degrees a second.
                    const float start = Find("Jug")->LocalRotation();
                    RunFor(0.1f);
                    // 300 degrees a second for 0.1 seconds is 30. One frame turns 5 degrees, so
                    // the tolerance allows for one more or one less.
                    EXPECT_NEAR(std::remainder(Find("Jug")->LocalRotation() - start, 360), 30, 5.5f);
                }
                RunFor(2);
                // The remainder drops full turns: a rotation read as 323 and a goal of -37 differ
                // by 360, which counts as 0.
                EXPECT_NEAR(std::remainder(Find("Jug")->LocalRotation() - goal, 360), 0, 2);
                EXPECT_EQ(heard.front(), "hint hidden");
                // Taking the list here also clears it, so the next case's first entry is its own.
                EXPECT_EQ(std::ranges::count(TakeHeard(), "finished"), 1);
            }
        }
    }
}

TEST_F(TouchToolsTest, ATiltOfATenthOfAGOrLessTurnsNothing) {
    Stage("- {name: Jug, components: {CircleCollider2D: {}, SpriteTouch: {}, GravityLeanTool: {endEulerAngles: -30}}}");
    Get<GravityLeanTool>("Jug")->begin();
    // A tilt of exactly 0.1 is not enough and 0.15 is; -0.5 is strong but leans away from the goal
    // of -30.
    for (const auto& [tilt, turns] : {std::pair{0.1f, false}, {0.15f, true}, {-0.5f, false}}) {
        Find("Jug")->SetLocalRotation(0);
        Input::PostAcceleration({tilt, 0, 0});
        RunFor(0.1f);
        EXPECT_EQ(std::remainder(Find("Jug")->LocalRotation(), 360) != 0, turns) << tilt;
    }
}

TEST_F(TouchToolsTest, TheTriggerListenerHearsOnlyItsListAndEntriesOnlyOnce) {
    Stage(R"(
- name: Tub
  components:
    CircleCollider2D: {isTrigger: true}
    TriggerListener:
      targetListenColliders: [/Sponge]
      triggerOnce: true
      callBack2O: {onContactEnter: [{target: /Splash, call: SetActive, with: true}]}
- {name: Splash, active: false}
- {name: Sponge, position: [3, 0], components: {CircleCollider2D: {}}}
- {name: Duck, position: [3, 0], components: {CircleCollider2D: {}}}
)");
    const auto listener = Get<TriggerListener>("Tub");
    Listen(listener->callBack.onContactEnter, "enter");
    Listen(listener->callBack.onContactExit, "exit");
    const auto dip = [&](const std::string& name) {
        // Moves the object into the tub and out to x 3 again, with five frames at each place for
        // the contact to be noticed.
        for (const float x : {0.0f, 3.0f}) Find(name)->SetPosition(Vec2(x, 0)), Step(5);
    };
    for (const char* name : {"Duck", "Sponge", "Sponge"}) dip(name);
    listener->removeListenCollider(Get<Collider2D>("Sponge"));
    dip("Sponge");
    // The duck is not on the list and adds nothing. The sponge's first dip gives "enter" and
    // "exit", its second just "exit" because triggerOnce limits entries, and after its removal it
    // gives nothing.
    EXPECT_THAT(heard, ElementsAre("enter", "exit", "exit"));
    EXPECT_TRUE(Find("Splash")->IsActive());
}

TEST_F(TouchToolsTest, TheEyeLooksAtTheFingerWithinItsBox) {
    Stage("- {name: Eye, position: [1, 0], components: {EyeFollowMouse: {radiusX: 0.2}}}");
    Press(At(3.5f, 0));
    RunFor(5);
    // The finger is 2.5 units to the right, but radiusX holds the eye to 0.2 from its place at 1.
    EXPECT_THAT(Find("Eye")->Position(), IsAt(1.2, 0));
    Release();
    RunFor(2);
    EXPECT_THAT(Find("Eye")->Position(), IsAt(1, 0));
}

TEST_F(TouchToolsTest, ATargetLosesItsArrowAndARevealHappensOnce) {
    Stage(R"(
- {name: Scale, components: {HandleTarget: {arrow: /Arrow}}}
- {name: Arrow, active: false}
- {name: Boom, components: {ExperimentBoom: {target: /Scale}}, children: [{name: Smoke, active: false}]}
)");
    const auto target = Get<HandleTarget>("Scale");
    target->ShowArrow();
    EXPECT_TRUE(Find("Arrow")->IsActive());
    EXPECT_TRUE(Find("Smoke")->IsActive());
    // Hidden by hand, so that a second reveal would show.
    Find("Smoke")->SetActive(false);
    // Step belongs to the loop: a frame passes with the target off and another with it on again.
    for (const bool active : {false, true}) Find("Scale")->SetActive(active), Step();
    target->ShowArrow();
    EXPECT_FALSE(target->arrow);
    EXPECT_FALSE(Find("Smoke")->IsActive());
}

TEST_F(TouchToolsTest, TheIconAidsDriftLeftAndMakeGreyToggleIcons) {
    Stage(R"(
- {name: Drifter, components: {DisplayIcon: {}}}
- name: Icons
  components: {Canvas: {}, TestChangeName: {targetIcons: ., startChange: true}}
  children:
    - name: Button
      children:
        - {name: ToggleIcon, components: {Image: {}}}
        - {name: Icon, components: {Image: {sprite: Paint/pen_round}}}
)");
    // Icon is listed second, so index 0 shows that it was moved ahead of ToggleIcon, which takes
    // on its picture's 64-pixel size and a half-grey tint.
    EXPECT_EQ(Find("Icon")->SiblingIndex(), 0);
    EXPECT_EQ(Find("ToggleIcon")->Size(), Vec2(64));
    EXPECT_EQ(Get<Image>("ToggleIcon")->color.r, 0.5f);
    RunFor(1);
    // The drifter starts at 0, so this is a speed of about 2 units a second to the left.
    EXPECT_NEAR(Find("Drifter")->Position().x, -2, 0.1f);
}

}  // namespace
}  // namespace pavolia
