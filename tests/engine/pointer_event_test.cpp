/*
 * Drives a canvas with simulated presses, moves and releases and checks which objects hear of
 * them, then how buttons, toggles and scroll views respond. A press falls on the topmost target
 * under it and climbs to the nearest object with an enabled handler, which then gets the rest of
 * the gesture up to the release. Handlers log their calls by name, so the tests compare whole
 * sequences rather than single calls.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas_fixture.h"

namespace pavolia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler, DragHandler {
    void OnPointerDown(PointerEvent& event) override {
        calls.push_back("down");
        // Runs after the call is logged, so a handler that throws still leaves "down" in the list.
        if (onDown) onDown(event);
    }
    void OnPointerUp(PointerEvent&) override { calls.push_back("up"); }
    void OnPointerClick(PointerEvent&) override { calls.push_back("click"); }
    void OnBeginDrag(PointerEvent&) override { calls.push_back("begin"); }
    void OnDrag(PointerEvent&) override { calls.push_back("drag"); }
    void OnEndDrag(PointerEvent&) override { calls.push_back("end"); }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::function<void(PointerEvent&)> onDown;
};

class PointerEventTest : public CanvasFixture {
protected:
    PointerEventTest() {
        // Picture is fully clear yet still catches the pointer, and Tool has no graphic of its
        // own, so its events must climb from the child.
        Show("- {name: Tool, children: [{name: Picture, size: 200, components: {Image: {color: '#00000000'}}}]}");
        tool = Find("Tool")->AddComponent<Recorder>();
    }

    Ref<Recorder> tool;
};

TEST_F(PointerEventTest, APressClimbsToEveryEnabledHandlerAndComesInOrder) {
    const auto twin = Find("Tool")->AddComponent<Recorder>();
    const auto disabled = Find("Picture")->AddComponent<Recorder>();
    disabled->SetEnabled(false);
    const auto above = Find("Canvas")->AddComponent<Recorder>();

    Press(At(0, 0));
    // A move of 9 units is still a press and one of 11 a drag, so the threshold lies between them.
    MoveTo(At(9, 0));
    EXPECT_THAT(tool->calls, ElementsAre("down"));
    MoveTo(At(11, 0));
    Step(3);
    Release();
    EXPECT_THAT(tool->calls, ElementsAre("down", "begin", "drag", "up", "click", "end"));
    EXPECT_EQ(twin->calls, tool->calls);
    EXPECT_THAT(disabled->calls, IsEmpty());
    EXPECT_THAT(above->calls, IsEmpty());
}

TEST_F(PointerEventTest, AReleaseElsewhereOrALossOfFocusIsNoClick) {
    // Picture reaches 100 from its centre, so the release at 300 misses it and brings no click.
    Drag(At(0, 0), At(300, 0), 0);
    EXPECT_THAT(tool->Take(), ElementsAre("down", "begin", "drag", "up", "end"));
    Press(At(0, 0));
    Input::PostFocus(false);
    Step();
    EXPECT_THAT(tool->Take(), ElementsAre("down", "up"));
}

TEST_F(PointerEventTest, AHandlerCanStartTheDragAtThePress) {
    // Setting dragging lifts the threshold for drag calls but not for the beginning: the move to 2
    // gives only "drag", the one to 20 gives "begin" and "drag".
    tool->onDown = [](PointerEvent& event) { event.dragging = true; };
    Press(At(0, 0));
    MoveTo(At(2, 0));
    MoveTo(At(20, 0));
    Release();
    EXPECT_THAT(tool->Take(), ElementsAre("down", "drag", "begin", "drag", "up", "click", "end"));
    tool->onDown = {};
    Drag(At(0, 0), At(2, 0));
    EXPECT_THAT(tool->Take(), ElementsAre("down", "up", "click"));
}

TEST_F(PointerEventTest, AHandlerMayDestroyItsObjectOrThrow) {
    tool->onDown = [](PointerEvent&) { throw std::runtime_error("broken"); };
    Tap("Picture");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_THAT(tool->Take(), ElementsAre("down", "up", "click"));

    // A second handler on the same object, after tool. The press must not go on to it once the
    // first has destroyed them both, and its Ref then reads as null.
    const auto next = Find("Tool")->AddComponent<Recorder>();
    tool->onDown = [](PointerEvent&) { Find("Tool")->DestroyNow(); };
    Drag(At(0, 0), At(50, 0));
    EXPECT_FALSE(next);
}

TEST_F(PointerEventTest, HoverReachesAncestorsAndLastsUntilTheFingerLifts) {
    struct Hover : Component, PointerHoverHandler {
        void OnPointerEnter(PointerEvent&) override { trace += '+'; }
        void OnPointerExit(PointerEvent&) override { trace += '-'; }
        std::string trace;
    };
    const auto hover = Find("Tool")->AddComponent<Hover>();
    Press(At(0, 0));
    Slide(At(300, 0));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    Slide(At(0, 0));
    Release();
    // Out at 300, in again, and the last exit comes from the release, as a lifted finger hovers
    // over nothing.
    EXPECT_EQ(hover->trace, "+-+-");
    // The release itself does not change this answer; the next Step does.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
}

using RaycastTest = CanvasFixture;

TEST_F(RaycastTest, FindsTheTopmostTargetThatNothingRulesOut) {
    // The point tested is (50, 0). Top is 200 by 20 and covers it, until a turn of 90 degrees
    // leaves it only 10 to each side; the turned RectClip cuts off its child in the same way.
    // Floor lies below and takes whatever Top lets through.
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Image: {}}", "Top"},
        {"components: {Image: {raycastTarget: false}}", "Floor"},
        {"components: {Image: {enabled: false}}", "Floor"},
        {"active: false, components: {Image: {}}", "Floor"},
        {"scale: 0, components: {Image: {}}", "Floor"},
        {"rotation: 90, components: {Image: {}}", "Floor"},
        {"scale: [-1, 1, 0], components: {Image: {}}", "Top"},
        {"components: {Image: {}, Canvas: {sortingOrder: -1}}", "Floor"},
        {"components: {Image: {}, Canvas: {}}", "Top"},
        {"components: {Image: {}}, children: [{name: Child, size: 200, components: {Image: {}}}]", "Child"},
        {"components: {CanvasGroup: {blocksRaycasts: false}}, children: [{size: 200, components: {Image: {}}}]",
         "Floor"},
        {"rotation: 90, components: {RectClip: {}}, children: [{size: 200, components: {Image: {}}}]", "Floor"},
    };
    for (const auto& [top, expected] : cases) {
        Restart();
        Show("- {name: Floor, size: 400, components: {Image: {}}}\n- {name: Top, size: [200, 20], " + top + "}");
        EXPECT_EQ(EventSystem::Raycast(At(50, 0))->name, expected) << top;
    }
}

using ControlTest = CanvasFixture;

TEST_F(ControlTest, AButtonAnswersOnlyWhileInteractableAndNeverPassesATapOn) {
    Show(
        "- {name: Panel, components: {CanvasGroup: {}}, children: [{name: Go, size: 99, components: {Image: , Button: "
        "}}]}");
    const auto panel = Find("Panel")->AddComponent<Recorder>();
    const auto button = Get<Button>("Go");
    int clicks = 0;
    button->onClick.Add(button, [&] { ++clicks; });

    Tap("Go");
    button->interactable = false;
    Tap("Go");
    button->interactable = true;
    // The button's own flag is on again by now, so this refusal comes from the group above it.
    Get<CanvasGroup>("Panel")->interactable = false;
    Tap("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(panel->calls, IsEmpty());
}

TEST_F(ControlTest, OneToggleOfAGroupIsOnAtATime) {
    Show(R"(
- name: Group
  components: {ToggleGroup: {}, LayoutGroup: {}}
  children:
    - {name: A, size: 80, components: {Image: {}, Toggle: {group: .., isOn: true, graphic: Mark}},
       children: [{name: Mark, components: {Image: {}}}]}
    - {name: B, size: 80, components: {Image: {}, Toggle: {group: .., isOn: true}}})");
    std::string trace;
    // Listening starts after loading, so the trace leaves out how the group settled two toggles
    // that both asked to be on; A, the first, stayed on.
    for (const std::string name : {"A", "B"}) {
        Get<Toggle>(name)->onValueChanged.Add(Find(name),
                                              [&trace, name](bool on) { trace += name + (on ? "+" : "-"); });
    }
    EXPECT_TRUE(Get<Graphic>("Mark")->IsEnabled());

    Tap("B");
    // Without allowSwitchOff, a tap on the toggle that is already on changes nothing, so the trace
    // stays "A-B+".
    Tap("B");
    EXPECT_EQ(trace, "A-B+");
    EXPECT_FALSE(Get<Graphic>("Mark")->IsEnabled());

    Get<Toggle>("B")->SetOn(false);
    Get<ToggleGroup>("Group")->allowSwitchOff = true;
    Tap("A");
    Tap("A");
    EXPECT_EQ(trace, "A-B+B-A+A-");
}

class ScrollViewTest : public CanvasFixture {
protected:
    ScrollViewTest() {
        Show(R"(
- name: View
  size: [300, 200]
  components: {ScrollView: {content: Content, vertical: false}}
  children:
    - {name: Content, anchor: [0, 0.5], pivot: [0, 0.5], size: [1000, 200], components: {Image: {}, Button: {}}})");
        view = Get<ScrollView>("View");
    }

    // 0 at the left end and -700 at the right, as 1000 units of content move behind a view 300
    // wide; a normalized 0.9 is thus -630.
    float Offset() const { return view->content->AnchoredPosition().x; }

    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, FollowsADragOnItsAxisWithoutClickingAndGlidesOn) {
    Get<Button>("Content")->onClick.Add(view, [] { ADD_FAILURE() << "a drag clicked"; });
    Press(At(100, 0));
    MoveTo(At(80, 0));
    Slide(At(-20, 50));
    // From 80 to -20 is 100: the 20 units that started the drag are not added. The 50 upward are
    // dropped, as vertical is off.
    EXPECT_NEAR(Offset(), -100, 0.01);
    EXPECT_EQ(view->content->AnchoredPosition().y, 0);
    Release();
    RunFor(5);
    EXPECT_LT(Offset(), -200);
    EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(ScrollViewTest, APressStopsAGlide) {
    Drag(At(100, 0), At(0, 0));
    Press(At(0, 0));
    // The drag left the content gliding; while the finger holds it, it must not move at all.
    const float caught = Offset();
    RunFor(1);
    EXPECT_EQ(Offset(), caught);
}

TEST_F(ScrollViewTest, GivesAtItsEndsOnlyWhenElasticAndAlwaysComesBack) {
    for (const auto type : {MovementType::Elastic, MovementType::Clamped}) {
        view->movementType = type;
        // Each type has to start from the left end, since the fling at the end of the loop leaves
        // the view at the right one.
        view->SetHorizontalNormalizedPosition(0);
        Press(At(-100, 0));
        Slide(At(100, 0));
        EXPECT_EQ(Offset() > 0, type == MovementType::Elastic);
        // The finger went 200 to the right, so the elastic end gives way by less than half of
        // that.
        EXPECT_LT(Offset(), 100);
        Release();
        RunFor(2);
        EXPECT_EQ(Offset(), 0);

        view->SetHorizontalNormalizedPosition(0.9f);
        EXPECT_NEAR(Offset(), -630, 0.01);
        view->velocity.x = -3000;
        RunFor(2);
        EXPECT_NEAR(view->NormalizedPosition().x, 1, 1e-4);
        EXPECT_EQ(view->NormalizedPosition().y, 0) << "with no height to travel, it stands at 0 upright";
    }
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewRestsAtItsPivot) {
    view->content->SetSize({100, 200});
    // Resting at the left edge, the content covers -150 to -50, so the press at -100 lands on it.
    Drag(At(-100, 0), At(100, 0));
    RunFor(2);
    EXPECT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace pavolia
