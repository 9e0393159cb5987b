/*
 * Plays the make-up level through simulated touches and checks the state the scene is left in,
 * from the potion brewed in the grotto to the tweezer, the spray and the ointment. The tests begin
 * by skipping the story; those about later tools then brew the potion by touch, take a shortcut
 * that hands it over, or switch a tool on directly. Once the potion is given, a downward stroke
 * has to change the tail before the tweezer's turn comes. Objects are found by their names in the
 * scene, so renaming one there breaks the tests that touch it.
 */
#include "engine/animation/animator.h"
#include "engine/animation/slot.h"
#include "engine/system/application.h"
#include "levels/hand_trail.h"
#include "levels/make_up/magic_bottle.h"
#include "levels/make_up/magic_bottle_popup_controller.h"
#include "levels/make_up/makeup_game_view_controller.h"
#include "levels/make_up/sirelle_body.h"
#include "levels/make_up/tweezer_and_ointment.h"
#include "levels/make_up_stage.h"
#include "levels/scaffold/level_hud.h"
#include "support/engine_test.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/masks/masks.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/display_switchers.h"

namespace pavolia {
namespace {

class MakeUpTest : public MakeUpStage {
protected:
    // Both ends are worked out before the finger goes down, so a target that moves during the drag
    // is not followed.
    void Carry(const std::string& tool, const std::string& target, float seconds = 0.6f) {
        Drag(ScreenPoint(tool), ScreenPoint(target), seconds);
    }

    /// Gives the potion as the popup would, and pours it.
    void PourPotion() {
        // The controller brings in the potion itself, so tests of later steps do not depend on the
        // grotto. The second that follows lets the tool arrive before its position is read for the
        // drag.
        MakeupGameViewController::Current()->ShowMagicBottleToolDrag(0.5f);
        RunFor(1);
        Carry("PotionTool", "ForPotion");
        RunFor(5);
    }

    // Starts half a unit below the middle of the touch area and moves by a distance in world
    // units: {0, -2.2} ends 2.7 units below that middle.
    void Stroke(Vec2 way) {
        const Vec2 from = Vec2(Find("TouchBody")->Position()) - Vec2(0, 0.5f);
        Drag(ScreenPoint(from), ScreenPoint(from + way));
    }

    /// The whole potion by touch: three bottles and the spoon in the grotto, the potion to Zuli, and the stroke.
    void BrewAndGivePotion() {
        // A failed assertion returns from this helper alone, and the calling test goes on, so
        // callers check the state they rely on.
        OpenGrotto();
        for (const char* bottle : {"Red", "Pink", "Indigo"}) {
            Carry(bottle, "BowlCenter");
            // Two waits are needed: the bottle has to start its way back before the end of that
            // way can be awaited. The second condition alone could hold while the bottle still
            // pours.
            ASSERT_TRUE(RunUntil([bottle] { return Get<UIDrag>(bottle)->isBacking(); })) << bottle;
            ASSERT_TRUE(RunUntil([bottle] { return !Get<UIDrag>(bottle)->isBacking(); })) << bottle;
        }
        // The spoon takes no touch until the bottles are done, so dragging it earlier would do
        // nothing.
        ASSERT_TRUE(RunUntil([] { return Get<BaseTool>("Spoon")->GetTouchEnable(); }));
        Carry("Spoon", "ForSpoon");
        ASSERT_TRUE(RunUntil([] { return Find("PotionTool")->IsActiveInHierarchy(); }));
        RunFor(1);
        Carry("PotionTool", "ForPotion");
        RunFor(5);
        Stroke({0, -2.2f});
        RunFor(3);
    }

    /// The tweezer takes the scale on the left shin and goes home.
    void PluckOneScale() {
        // The tweezer grows once it is held, so it gets half a second to settle before it is
        // moved.
        Press(ScreenPoint("TweezerTool"));
        RunFor(0.5f);
        // The offset is in screen pixels. The finger holds the tweezer by its middle while the tip
        // does the plucking, so the finger has to stop beside the scale and not on it.
        Slide(ScreenPoint("OnLeftShin") + Vec2(-50, 50), 1);
        Release();
        RunFor(5);
    }

    /// The potion given and the tweezer's work done, so that it is the spray's turn.
    void ComeToTheSpray() {
        StartAndSkipStory();
        PourPotion();
        Stroke({0, -2.2f});
        Stroke({0, -2.2f});
        RunFor(2);
        // Declares the tweezer finished without plucking its scales one by one, which passes the
        // turn to the spray.
        MakeupGameViewController::Current()->SetToolDone(Find("TweezerTool"));
    }

    // The mask's height runs downward from 0, before any stroke, to -3.1 when the change is
    // complete.
    static float MaskEdge() { return Get<SpriteMask>("Hem")->maskSize.y; }
};

TEST_F(MakeUpTest, ASkipDuringTheOpeningCancelsTheDialogueAndZuliStillGrows) {
    StartAndSkipStory();

    EXPECT_FALSE(Logged("index: 1"));
    EXPECT_EQ(Find("Zuli")->LocalScale(), Vec3(1));
    EXPECT_TRUE(Find("FirstBar")->IsActive());
}

TEST_F(MakeUpTest, ToolsRefuseToMoveBeforeTheirTurn) {
    StartAndSkipStory();
    for (const char* tool : {"TweezerTool", "LaserTool", "OintmentTool", "ClothTool"}) {
        const Vec3 home = Find(tool)->Position();
        Press(ScreenPoint(tool));
        // A tenth of a second is short enough to catch the tool in the middle of its shake.
        RunFor(0.1f);
        EXPECT_GT(glm::distance(home, Find(tool)->Position()), 0.02f) << tool << " shakes";
        Slide(ScreenPoint("ForCoat"));
        // Read while the finger is still down: a tool that had been picked up could be back in its
        // bar after the release.
        EXPECT_EQ(Find(tool)->Parent(), Find("FirstBar")) << tool;
        Release();
    }
    EXPECT_FALSE(Find("SecondBar")->IsActive());
}

// A tool whose turn has not come shook, but nothing showed which one's turn it was.
TEST_F(MakeUpTest, AToolTouchedBeforeItsTurnShowsTheHandOnTheToolWhoseTurnItIs) {
    StartAndSkipStory();
    BrewAndGivePotion();
    ASSERT_TRUE(Get<UIToolCompleteCheck>("TweezerTool")->touchEnable);
    PluckOneScale();
    // One of the tweezer's four scales is gone, which is what counts as having used it.
    ASSERT_EQ(Get<CollisionTriggerTool>("TweezerTool")->targetColliderCount, 3);
    ASSERT_FALSE(Find("HandTip")->IsActive()) << "a tool that has been used is not hinted again";

    const Vec3 tweezer = Find("TweezerTool")->Position();
    Vec3 handEnd{0};
    for (const char* early : {"LaserTool", "ClothTool"}) {
        Press(ScreenPoint(early));
        Step();
        EXPECT_TRUE(Find("HandTip")->IsActive()) << early;
        EXPECT_LT(glm::distance(Vec2(Find("HandTip")->Position()), Vec2(tweezer)), 0.05f) << early;
        // Lets the hand finish its movement, so the position read next is where it stops. The
        // value from the last tool in the list is the one used below.
        RunFor(0.2f + kHintSeconds + 0.1f);
        handEnd = Find("HandTip")->Position();
        Release();
    }
    Tap(ScreenPoint(Vec2(0, 4)));
    EXPECT_FALSE(Find("HandTip")->IsActive()) << "it goes at the next touch";

    // Held by its middle, the tweezer grows about it: where the hand stopped, it has its tip on the scale to pluck.
    const Ref<SceneObject> next = Get<CollisionTriggerTool>("TweezerTool")->RemainingTargets().front()->Object();
    Press(ScreenPoint(Vec2(tweezer)));
    RunFor(0.5f);
    // How far the tip lies from the middle once the tweezer has grown. Added to the hand's end it
    // tells where the tip would be: a hand stopping at (1, 2) with the tip (-0.5, 0.5) from the
    // middle puts it at (0.5, 2.5).
    const Vec3 tipFromMiddle = Get<UIDrag>("TweezerTool")->Trigger()->Position() - Find("TweezerTool")->Position();
    Release();
    RunFor(2);
    EXPECT_LT(glm::distance(Vec2(handEnd + tipFromMiddle), Vec2(next->Position())), 0.05f);
}

TEST_F(MakeUpTest, TappingOnWhileTheGrottoOpensPoursNothing) {
    StartAndSkipStory();
    const Vec2 icon = ScreenPoint("BottleTool");
    Tap(icon);
    const Ref<SceneObject> grotto = Get<MagicBottlePopupController>("MagicBottlePopup")->container;
    // The first frame with a scale above zero is the earliest at which the bottles can be seen, so
    // the next tap lands while the grotto is still opening.
    ASSERT_TRUE(RunUntil([grotto] { return grotto->LocalScale().x > 0; }));
    Tap("Indigo");

    EXPECT_FALSE(Logged("OnBottleHover"));
    EXPECT_TRUE(Find("BowlHand")->IsActive());
}

// The plate waits out of view 190 px past the right edge, comes in to 180 px inside it for each scale, and goes out of
// sight again with the tweezer.
TEST_F(MakeUpTest, ThePlateComesInForEachScaleAndIsOutOfSightBetween) {
    StartAndSkipStory();
    PourPotion();
    Stroke({0, -2.2f});
    RunFor(3);
    const Ref<SceneObject> plate = Find("Plate");
    const Ref<SceneObject> picture = plate->FindChild("Picture");
    // Where the screen shows the plate's picture, from its left edge to its right.
    const auto seen = [picture] {
        // Measured afresh at each call, since the plate moves between calls.
        const Rect area = picture->LocalRect();
        return std::pair{ScreenPoint(Vec2(picture->ToWorld(Vec3(area.Min(), 0)))).x,
                         ScreenPoint(Vec2(picture->ToWorld(Vec3(area.Max(), 0)))).x};
    };
    const float right = Screen::Size().x;
    const auto tweezer = Get<CollisionTriggerTool>("TweezerTool");
    for (int scale = 1; scale <= 2; ++scale) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(plate->AnchoredPosition().x, 190);
        EXPECT_GE(seen().first, right) << "out of sight";
        const int left = tweezer->targetColliderCount;
        // It swings a little past its place and back.
        bool cameIn = false, wholeInSight = false;
        // The plate has left again by the time the scale is done, so its stay has to be caught
        // frame by frame. Only frames exactly at -180 count, which leaves out those in which it
        // swings past its place.
        afterEachFrame = [&] {
            if (plate->AnchoredPosition().x != -180) return;
            cameIn = true;
            wholeInSight = seen().first >= 0 && seen().second <= right;
        };
        Press(ScreenPoint("TweezerTool"));
        RunFor(0.5f);
        const Vec3 target = tweezer->RemainingTargets().front()->Object()->Position();
        // Asks the tool where the finger must be for its tip to touch the target, so the same
        // steps serve whichever scale is next.
        Slide(ScreenPoint(Vec2(tweezer->drager()->FingerToReach(target))), 1);
        Release();
        RunFor(5);
        // The callback refers to variables of this pass of the loop, so it has to go before they
        // do.
        afterEachFrame = nullptr;
        ASSERT_EQ(tweezer->targetColliderCount, left - 1);
        EXPECT_TRUE(cameIn);
        EXPECT_TRUE(wholeInSight);
    }
    EXPECT_EQ(plate->AnchoredPosition().x, 190);
    EXPECT_GE(seen().first, right) << "out of sight";
}

TEST_F(MakeUpTest, TheHintComesBackUntilTheToolHasBeenUsed) {
    StartAndSkipStory();
    PourPotion();
    Stroke({0, -2.2f});
    RunFor(3);

    // A tap hides the hand but plucks nothing, so the tool still counts as unused and the hint
    // returns within the second.
    Tap("TweezerTool");
    EXPECT_FALSE(Find("HandTip")->IsActive());
    RunFor(1);
    EXPECT_TRUE(Find("HandTip")->IsActive());

    PluckOneScale();
    ASSERT_EQ(Get<CollisionTriggerTool>("TweezerTool")->targetColliderCount, 3);
    EXPECT_FALSE(Find("HandTip")->IsActive());
}

TEST_F(MakeUpTest, ABottlePoursFromTheMomentItIsPickedAndGoesBackEmpty) {
    StartAndSkipStory();
    const auto popup = OpenGrotto();
    const Vec3 shelf = Find("Indigo")->Position();

    Carry("Indigo", "BowlCenter", 0.2f);
    // Reports a second bottle over the bowl while Indigo is pouring. The popup has to ignore it:
    // Violet stays enabled and no second pour is logged.
    popup->OnBottleHover(Get<CollisionTriggerTool>("Violet"));
    EXPECT_FALSE(popup->handTip->IsActive());
    RunFor(6);

    EXPECT_EQ(popup->GetWaterColor(), popup->waterColors[6]);
    EXPECT_FALSE(Logged("OnBowlAnimationDone: 2"));
    EXPECT_TRUE(Get<CollisionTriggerTool>("Violet")->IsEnabled());
    EXPECT_LT(glm::distance(Find("Indigo")->Position(), shelf), 0.001f);
    EXPECT_EQ(popup->toolBottlesParent->GetComponentsInChildren<MagicBottle>().size(), 9u);

    // 6 s and 2.5 s make 8.5 s since the bottle was let go, just past the eight.
    RunFor(2.5f);
    EXPECT_TRUE(popup->handTip->IsActive()) << "the hint comes back after eight idle seconds";
}

TEST_F(MakeUpTest, ABottleShakesWhileAnotherPoursAndCanBePouredWhileThatOneGoesBack) {
    StartAndSkipStory();
    OpenGrotto();
    Carry("Red", "BowlCenter");
    const Vec3 shelf = Find("Pink")->Position();
    Press(ScreenPoint("Pink"));
    RunFor(0.2f);
    // Looked at after 0.2 s, in the middle of the shake; half a second later the bottle has to be
    // back in place with the finger still on it.
    EXPECT_NE(Find("Pink")->Position(), shelf) << "it shakes";
    RunFor(0.5f);
    EXPECT_LT(glm::distance(Find("Pink")->Position(), shelf), 0.001f) << "and stays while the other pours";
    Release();

    ASSERT_TRUE(RunUntil([this] { return Logged("OnBowlAnimationDone: 1"); }));
    // Guards the case under test: Red has finished pouring but is not yet on its shelf when Pink
    // is picked up.
    ASSERT_TRUE(Get<UIDrag>("Red")->isBacking());
    Press(ScreenPoint("Pink"));
    RunFor(3);
    Slide(ScreenPoint("BowlCenter"), 0.6f);

    // Pink's picture in the second slot proves that the pick-up was accepted.
    EXPECT_EQ(Get<DisplaySpriteFrames>("Second")->displayIndex, 8);
}

TEST_F(MakeUpTest, AfterThreeBottlesTheOthersStayOnTheShelf) {
    StartAndSkipStory();
    OpenGrotto();
    for (const char* bottle : {"Red", "Yellow", "Blue"}) {
        Carry(bottle, "BowlCenter");
        RunFor(7);
    }
    const Vec3 shelf = Find("Pink")->Position();
    Press(ScreenPoint("Pink"));
    Slide(ScreenPoint("BowlCenter"), 0.6f);
    // Compared exactly and before the release, so a bottle that followed the finger and then went
    // home would not pass.
    EXPECT_EQ(Find("Pink")->Position(), shelf);
    Release();
    RunFor(1);
    EXPECT_EQ(Get<DisplaySpriteFrames>("Third")->displayIndex, 5) << "the third slot keeps the blue";
}

TEST_F(MakeUpTest, ARecipeDrawnByLotTakesOnlyItsOwnBottles) {
    StartAndSkipStory();
    const auto popup = OpenGrotto();
    popup->InitRandomTarget();

    std::vector<int> recipe, taken;
    for (const auto& slot : popup->targetBottlesParent->GetComponentsInChildren<DisplaySpriteFrames>()) {
        recipe.push_back(slot->displayIndex);
    }
    for (const auto& bottle : popup->toolBottlesParent->GetComponentsInChildren<CollisionTriggerTool>()) {
        if (bottle->IsEnabled()) taken.push_back(bottle->Object()->SiblingIndex());
    }
    // A slot's picture index is also the bottle's place on the shelf: a recipe of 2, 5 and 8 must
    // leave just the children 2, 5 and 8 enabled. The match is one to one, so a bottle drawn twice
    // would fail too.
    EXPECT_THAT(taken, testing::UnorderedElementsAreArray(recipe));
}

TEST_F(MakeUpTest, OnlyDownwardStrokesCountAndTheyAddUpToOneChange) {
    StartAndSkipStory();
    PourPotion();
    // The potion leaves one block in place until the stroke is complete; it has to be gone by the
    // end of the test.
    ASSERT_EQ(BlockLayer::blocks().size(), 1u);

    Stroke({0, 1});
    Stroke({1, 0});
    EXPECT_NEAR(MaskEdge(), 0, 0.001f);
    Stroke({0, -1.2f});
    EXPECT_NEAR(MaskEdge(), -1.2f, 0.02f);
    // With the 1.2 already stroked these two would add up to 5.2, but the edge has to stop at
    // exactly -3.1.
    Stroke({0, -2});
    Stroke({0, -2});
    RunFor(2);

    EXPECT_EQ(MaskEdge(), -3.1f);
    EXPECT_FALSE(Find("Tail")->IsActive());
    EXPECT_TRUE(BlockLayer::blocks().empty());
    EXPECT_TRUE(Get<UIToolCompleteCheck>("TweezerTool")->touchEnable);
    EXPECT_FALSE(Get<UIToolCompleteCheck>("LaserTool")->touchEnable);
    EXPECT_FALSE(OpenGrotto()) << "the empty bottle opens nothing any more";
}

TEST_F(MakeUpTest, TheSprayMistsEachCheekFromBesideHerFaceWithItsNozzleTowardIt) {
    ComeToTheSpray();
    RunFor(2);
    const auto spray = Get<CollisionTriggerTool>("LaserTool");
    ASSERT_TRUE(Get<UIToolCompleteCheck>("LaserTool")->touchEnable);
    const float face = Find("Zuli")->Position().x;

    for (const char* cheek : {"LeftScale", "RightScale"}) {
        const Vec2 spot = Find(cheek)->Position();
        // Leads from the nozzle to the bottle's middle, where the finger holds it. With the middle
        // at (2, 1) and the nozzle at (1.6, 1.5) it is (0.4, -0.5), so for a scale at (0, 3) the
        // finger goes to (0.4, 2.5).
        const Vec2 tipToMiddle = Vec2(spray->Object()->Position() - spray->drager()->Trigger()->Position());
        Drag(ScreenPoint("LaserTool"), ScreenPoint(spot + tipToMiddle), 0.6f);
        RunFor(1);
        ASSERT_TRUE(spray->hoverParticle->IsEmitting()) << cheek;

        // The sign lets one comparison serve both cheeks. For a left scale at x = -1 and a bottle
        // at -2, (-2 + 1) * -1 = 1, which is above zero and so on the outer side.
        const float outwards = spot.x < face ? -1 : 1;
        const float bottle = spray->Object()->Position().x;
        const Vec2 nozzle = spray->hoverParticle->Object()->Position();
        EXPECT_GT((bottle - spot.x) * outwards, 0) << cheek << ": the bottle is on her face";
        EXPECT_GT((nozzle.x - spot.x) * outwards, 0) << cheek;
        // The horizontal part of the mist's direction, positive to the right. On the left cheek
        // the mist must go right, and multiplied by -1 that comes out negative.
        const float mist = std::cos(glm::radians(spray->hoverParticle->direction));
        EXPECT_LT(mist * outwards, 0) << cheek << ": the mist does not head for the scale";
        RunFor(3);
    }
    RunFor(1);
    EXPECT_EQ(Find("LaserTool")->Parent(), Find("FirstBar"));
    // A negative scale would leave the picture mirrored after its work on a cheek.
    EXPECT_GT(Find("LaserTool")->Child(0)->LocalScale().x, 0) << "it goes back to the bar as it is drawn";
}

// The hand put the bottle's middle on the cheek; its nozzle is what has to reach it.
TEST_F(MakeUpTest, TheSprayTakenWhereTheHandGoesMistsTheCheek) {
    ComeToTheSpray();
    const Vec3 from = Find("LaserTool")->Position();
    const auto handAtSpray = [from] {
        return Find("HandTip")->IsActive() && glm::distance(Find("HandTip")->Position(), from) < 0.05f;
    };
    ASSERT_TRUE(RunUntil(handAtSpray, 5));
    // Follows the hand for one showing and takes the point farthest from the spray as its end, so
    // the hand need not be caught in the frame where it stops. The trail lives only inside this
    // block, before the touches begin.
    const Vec3 end = [&] {
        HandTrail trail{afterEachFrame, Find("HandTip")};
        RunFor(kHintSeconds + 0.8f);
        return trail.FarthestFrom(from);
    }();

    // Only where the hand stops, not on the way.
    const auto spray = Get<CollisionTriggerTool>("LaserTool");
    // The listener stays on the event after this function returns, so it shares ownership of the
    // counter instead of referring to a local variable.
    const auto misted = std::make_shared<int>(0);
    spray->onHoverCollisionsEvt.Add(Find("GameView"), [misted] { ++*misted; });
    Press(ScreenPoint(Vec2(from)));
    Step();
    // Mist given on the first three quarters of the way is wiped from the count; only the last
    // quarter and the stop at its end have to reach the cheek.
    Slide(glm::mix(ScreenPoint(Vec2(from)), ScreenPoint(Vec2(end)), 0.75f), 0.6f);
    *misted = 0;
    Slide(ScreenPoint(Vec2(end)), 0.3f);
    RunFor(1);
    EXPECT_GT(*misted, 0);
    Release();
}

// The cream chosen is the one the tube shows from then on, in the bar and in use on Zuli.
TEST_F(MakeUpTest, TheTubeShowsTheCreamChosen) {
    StartAndSkipStory();
    // Gives the ointment its turn at once, without the steps that come before it.
    Get<UIToolCompleteCheck>("OintmentTool")->touchEnable = true;
    Tap("OintmentTool");
    RunFor(4);
    Tap("BlueCream");
    RunFor(3);
    const auto tube = Get<OintmentDisplay>("OintmentTool")->displaySlot;
    ASSERT_TRUE(tube->Display());
    EXPECT_EQ(tube->Display()->name, "ointment_blue");
    Press(ScreenPoint("OintmentTool"));
    Slide(ScreenPoint(Vec2(Find("Zuli")->Position())), 0.5f);
    ASSERT_TRUE(tube->Display());
    EXPECT_EQ(tube->Display()->name, "ointment_blue") << "in use";
    Release();
}

// A child drags a cream toward Zuli: the list that fits its bar stays put, no tube slides under the bar's edge.
TEST_F(MakeUpTest, ACreamDraggedTowardZuliLeavesTheListWhereItIs) {
    StartAndSkipStory();
    Get<UIToolCompleteCheck>("OintmentTool")->touchEnable = true;
    Tap("OintmentTool");
    RunFor(4);
    const auto list = Find("Content");
    ASSERT_EQ(list->AnchoredPosition(), Vec2(0));

    for (const Vec2 way : {Vec2(0, 3), Vec2(0, -3), Vec2(3, 1)}) {
        Press(ScreenPoint("YellowCream"));
        Slide(ScreenPoint(Vec2(Find("YellowCream")->Position()) + way), 0.5f);
        // Checked with the finger still down, since a list that springs back on release would
        // otherwise pass.
        EXPECT_EQ(list->AnchoredPosition().y, 0) << "dragged by " << way.x << ", " << way.y;
        Release();
        RunFor(1);
    }
}

TEST_F(MakeUpTest, AReplayStartsWithCleanWaterTailAndMask) {
    // Reads the loaded material and not an object in the scene, because a value set on it can
    // outlive the scene and show up in the next visit.
    const auto clipOf = [](const char* material) {
        return Resources::Load<Material>(material)->GetVector("_MaskClip");
    };
    const auto tailColor = [] { return Get<SirelleZuli>("Zuli")->GetFishBodyColor(); };
    // Goes through another scene so that the level is really unloaded before it starts again.
    const auto leaveAndReturn = [this] {
        LoadScene("LoadingPage");
        StartAndSkipStory();
    };

    StartAndSkipStory();
    const Color water = OpenGrotto()->GetWaterColor();
    Carry("Red", "BowlCenter");
    RunFor(4);
    ASSERT_NE(Get<MagicBottlePopupController>("MagicBottlePopup")->GetWaterColor(), water);

    leaveAndReturn();
    PourPotion();
    Stroke({0, -2.2f});
    // Stops partway through the change, when the tail's colour and the clip both differ from their
    // starting values. The two assertions below make sure there is something to reset.
    RunFor(0.3f);
    ASSERT_NE(tailColor(), kWhite) << "left in the middle of the fade";
    ASSERT_NE(clipOf("Level1/Tail"), Vec4(0));

    leaveAndReturn();
    EXPECT_EQ(tailColor(), kWhite);
    EXPECT_TRUE(Find("Tail")->IsActive());
    EXPECT_EQ(MaskEdge(), 0);
    EXPECT_EQ(clipOf("Level1/Tail"), Vec4(0));
    EXPECT_EQ(clipOf("Level1/Legs"), Vec4(0));
    EXPECT_EQ(OpenGrotto()->GetWaterColor(), water);
}

}  // namespace
}  // namespace pavolia
