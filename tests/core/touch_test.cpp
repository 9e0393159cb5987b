/*
 * Posts pointer events to a scene of three circle colliders and a UI button and checks who hears
 * what. Each noter appends its object's name and one letter per message to a diary shared through
 * Global, so a whole gesture reads as a string such as "aD aM aC aU ". Reading the diary through
 * Heard empties it, which makes each check cover what came since the last one.
 */
#include "core/event_trigger_listener.h"
#include "core/input_util.h"
#include "core/sprite_layer_input_manager.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "engine/system/global.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using TouchEvent = SpriteLayerInputManager::TouchEvent;

struct Diary {
    std::string text;
    TouchEvent last;
};

class TouchNoter : public Component {
public:
    static void Describe(Type<TouchNoter>& type) {
        type.Method("OnDown", &TouchNoter::Note<'D'>)
            .Method("OnMove", &TouchNoter::Note<'M'>)
            .Method("OnUp", &TouchNoter::Note<'U'>)
            .Method("OnClick", &TouchNoter::Note<'C'>)
            .Method("OnClickNone", &TouchNoter::Note<'N'>);
    }

    // The letter is a template argument, so one body serves five messages and the registered
    // method pointer alone tells them apart.
    template <char kMessage>
    void Note(const TouchEvent& event) {
        Global<Diary>().text += Object()->name + kMessage + ' ';
        Global<Diary>().last = event;
    }
};
PAVOLIA_COMPONENT(TouchNoter);

// Screen points for a view with its middle at (384, 512) and 100 pixels to a unit: a stands at x =
// -2, so 384 - 200 = 184.
constexpr Vec2 kOnA{184, 512};
constexpr Vec2 kOnB{584, 512};
// The button and the circle c share this point, 300 pixels or 3 units above the middle.
constexpr Vec2 kOnButton{384, 812};
constexpr Vec2 kOnNothing{384, 100};

class TouchTest : public EngineTest {
protected:
    TouchTest() {
        Build(R"(
- template: MainCamera
- {name: r, components: {SpriteLayerInputManager: {}, TouchNoter: {}}}
- {name: a, position: [-2, 0], components: {CircleCollider2D: {}, TouchNoter: {}}}
- {name: b, position: [2, 0], components: {CircleCollider2D: {}, TouchNoter: {}}}
- {name: c, position: [0, 3], components: {CircleCollider2D: {}, TouchNoter: {}}}
- template: Canvas
  children:
    - {name: Button, position: [0, 300], size: 100, components: {Image: {}, EventTriggerListener: {}}}
)");
        Step();
    }

    void Press(Vec2 at, PointerId finger = 0) {
        // Each helper runs a frame after posting, so a press and its release are handled in
        // different frames.
        Input::PostPress(at, finger);
        Step();
    }
    void Move(Vec2 to) {
        Input::PostMove(to, 0);
        Step();
    }
    void Release(Vec2 at, PointerId finger = 0) {
        Input::PostRelease(at, finger);
        Step();
    }
    static std::string Heard() { return std::exchange(Global<Diary>().text, ""); }
    std::string Tap(Vec2 at) {
        Press(at);
        Release(at);
        return Heard();
    }
};

TEST_F(TouchTest, AQuickTapClicksEvenWhileTimeStandsAndASlowOneDoesNot) {
    Time::SetScale(0);
    EXPECT_EQ(Tap(kOnA), "aD aM aC aU ");
    Press(kOnA);
    Step(40);
    Heard();
    Release(kOnA);
    EXPECT_EQ(Heard(), "aU ");
}

TEST_F(TouchTest, ADragReachesBothObjectsAndGoesOnOverTheUI) {
    Press(kOnA);
    Move(kOnButton);
    Move(kOnB);
    // The last step went from (384, 812) to (584, 512), which is (200, -300) pixels or (2, -3)
    // units.
    EXPECT_NEAR(glm::distance(Global<Diary>().last.detal, Vec3(2, -3, 0)), 0, 1e-4f);
    Release(kOnB);
    // In each frame the object under the pointer hears first, then the pressed one. The release
    // over b gives no click, as the press was on a.
    EXPECT_EQ(Heard(), "aD aM cM aM bM aM bU aU ");
}

TEST_F(TouchTest, AReceiverGetsEverythingAlsoAClickOnNothing) {
    Get<SpriteLayerInputManager>("r")->messageReceiver = Find("r");
    EXPECT_EQ(Tap(kOnNothing), "rM rN rU ");
    EXPECT_EQ(Tap(kOnA), "rD rM rC rU ");

    Get<SpriteLayerInputManager>("r")->clickMoveValid = 0.5f;
    // The finger slides 100 pixels, one unit, which is beyond the bound of 0.5 just set.
    Press(kOnNothing);
    Release(kOnNothing + Vec2(100, 0));
    EXPECT_EQ(Heard(), "rM rN rU ") << "the bound on objects leaves a tap on nothing alone";
}

TEST_F(TouchTest, PressesOnTheUIOrDuringATransitionAreIgnored) {
    // The circle c lies right under the button, so a press let through would show up as c's
    // messages.
    EXPECT_EQ(Tap(kOnButton), "");
    InputUtil::SetIsOnUI(true);
    EXPECT_EQ(Tap(kOnA), "");
}

TEST_F(TouchTest, ASecondFingerSuspendsThePressAndLeavesNothingStuck) {
    Press(kOnA);
    Heard();
    EXPECT_FALSE(InputUtil::IsPointerOverUIObject());
    Press(kOnButton, 1);
    EXPECT_TRUE(InputUtil::IsPointerOverUIObject());
    // Posted without a frame of its own, so both fingers lift within the same step.
    Input::PostRelease(kOnButton, 1);
    Release(kOnA);
    Step();
    // The diary was last emptied before the second finger came down, so an empty string here also
    // shows that neither that finger nor the first one's release was reported.
    EXPECT_EQ(Tap(kOnButton), "");
}

TEST_F(TouchTest, LosingTheFocusIsNoClick) {
    Press(kOnA);
    Input::PostFocus(false);
    Step();
    EXPECT_EQ(Heard(), "aD aM aU ");
}

TEST_F(TouchTest, ATriggerListenerRelaysThePointerEvents) {
    const auto listener = EventTriggerListener::Get(Find("Button"));
    std::string heard;
    const auto note = [&](EventTriggerListener::VoidDelegate1& event, const char* name) {
        event.Add(listener, [&heard, name] { heard += name; });
    };
    note(listener->OnEnter, "enter ");
    note(listener->OnDown, "down ");
    note(listener->OnDragging, "drag ");
    note(listener->OnUp, "up ");
    note(listener->OnClick, "click ");
    note(listener->OnExit, "exit");
    Press(kOnButton);
    // The button is 100 wide, so 20 pixels off its middle is still on it and the click stands.
    Move(kOnButton + 20.0f);
    Release(kOnButton + 20.0f);
    Step();
    EXPECT_EQ(heard, "enter down drag up click exit");
}

}  // namespace
}  // namespace pavolia
