/*
 * Drives draggable sprites with simulated fingers and checks where they end up and which events
 * they send. The fixture stages a cake, a plate and a bun afresh for each test that uses it. Carry
 * leaves the finger down, so a drag lasts until Release, while Step and RunFor let frames pass.
 * Listen notes events by name in one shared list, which TakeHeard hands over and empties. A
 * tweened way back needs time, so checks for home run 0.6 to 1 second first.
 */
#include "core/input_util.h"
#include "support/stage_test.h"
#include "tools/drag/sprite_drag_hover_listener.h"
#include "tools/drag/sprite_tools.h"

namespace pavolia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpriteDragTest : public StageTest {
protected:
    // Order, sorting layer, depth and scale under a drag all differ from their resting values, so
    // whichever is not put back shows up in ExpectHome.
    void SetUp() override {
        Stage(R"(
- name: Cake
  position: [-2, 0]
  layer: Items
  components:
    SpriteRenderer: {sortingOrder: 3}
    CircleCollider2D: {}
    SpriteDrag: {dragChangeOrder: 10, dragSortLayerName: UI, dragOffsetZ: -1, dragChangeScale: 1.2,
                 releaseAutoBack: true, backEffect: TweenPosition, dropRayCastMask: [Default]}
- {name: Plate, position: [2, 0], components: {BoxCollider2D: {size: [2, 2]}}}
- {name: Bun, position: [-2, -3], components: {CircleCollider2D: {}, SpriteDragNew: {dragCheckUI: false}}}
)");
        cake = Find("Cake");
        drag = Get<SpriteDrag>("Cake");
        picture = Get<SpriteRenderer>("Cake");
    }

    void ExpectHome() {
        EXPECT_EQ(cake->Position(), Vec3(-2, 0, 0));
        EXPECT_THAT(cake->LocalScale(), IsAt(1, 1));
        EXPECT_EQ(picture->sortingOrder, 3);
        EXPECT_EQ(picture->sortingLayer, "Default");
        // A mishap that locks or pauses the drag must also leave it ready for the next one, since
        // the same cake is used throughout.
        EXPECT_TRUE(drag->IsEnabled() && drag->canDrag());
    }

    Ref<SceneObject> cake;
    Ref<SpriteDrag> drag;
    Ref<SpriteRenderer> picture;
};

TEST_F(SpriteDragTest, IsRaisedWhileHeldAndNoMishapLeavesItAwayFromHome) {
    // A std::map runs in key order, so "focus lost" comes first and "tweens killed on the way"
    // last, whatever the order written here. Each case starts from the state that the one before
    // it left.
    const std::map<std::string, std::function<void()>> mishaps{
        {"none", [] {}},
        {"focus lost", [&] { Input::PostFocus(false), Step(), Input::PostFocus(true); }},
        {"tweens killed on the way", [&] { Release(), Step(5), tween::Kill(cake); }},
        {"hurried on the way", [&] { Release(), Step(5), drag->BackPosition(DragBackEffect::Immediately, 0); }},
        {"sent back while held", [&] { drag->BackPosition(); }},
        {"hidden while held", [&] { cake->SetActive(false), Release(), cake->SetActive(true); }},
        {"second finger",
         [&] {
             // The dragging finger lifts while finger 9 is still down, so the drag has to end with
             // its own finger and not with the last one.
             Input::PostPress({5, 5}, 9), Step(), Release(), Input::PostRelease({5, 5}, 9);
         }},
        {"locked and ended", [&] { drag->SetCanDrag(false), drag->EndDragAndBackPosition(); }},
        {"paused and ended", [&] { drag->PauseDragState(), Release(), drag->EndDragAndBackPosition(); }},
    };
    Listen(drag->OnEndDragAction, "end");
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        Carry("Cake", At(0, 3));
        EXPECT_THAT(cake->Position(), IsAt(0, 3));
        EXPECT_EQ(cake->Position().z, -1);
        // The resting order 3 plus dragChangeOrder 10.
        EXPECT_EQ(picture->sortingOrder, 13);
        EXPECT_EQ(picture->sortingLayer, "UI");
        mishap();
        // Several mishaps have let go already; this further release must not add a second "end" to
        // the one expected below.
        Release();
        RunFor(1);
        ExpectHome();
        EXPECT_THAT(TakeHeard(), ElementsAre("end"));
    }
}

TEST_F(SpriteDragTest, KeepsThePointWhereItWasGrabbedUnderAFingerThatMovedOnAtOnce) {
    // On a slow device the finger may be far from where it went down by the first frame that it is held.
    Press(ScreenPoint("Cake"));
    // The press was at the cake's centre, so the centre must come to (0, 2). A grip measured from
    // the moved finger would leave the cake at (-2, 0).
    MoveTo(At(0, 2));
    RunFor(1);
    EXPECT_THAT(cake->Position(), IsAt(0, 2));
}

TEST_F(SpriteDragTest, AWayBackWithoutAHeldDragKeepsPlaceAndOrder) {
    // Nothing was raised yet, so this must not take the drag's 10 off the order or shift the cake.
    drag->BackPosition();
    RunFor(0.6f);
    ExpectHome();

    drag->releaseAutoBack = false;
    Carry("Cake", At(0, 3));
    Release();
    EXPECT_THAT(cake->Position(), IsAt(0, 3));
    // The drag is over but the cake still lies at (0, 3); the explicit call has to bring it home
    // even with releaseAutoBack off.
    drag->BackPosition();
    RunFor(0.6f);
    ExpectHome();
}

TEST_F(SpriteDragTest, APausedDragIgnoresTheFingerAndCarriesOnWhenResumed) {
    Listen(drag->OnBeginDragAction, "begin");
    Carry("Cake", At(0, 3));
    drag->PauseDragState();
    Slide(At(1, 1));
    Release();
    drag->ResumeDragState();
    RunFor(1);
    EXPECT_THAT(cake->Position(), IsAt(0, 3));
    // This carry continues the paused drag, which is why "begin" is heard once for two presses.
    Carry("Cake", At(1, 3));
    EXPECT_THAT(cake->Position(), IsAt(1, 3));
    // A position given here replaces home as the place to go back to.
    drag->EndDragAndBackPosition({3, 3, 0});
    RunFor(0.6f);
    EXPECT_THAT(cake->Position(), IsAt(3, 3));
    EXPECT_THAT(heard, ElementsAre("begin"));
}

TEST_F(SpriteDragTest, PressesAreRefusedUnderAnotherColliderAndDuringATransition) {
    // Reads the start afresh on each call, so a sprite that stays where it was dropped can be
    // tried again.
    const auto follows = [&](const std::string& name) {
        const Vec2 start = Find(name)->Position();
        Carry(name, ScreenPoint(start + Vec2(1, 0)));
        const bool moved = Vec2(Find(name)->Position()) != start;
        Release();
        RunFor(0.6f);
        return moved;
    };
    // The plate now spans x from -3 to -1 and y from -1 to 1: it covers the cake but not the bun
    // at y -3.
    Find("Plate")->SetPosition(Vec3(-2, 0, -1));
    EXPECT_FALSE(follows("Cake"));
    drag->dragIgnoreTop = false;
    EXPECT_TRUE(follows("Cake"));
    EXPECT_TRUE(follows("Bun"));
    // The bun is refused although its dragCheckUI is false; the cake, a SpriteDrag, is let through
    // by that same setting below.
    InputUtil::SetIsOnUI(true);
    EXPECT_FALSE(follows("Cake"));
    EXPECT_FALSE(follows("Bun"));
    drag->dragCheckUI = false;
    EXPECT_TRUE(follows("Cake"));
}

TEST_F(SpriteDragTest, TheHoverListenerTellsOfEnteringLeavingAndDropping) {
    const auto listener = cake->AddComponent<SpriteDragHoverListener>();
    listener->addSpecifiedTarget(Get<Collider2D>("Plate"));
    drag->sendHoverEvent = true;
    // Going home at once lets the next Carry start without a wait.
    drag->backEffect = DragBackEffect::Immediately;
    Listen(listener->callBack.OnPickEvent, "pick");
    Listen(listener->callBack.OnHoverEnterEvent, "enter");
    Listen(listener->callBack.OnHoverExitEvent, "exit");
    Listen(listener->callBack.OnDropInEvent, "in");
    Listen(listener->callBack.OnDropOutEvent, "out");
    Step();

    // Leaving the plate before letting go gives "exit" and then "out"; letting go over it gives
    // "in" with no "exit".
    Carry("Cake", At(2, 0));
    Slide(At(0, 3));
    Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("pick", "enter", "exit", "out"));
    Carry("Cake", At(2, 0));
    Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("pick", "enter", "in"));
    listener->removeSpecifiedTarget(Find("Plate"));
    Carry("Cake", At(2, 0));
    Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("pick"));
}

TEST_F(SpriteDragTest, TheCollisionToolReportsOnceForEachTrip) {
    const auto plate = Get<Collider2D>("Plate");
    const auto tool = cake->AddComponent<SpriteCollisionTriggerTool>();
    tool->cols = {plate};
    tool->sendHoverOnce = true;
    Listen(tool->onHover, "hover");
    Step();
    for (int trip = 0; trip < 2; ++trip) {
        // The tool keeps its target's collider off between trips, so this also checks that the
        // first trip switched it off again.
        EXPECT_FALSE(plate->IsEnabled());
        Carry("Cake", At(2, 0));
        EXPECT_EQ(tool->hoverCollider2D(), plate);
        EXPECT_THAT(TakeHeard(), ElementsAre("hover"));
        Release();
        RunFor(0.6f);
    }
}

TEST_F(SpriteDragTest, TheDragToolStaysInItsZoneAndReportsOnlyMovement) {
    const auto tool = cake->AddComponent<SpriteDragTool>();
    tool->dragZone = Get<Collider2D>("Plate");
    Listen(tool->onDragMove, "move");
    Step();
    Carry("Cake", At(2, 4));
    // The zone reaches from y -1 to 1, so a finger at y 4 leaves the cake's centre on the upper
    // edge, at 1.
    EXPECT_THAT(cake->Position(), IsAt(2, 1));
    EXPECT_FALSE(TakeHeard().empty());
    // The finger is held still for ten frames, and holding alone must not count as movement.
    Step(10);
    EXPECT_THAT(heard, IsEmpty());
}

using SprayToolTest = StageTest;

TEST_F(SprayToolTest, ATapOnTheCanSprays) {
    // The click calls Play on the can itself, and SprayTool passes it on to Mist. With
    // playOnActivate off, the mist can't be playing before the tap.
    Stage(R"(
- name: Can
  components:
    CircleCollider2D: {}
    SpriteTouch: {onClick: [{target: ., call: Play}]}
    SprayTool: {particle: Mist}
  children: [{name: Mist, components: {ParticleSystem: {playOnActivate: false}}}]
)");
    EXPECT_FALSE(Get<ParticleSystem>("Mist")->IsPlaying());
    Tap("Can");
    EXPECT_TRUE(Get<ParticleSystem>("Mist")->IsPlaying());
}

}  // namespace
}  // namespace pavolia
