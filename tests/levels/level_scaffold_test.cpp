#include "core/audio_manager.h"
#include "core/loading.h"
#include "core/unlock_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/clock.h"
#include "levels/scaffold/level_hud.h"
#include "levels/scaffold/level_view.h"
#include "levels/scaffold/tool_level_view.h"
#include "support/engine_test.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/foam/foam_tool.h"
#include "ui/popups/block_layer.h"

namespace pavolia {
namespace {

using testing::FloatNear;
using testing::Optional;

/// Where a tool's work counts. Most work as long as they are over their target, and must do so where the hand ends; one
/// that works once, as soon as it comes over its target, and is then taken back, may do so on the way.
enum class Counts { NearTheEnd, OnTheWay };

/// The clean-up level stands for all, but where a test enters another.
class LevelScaffoldTest : public EngineTest {
protected:
    void EnterLevel(const std::string& level = "Level3") {
        SkipStoryOf(level);
        ASSERT_TRUE(BlockLayer::blocks().empty());
    }

    /// Works the tool over its targets, by touch, taking it up again as long as it is given back, until it has done all
    /// it can.
    void UseUp(const std::string& name) {
        const auto tool = Get<CollisionTriggerTool>(name);
        for (int take = 0; take < 5 && !tool->RemainingTargets().empty() && tool->drager()->canDrag(); ++take) {
            Press(ScreenPoint(name));
            Step();
            for (int move = 0; move < 2000 && tool->drager()->isDragging() && !tool->RemainingTargets().empty();
                 ++move) {
                const Vec3 target = tool->RemainingTargets().front()->Object()->Position();
                const Vec2 finger = ScreenPoint(Vec2(tool->drager()->FingerToReach(target)));
                MoveTo(finger + Vec2(move % 2 ? 6 : -6, 0));
            }
            Release();
            RunFor(3);
        }
    }

    /// Whether the hand is near that object, as it comes into sight or as it ends its move.
    static bool HandAt(const std::string& objectName) {
        constexpr float kNear = 0.05f;
        return glm::distance(Vec2(Find("HandTip")->Position()), Vec2(Find(objectName)->Position())) < kNear;
    }
    static bool HandShown() { return Find("HandTip")->IsActive(); }

    /// A touch where there is nothing to do, and then no more for almost long enough to bring the hand.
    void StayIdle() {
        Tap(At(0, 4));
        RunFor(kIdleSecondsToHint - 0.5f);
    }

    static Vec2 At(float worldX, float worldY) { return ScreenPoint(Vec2(worldX, worldY)); }

    /// Waits for the hand and watches it glide from `objectName` and back: the farthest it goes is its end.
    LevelHud::HandPath WatchHandFrom(const std::string& objectName) {
        EXPECT_TRUE(RunUntil(HandShown, kIdleSecondsToHint + 1));
        const Vec3 start = Find(objectName)->Position();
        Vec3 nearest = Find("HandTip")->Position(), end = nearest;
        for (float seen = 0; seen < kHintSeconds + 0.8f; seen += frameTime) {
            Step();
            const Vec3 hand = Find("HandTip")->Position();
            if (glm::distance(hand, start) > glm::distance(end, start)) end = hand;
            if (glm::distance(hand, start) < glm::distance(nearest, start)) nearest = hand;
        }
        EXPECT_LT(glm::distance(nearest, start), 0.05f) << "the hand leads " << objectName;
        return {.start = start, .end = end};
    }

    /// Does with a finger what the hand shows, and a little rubbing where it ends, as a child would; tells whether the
    /// tool worked on a target near where the hand ends, or else, where `counts` allows it, on the way.
    bool Copy(const LevelHud::HandPath& hand, const std::string& toolName, Counts counts = Counts::NearTheEnd) {
        const auto tool = Find(toolName)->GetComponent<BaseTool>();
        const auto workDone = WorkCounter(toolName);
        const Vec2 start = ScreenPoint(Vec2(hand.start)), end = ScreenPoint(Vec2(hand.end));
        const int atStart = workDone();
        Press(start);
        Step();
        constexpr float kMostOfTheWay = 0.75f;
        Slide(glm::mix(start, end, kMostOfTheWay), hand.during * kMostOfTheWay);
        const int before = counts == Counts::OnTheWay ? atStart : workDone();
        Slide(end, hand.during * (1 - kMostOfTheWay));
        for (int rub = 0; rub < 30 && tool->drager()->isDragging(); ++rub) {
            MoveTo(end + Vec2(rub % 2 ? 6 : -6, 0));
        }
        const int after = workDone();
        Release();
        RunFor(1);
        return after > before;
    }

    /// Counts what the tool has done so far: its touches on a target, or the foam it has laid.
    static std::function<int()> WorkCounter(const std::string& toolName) {
        if (const auto foam = Get<FoamTool>(toolName)) {
            return [container = foam->foamAddContainer] { return container->ChildCount(); };
        }
        const auto touches = std::make_shared<int>(0);
        Get<CollisionTriggerTool>(toolName)->onHoverCollisionsEvt.Add(Find("GameView"), [touches] { ++*touches; });
        return [touches] { return *touches; };
    }

    /// Watches a hand glide over and over from a tool: the farthest it goes is its end. `handName` is the hand's
    /// picture, or an animation whose Finger is.
    LevelHud::HandPath WatchFirstHandFrom(const std::string& toolName, const std::string& handName = "DragHint") {
        const Ref<SceneObject> hand = Find(handName);
        const Ref<SceneObject> finger = hand->FindChild("Finger") ? hand->FindChild("Finger") : hand;
        const Vec3 icon = Find(toolName)->Position();
        Vec3 farthest = icon;
        for (float seen = 0; seen < 4; seen += frameTime) {
            Step();
            if (glm::distance(finger->Position(), icon) > glm::distance(farthest, icon)) farthest = finger->Position();
        }
        return {.start = icon, .end = farthest};
    }
};

TEST_F(LevelScaffoldTest, TheFifthToolCompletesOnceAndOnlyAFirstCompletionOpensALevel) {
    for (const int completion : {1, 2}) {
        EnterLevel();
        const auto view = Get<ToolLevelView>("GameView");
        for (const auto& tool : view->tools) {
            EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), completion - 1);
            view->SetToolDone(tool->Object());
            view->SetToolDone(tool->Object());
            RunFor(1);
        }
        RunFor(1);
        EXPECT_TRUE(LevelPageManager::Current()->STEP_5);
        EXPECT_EQ(BasePageManager::sharedData().contains(kUnlockedMap), completion == 1);
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MapPage" && !Loading::current; }));
        EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), completion);
        EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 4);
    }
}

TEST_F(LevelScaffoldTest, GoingHomeAsTheLevelCompletesKeepsTheCompletion) {
    EnterLevel();
    const auto view = Get<ToolLevelView>("GameView");
    for (const auto& tool : view->tools) view->SetToolDone(tool->Object());
    RunFor(1.6f);
    Tap("HomeButton");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "HomePage" && !Loading::current; }));
    EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), 1);
    EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 4);
    EXPECT_TRUE(BlockLayer::blocks().empty());
}

TEST_F(LevelScaffoldTest, AToolSnatchedAtInFlightStillFinishesEachTargetOnce) {
    EnterLevel();
    const Vec3 dish = Find("Bottle")->Position();
    const auto bottle = Get<CollisionTriggerTool>("Bottle");
    for (const int left : {2, 1, 0}) {
        Press(ScreenPoint("Bottle"));
        Slide(ScreenPoint(Vec2(bottle->RemainingTargets().front()->Object()->Position())), 1);
        Release();
        Drag(ScreenPoint("Bottle"), ScreenPoint("BlueFlask"), 0.1f);
        Tap("Bottle");
        RunFor(2);
        ASSERT_EQ(bottle->targetColliderCount, left);
        EXPECT_LT(glm::distance(Find("Bottle")->Position(), dish), 0.001f);
    }
    EXPECT_TRUE(Logged("doneCount: 1"));
    EXPECT_FALSE(Logged("doneCount: 2"));
}

// After the fire and the stains nothing showed the child the way on.
TEST_F(LevelScaffoldTest, AChildWhoHasNotTouchedForAWhileIsShownTheNextStepUntilTheNextTouch) {
    EnterLevel();
    UseUp("Extinguisher");
    UseUp("Towel");
    ASSERT_TRUE(Logged("doneCount: 2"));
    StayIdle();
    EXPECT_FALSE(HandShown());
    RunFor(0.6f);
    ASSERT_TRUE(HandShown());
    EXPECT_TRUE(HandAt("Blower")) << "the first tool in the bar that is not done";
    const Vec3 blower = Find("Blower")->Position();
    RunFor(kHintSeconds + 0.15f);
    const Vec3 handEnd = Find("HandTip")->Position();
    Tap(At(0, 4));
    EXPECT_FALSE(HandShown());

    // Carried from its middle to where the hand stopped, the blower has its tip on the dust.
    Press(ScreenPoint(Vec2(blower)));
    Step();
    Slide(ScreenPoint(Vec2(handEnd)), kHintSeconds);
    RunFor(0.3f);
    const Vec3 tip = Get<UIDrag>("Blower")->Trigger()->Position();
    EXPECT_LT(glm::distance(Vec2(tip), Vec2(Find("Dust")->Position())), 0.05f) << "the blower's tip on the dust";
    Release();
    RunFor(2);

    // The second bar: a choice first, and once one is made, the button that closes it.
    UseUp("Blower");
    Press(ScreenPoint("Fragrance"));
    Slide(ScreenPoint("FragranceSpot"));
    RunFor(0.5f);
    Release();
    RunFor(4);
    StayIdle();
    RunFor(0.6f);
    ASSERT_TRUE(HandShown());
    RunFor(0.2f + kHintSeconds / 2 + 0.1f);
    EXPECT_TRUE(HandAt("Rose"));
    Tap("Rose");
    EXPECT_FALSE(HandShown());
    StayIdle();
    RunFor(0.6f + 0.2f + kHintSeconds / 2 + 0.1f);
    EXPECT_TRUE(HandAt("CloseBtn"));
}

// Once the blower had gone, its hand from the fragrance stayed while the child went on wiping, and taps did not take it
// away: in this level any tool may come next, so the hand for the new one goes at the next touch.
TEST_F(LevelScaffoldTest, TheHandForTheToolThatComesInGoesAtTheNextTouch) {
    EnterLevel();
    UseUp("Blower");
    ASSERT_TRUE(RunUntil(HandShown, 3));
    Tap(At(0, 4));
    EXPECT_FALSE(HandShown()) << "a tap";

    // Brought back by a stay idle, and taken away by a tool that the child picks up.
    StayIdle();
    ASSERT_TRUE(RunUntil(HandShown, 1));
    Press(ScreenPoint("Towel"));
    Step();
    EXPECT_FALSE(HandShown()) << "the towel";
    Release();
    RunFor(kHintSeconds * 2);
    EXPECT_FALSE(HandShown()) << "the towel's way home";
}

// The hand put the extinguisher's middle on the fire, where it does nothing: it works from beside the fire.
TEST_F(LevelScaffoldTest, AChildWhoCopiesTheHandReachesTheTargetWithTheToolsWorkingPoint) {
    EnterLevel();
    EXPECT_TRUE(Copy(WatchFirstHandFrom("Extinguisher"), "Extinguisher")) << "the first hand";

    for (const char* tool : {"Extinguisher", "Towel", "Blower", "Fragrance", "Broom", "Bottle"}) {
        // The first hand, copied, may have put the fire out already.
        if (std::string_view(tool) == "Extinguisher" && !Get<ParticleSystem>("Fire")->IsEmitting()) continue;
        if (std::string_view(tool) != "Fragrance") StayIdle();
        EXPECT_TRUE(Copy(WatchHandFrom(tool), tool)) << tool;
        if (std::string_view(tool) == "Fragrance") {
            Tap("Rose");
            RunFor(2);
            Tap("CloseBtn");
            ASSERT_TRUE(RunUntil([] { return Get<UIToolCompleteCheck>("Fragrance")->Complete(); }, 5));
        } else {
            UseUp(tool);
        }
    }
    EXPECT_TRUE(RunUntil([this] { return Logged("doneCount: 5"); }, 5));
}

// The levels preload no pictures yet; given one, the view takes 0.1 s and more to be ready, and no touch may reach the
// level from the overlay's going until then.
TEST_F(LevelScaffoldTest, TouchesAreHeldOffFromTheOverlaysGoingUntilTheViewIsReady) {
    Loading::Create("Level3", 0);
    ASSERT_TRUE(RunUntil([] { return SceneObject::FindComponent<LevelView>(); }, 10));
    const auto view = SceneObject::FindComponent<LevelView>();
    ASSERT_TRUE(Loading::current) << "the overlay is still up";
    view->preLoadTextures.push_back({.path = "MapPage/bg.jpg"});
    float waited = 0;
    for (int frame = 0; frame < 600 && !view->isPreloaded(); ++frame) {
        Step();
        if (Loading::current || view->isPreloaded()) continue;
        waited += frameTime;
        EXPECT_EQ(BlockLayer::blocks().size(), 1u) << waited << " s after the overlay went";
    }
    ASSERT_TRUE(view->isPreloaded());
    EXPECT_GE(waited, 0.1f - frameTime);
    EXPECT_THAT(BlockLayer::blocks(), testing::IsEmpty()) << "given back once it is ready";
}

// While one bar slides out and the other in, a touch would take a tool or a choice in flight.
TEST_F(LevelScaffoldTest, TouchesAreHeldOffUntilTheBarThatComesInIsIn) {
    EnterLevel();
    UseUp("Extinguisher");
    UseUp("Towel");
    UseUp("Blower");
    // The stretches of time in which touches were held off.
    std::vector<std::pair<double, double>> held;
    std::optional<double> since;
    afterEachFrame = [&] {
        if (!BlockLayer::blocks().empty() && !since) since = Time::Now();
        if (BlockLayer::blocks().empty() && since) held.emplace_back(*std::exchange(since, std::nullopt), Time::Now());
    };
    const struct {
        const char* change;
        std::function<void()> act;
        /// From the first touch held off: the fragrance hops onto its spot for 0.5 s, and then the second bar is in
        /// 1 s + 0.4 s later; the first bar is back 0.9 s + 0.4 s after the close.
        double seconds;
    } changes[] = {{"the second bar comes",
                    [this] {
                        Press(ScreenPoint("Fragrance"));
                        Slide(ScreenPoint("FragranceSpot"));
                        RunFor(0.5f);
                        Release();
                    },
                    0.5 + 1 + 0.4},
                   {"the first bar comes back",
                    [this, &held] {
                        Tap("Rose");
                        RunFor(2);
                        held.clear();
                        Tap("CloseBtn");
                    },
                    0.9 + 0.4}};
    for (const auto& [change, act, seconds] : changes) {
        SCOPED_TRACE(change);
        held.clear();
        act();
        RunFor(3);
        ASSERT_EQ(held.size(), 1u);
        EXPECT_NEAR(held[0].second - held[0].first, seconds, frameTime + 0.001);
    }
    afterEachFrame = nullptr;
}

struct FirstHand {
    std::string level;
    /// What the child taps to come to the hand, if anything.
    std::string opener;
    std::string hand, tool;
    Counts counts = Counts::NearTheEnd;
};

// The cure level's second bar comes twice, for the ice bags and then for the patches; the second time, as the first, it
// can be closed only once a choice is made, and the hand shows a choice first.
TEST_F(LevelScaffoldTest, TheSecondBarBroughtAgainShowsAChoiceBeforeItsCloseButton) {
    EnterLevel("Level5");
    const auto bringSecondBar = [this](const std::string& tool, const std::string& target) {
        Press(ScreenPoint(tool));
        for (int rub = 0; rub < 30; ++rub) MoveTo(ScreenPoint(target) + Vec2(45 + rub % 2 * 4, 45));
        Release();
        ASSERT_TRUE(RunUntil([] { return Find("SecondBar")->IsActive(); }, 3));
        RunFor(3);
    };
    const auto handFirstAt = [this](const std::string& choice) {
        EXPECT_FALSE(Find("SecondBar")->FindChild("CloseBtn")->IsActiveInHierarchy()) << "closed only after a choice";
        StayIdle();
        RunFor(0.6f);
        ASSERT_TRUE(HandShown());
        RunFor(0.2f + kHintSeconds / 2 + 0.1f);
        EXPECT_TRUE(HandAt(choice)) << "the first choice";
    };
    bringSecondBar("IceBag", "Bump");
    handFirstAt("IceBag1");
    Tap("IceBag1");
    Tap(ScreenPoint(Vec2(Find("SecondBar")->FindChild("CloseBtn")->Position())));
    RunFor(8);
    ASSERT_FALSE(Find("SecondBar")->IsActive());

    bringSecondBar("Needle", "Wound");
    handFirstAt("Patch1");
}

// The first hand of a level goes to a fixed place on the screen; it must be where the first tool's working point is on
// its target, not where the tool's middle is.
TEST_F(LevelScaffoldTest, AChildWhoCopiesTheFirstHandOfALevelMakesItsFirstToolWork) {
    const FirstHand levels[] = {
        // A bottle pours as soon as it is over the bowl.
        {.level = "Level1", .opener = "BottleTool", .hand = "BowlHand", .tool = "Red", .counts = Counts::OnTheWay},
        {.level = "Level3", .hand = "DragHint", .tool = "Extinguisher"},
        {.level = "Level4", .hand = "DragHint", .tool = "SoapTool"},
        {.level = "Level5", .hand = "DragHint", .tool = "Paper"},
    };
    for (const auto& [level, opener, hand, tool, counts] : levels) {
        EnterLevel(level);
        if (!opener.empty()) {
            Tap(opener);
            RunFor(2);
        }
        EXPECT_TRUE(Copy(WatchFirstHandFrom(tool, hand), tool, counts)) << level << "'s " << tool;
    }
}

TEST_F(LevelScaffoldTest, DebugTestLeavesTheStoryOutButSetsTheStageForPlay) {
    LoadScene("Level3");
    Get<LevelView>("GameView")->debugTest = true;
    RunFor(5);
    EXPECT_FALSE(Logged("index: 1"));
    for (const char* shown : {"FirstBar", "Mess", "Zuli"}) EXPECT_TRUE(Find(shown)->IsActive()) << shown;
    EXPECT_FALSE(Find("SkipBtn")->IsActive());
}

TEST_F(LevelScaffoldTest, LeavingInTheMiddleOfAStepLeavesOnlyTheMusic) {
    EnterLevel();
    Press(ScreenPoint("Broom"));
    ASSERT_EQ(AudioSource::PlayingLoops().size(), 2u);
    LoadScene("MapPage");
    Step();
    EXPECT_EQ(AudioSource::PlayingLoops().size(), 1u);
}

struct DoneDelays {
    std::string level;
    /// From the call: the sound of a tool done, then the tick on its icon.
    float sound, stamp;
};

void PrintTo(const DoneDelays& level, std::ostream* out) {
    *out << level.level;
}

class ToolDoneTest : public EngineTest, public testing::WithParamInterface<DoneDelays> {};

// The star comes with the sound, waits 0.5 s, flies for 0.5 s to just right of the tool, and is gone as it lands; the
// tick ticks the tool's own line of the checklist.
TEST_P(ToolDoneTest, TheSoundTheStarAndTheTickComeAfterTheLevelsOwnDelays) {
    SkipStoryOf(GetParam().level);
    const auto view = Get<ToolLevelView>("GameView");
    const Ref<UIToolCompleteCheck> icon = view->tools.at(1);
    const auto sounding = [] {
        return std::ranges::count(AudioManager::Instance()->Object()->Children(), "UI/tool_done", &SceneObject::name);
    };
    const auto star = [] {
        const auto found = std::ranges::find_if(SceneObject::Roots(), [](const Ref<SceneObject>& root) {
            return root->FindChild("Star") && root->GetComponent<ParticleSystem>();
        });
        return found == SceneObject::Roots().end() ? Ref<SceneObject>() : *found;
    };
    ASSERT_EQ(sounding(), 0);
    ASSERT_FALSE(star());

    view->SetToolDone(icon->Object());
    std::optional<float> heard, ticked, starSeen, starGone;
    Vec3 starLast{};
    for (float time = frameTime; time < 4 && !(ticked && starGone); time += frameTime) {
        Step();
        if (!heard && sounding()) heard = time;
        if (!ticked && icon->Complete()) ticked = time;
        if (const auto shown = star()) {
            if (!starSeen) starSeen = time;
            starLast = shown->Position();
        } else if (starSeen && !starGone) {
            starGone = time;
        }
    }
    EXPECT_THAT(heard, Optional(FloatNear(GetParam().sound, frameTime)));
    EXPECT_THAT(ticked, Optional(FloatNear(GetParam().stamp, frameTime)));
    EXPECT_THAT(starSeen, Optional(FloatNear(GetParam().sound, frameTime)));
    EXPECT_THAT(starGone, Optional(FloatNear(GetParam().sound + 1, 2 * frameTime)));
    EXPECT_LT(glm::distance(starLast, icon->Object()->Position() + Vec3(0.2f, 0, 0)), 0.05f);
    const auto page = LevelPageManager::Current();
    EXPECT_THAT((std::array{page->STEP_1, page->STEP_2, page->STEP_3, page->STEP_4, page->STEP_5}),
                testing::ElementsAre(false, true, false, false, false));
}

INSTANTIATE_TEST_SUITE_P(Levels, ToolDoneTest,
                         testing::Values(DoneDelays{"Level1", 1.5f, 1.8f}, DoneDelays{"Level3", 1.5f, 1.8f},
                                         DoneDelays{"Level4", 2, 2}, DoneDelays{"Level5", 0.7f, 1}));

struct HudScreen {
    std::string level;
    Vec2 size;
};

void PrintTo(const HudScreen& each, std::ostream* out) {
    *out << each.level << " at " << each.size.x << "x" << each.size.y;
}

class HudInPlaceTest : public EngineTest, public testing::WithParamInterface<HudScreen> {
protected:
    /// Where the screen shows the object's rectangle.
    static Rect OnScreen(Ref<SceneObject> object) {
        const Rect area = object->LocalRect();
        const Vec2 a = ScreenPoint(Vec2(object->ToWorld(Vec3(area.Min(), 0))));
        const Vec2 b = ScreenPoint(Vec2(object->ToWorld(Vec3(area.Max(), 0))));
        return Rect::Between(glm::min(a, b), glm::max(a, b));
    }
};

// Once the tool bar and the top buttons are in, each tool sits on its dish, the top buttons hang at y -60, and nothing
// that takes a tap is off the screen or over another.
TEST_P(HudInPlaceTest, OnceTheHudIsInEachToolIsOnItsDishAndNoButtonCoversAnother) {
    options.screenSize = GetParam().size;
    Restart();
    SkipStoryOf(GetParam().level, 1, 8);
    ASSERT_TRUE(BlockLayer::blocks().empty());
    const Ref<SceneObject> bar = Find("FirstBar");
    const auto dishes = bar->FindChild("Board")->Children();
    std::vector<Ref<SceneObject>> taps{Find("HomeButton"), Find("MapButton"), Find("MoreGamesButton"),
                                       Find("ChecklistButton")};
    for (const auto& button : {Find("HomeButton"), Find("MoreGamesButton")}) {
        EXPECT_EQ(button->AnchoredPosition().y, -60) << button->name;
    }
    // The bar's first child is its own picture; the tools after it are each on a dish of their own.
    std::set<Ref<SceneObject>> taken;
    for (int icon = 1; icon < bar->ChildCount(); ++icon) {
        const Ref<SceneObject> tool = bar->Child(icon);
        if (!tool->IsActive() || !tool->GetComponent<UIToolCompleteCheck>()) continue;
        taps.push_back(tool);
        const Vec2 at = ScreenPoint(Vec2(tool->Position()));
        const auto dish = std::ranges::min(
            dishes, {}, [at](const auto& one) { return glm::distance(at, ScreenPoint(Vec2(one->Position()))); });
        EXPECT_LT(glm::distance(at, ScreenPoint(Vec2(dish->Position()))), 1.0f) << tool->name << " on a dish";
        EXPECT_TRUE(taken.insert(dish).second) << tool->name << " on a dish of its own";
    }
    const Rect screen = Rect::Between(Vec2(0), Screen::Size());
    for (std::size_t one = 0; one < taps.size(); ++one) {
        const Rect seen = OnScreen(taps[one]);
        EXPECT_TRUE(screen.Contains(seen.Min()) && screen.Contains(seen.Max() - Vec2(1)))
            << taps[one]->name << " wholly on the screen";
        for (std::size_t other = one + 1; other < taps.size(); ++other) {
            EXPECT_FALSE(seen.Overlaps(OnScreen(taps[other]))) << taps[one]->name << " over " << taps[other]->name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HudInPlaceTest,
                         testing::Values(HudScreen{"Level1", {768, 1024}}, HudScreen{"Level3", {768, 1024}},
                                         HudScreen{"Level4", {768, 1024}}, HudScreen{"Level5", {768, 1024}},
                                         HudScreen{"Level1", {720, 1560}}, HudScreen{"Level3", {720, 1560}},
                                         HudScreen{"Level4", {720, 1560}}, HudScreen{"Level5", {720, 1560}}));

class SkipButtonTest : public HudInPlaceTest {};

// Through each story the skip button is up and wholly on the screen, where a tap on it skips.
TEST_P(SkipButtonTest, TheSkipButtonIsInSightThroughTheStory) {
    options.screenSize = GetParam().size;
    Restart();
    LoadScene(GetParam().level);
    // The finish level's own button pops in after 1.5 s.
    RunFor(2);
    const Ref<SceneObject> skip = Find("SkipBtn");
    ASSERT_TRUE(skip->IsActiveInHierarchy());
    const Rect seen = OnScreen(skip);
    EXPECT_TRUE(Rect::Between(Vec2(0), Screen::Size()).Contains(seen.Min()) &&
                Rect::Between(Vec2(0), Screen::Size()).Contains(seen.Max() - Vec2(1)));
}

INSTANTIATE_TEST_SUITE_P(Levels, SkipButtonTest, testing::ValuesIn([] {
                             std::vector<HudScreen> all;
                             for (const Vec2 size : {Vec2(768, 1024), Vec2(720, 1560)}) {
                                 for (int level = 1; level <= 6; ++level)
                                     all.push_back({fmt::format("Level{}", level), size});
                             }
                             return all;
                         }()));

struct Celebration {
    std::string level;
    /// From the sound of the level done: until the way to the map begins, and then until it is seen.
    float untilLoading, untilShown;
    /// The map level that its completion opens.
    int opens;
};

void PrintTo(const Celebration& level, std::ostream* out) {
    *out << level.level;
}

class LevelCompleteTest : public EngineTest, public testing::WithParamInterface<Celebration> {};

TEST_P(LevelCompleteTest, TheLevelIsCelebratedForItsOwnTimeBeforeTheWayToTheMap) {
    LoadScene(GetParam().level);
    RunFor(1);
    ASSERT_FALSE(Loading::current);
    LevelPageManager::Current()->SetLevelComplete();
    std::optional<float> loading, shown;
    const auto cheered = [] {
        return std::ranges::count(AudioManager::Instance()->Object()->Children(), "UI/all_done", &SceneObject::name);
    };
    ASSERT_TRUE(cheered());
    // Touches are held off while it is celebrated, and given back as the way to the map begins.
    EXPECT_EQ(BlockLayer::blocks().size(), 1u);
    for (float time = frameTime; time < 4 && !shown; time += frameTime) {
        Step();
        if (!loading && Loading::current) {
            loading = time;
            EXPECT_THAT(BlockLayer::blocks(), testing::IsEmpty());
        }
        if (!shown && Loading::current && Loading::current->transitionAnim->IsActive()) shown = time;
    }
    EXPECT_THAT(loading, Optional(FloatNear(GetParam().untilLoading, frameTime + 0.001f)));
    EXPECT_THAT(shown, Optional(FloatNear(GetParam().untilLoading + GetParam().untilShown, frameTime + 0.001f)));
    EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCompleteTest,
                         testing::Values(Celebration{"Level1", 1, 0.5f, 2}, Celebration{"Level2", 1, 0.5f, 3},
                                         Celebration{"Level3", 1, 0.5f, 4}, Celebration{"Level4", 1, 0.5f, 5},
                                         Celebration{"Level5", 1, 0.5f, 6}, Celebration{"Level6", 2, 0, 6}));

}  // namespace
}  // namespace pavolia
