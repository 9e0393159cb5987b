/*
 * Plays the cure level by pressing tool icons, moving the held tool over points of the picture and
 * letting time run, then checks what the progress bar, the two tool bars and the patch show. A
 * tool stays held from its press until Release, so the rubbing in between belongs to it. The first
 * fixture gets past the story in its constructor. The second one restarts the engine at a given
 * screen size first, so its test has to skip the story after that.
 */
#include "engine/canvas/button.h"
#include "engine/graphics/sprite_renderer.h"
#include "levels/cure/cure_game_view_controller.h"
#include "support/engine_test.h"
#include "tools/drag/ui_drag.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/progress_indicator.h"

namespace pavolia {
namespace {

class CureTest : public EngineTest {
protected:
    CureTest() { SkipStoryOf("Level5", 1, 4); }

    // The search starts at FirstBar, so an object of the same name elsewhere in the scene cannot
    // be taken for the icon.
    static Ref<SceneObject> Icon(const std::string& tool) { return Find("FirstBar")->FindChild(tool); }
    static bool IsBarUp() { return Get<ProgressIndicator>("ProgressBar")->background->Object()->IsActive(); }

    // This leaves the tool held. The caller moves it with Rub or MoveTo and must call Release
    // before picking up another.
    void PickUp(const std::string& tool) { Press(ScreenPoint(Vec2(Icon(tool)->Position()))); }

    /// Each frame of it is one hover.
    void Rub(Vec2 point, int frames) {
        // The remainder makes the point swing between two places: frames 0, 1 and 2 add 0, 4 and 0
        // to x. No two frames in a row put the tool on the same spot.
        for (int frame = 0; frame < frames; ++frame) MoveTo(point + Vec2(frame % 2 * 4, 0));
    }
};

TEST_F(CureTest, TheBarOfAHalfFinishedToolMakesWayForEveryOtherTool) {
    // Paper gets 20 more frames of rubbing each round, 60 in all, and must still be unfinished
    // after them, or its bar would not come up again.
    for (const std::string other : {"XRay", "IceBag", "Needle"}) {
        PickUp("Paper");
        Rub(ScreenPoint("sand"), 20);
        Release();
        RunFor(1);
        ASSERT_TRUE(IsBarUp());

        PickUp(other);
        RunFor(0.5f);
        EXPECT_FALSE(IsBarUp()) << other;
        Release();
        RunFor(1);
    }
    // Nothing is rubbed after this pick-up, so the fill checked below can come only from the
    // earlier rounds.
    PickUp("Paper");
    RunFor(0.5f);
    EXPECT_TRUE(IsBarUp());
    EXPECT_GT(Get<ProgressIndicator>("ProgressBar")->progress->fillAmount, 0.2f) << "it goes on where it was";
}

TEST_F(CureTest, AToolFinishedJustBeforeTheBarsSwapIsStillStamped) {
    // Both icons are fetched before the bars change over, so the later checks need not look them
    // up under FirstBar again.
    const auto paper = Icon("Paper");
    const auto needle = Icon("Needle");
    PickUp("Paper");
    // Rubbing goes in steps of two frames, 400 at most, and stops as soon as isBacking() is true.
    // The needle is then picked up with no time run in between, which puts the end of one tool
    // right before the work of the next.
    for (int i = 0; i < 200 && !paper->GetComponent<UIDrag>()->isBacking(); ++i) Rub(ScreenPoint("sand"), 2);
    Release();
    PickUp("Needle");
    for (int i = 0; i < 15; ++i) Rub(ScreenPoint("Wound") + Vec2(45), 2);
    Release();
    RunFor(3);
    ASSERT_TRUE(Find("SecondBar")->IsActive());
    EXPECT_TRUE(paper->GetComponent<UIToolCompleteCheck>()->Complete());

    Tap("Patch2");
    Tap(ScreenPoint(Vec2(Find("SecondBar")->FindChild("CloseBtn")->Position())));
    EXPECT_FALSE(Get<Toggle>("Patch2")->IsOn());
    // The needle is not complete at the moment the bar is closed, so its stamp is waited for.
    EXPECT_TRUE(RunUntil([&] { return needle->GetComponent<UIToolCompleteCheck>()->Complete(); }));
    EXPECT_TRUE(BlockLayer::blocks().empty());
}

// The patch last chosen covers the wound once the needle has stitched it, and stays there as the level goes on.
TEST_F(CureTest, ThePatchLastChosenStaysOnTheMendedWound) {
    PickUp("Needle");
    for (int rub = 0; rub < 30; ++rub) MoveTo(ScreenPoint("Wound") + Vec2(45 + rub % 2 * 4, 45));
    Release();
    ASSERT_TRUE(RunUntil([] { return Find("SecondBar")->IsActive(); }, 3));
    RunFor(3);
    Tap("Patch3");
    // Two patches are tapped in turn, so that the check for patch_2 below tells the last choice
    // from the first.
    Tap("Patch2");
    Tap(ScreenPoint(Vec2(Find("SecondBar")->FindChild("CloseBtn")->Position())));
    ASSERT_TRUE(RunUntil([] { return Get<UIToolCompleteCheck>("Needle")->Complete(); }, 15));
    const auto patch = Get<SpriteRenderer>("Patch");
    // The values are delays: the first round looks at the moment the needle completes, the second
    // ten seconds later.
    for (const float later : {0.0f, 10.0f}) {
        RunFor(later);
        SCOPED_TRACE(later);
        ASSERT_TRUE(patch->sprite);
        EXPECT_EQ(patch->sprite->name, "patch_2");
        EXPECT_TRUE(patch->IsEnabled() && patch->Object()->IsActiveInHierarchy());
    }
}

TEST_F(CureTest, ASceneCanShowTheHand) {
    const auto button = Build(R"(
- name: Help
  components:
    Button: {onClick: [{target: /Canvas, call: ShowHandTip, with: {start: [-2, 1, 0], end: [2, 3, 0], during: 1}}]}
)");
    // The event is raised without a tap and no time runs before the first check, so the hand must
    // stand at its start at once. The 1.3 s that follow outlast the one second of the movement,
    // which leaves it at its end.
    button->GetComponent<Button>()->onClick.Raise();
    EXPECT_NEAR(Find("HandTip")->Position().x, -2, 0.01f);
    RunFor(1.3f);
    EXPECT_NEAR(Find("HandTip")->Position().y, 3, 0.01f);
}

struct Screen {
    Vec2 size;
};

// GoogleTest finds this function through the namespace of Screen, so the two must stay together. A
// failing case is then reported as 768x1024.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.size.x << "x" << screen.size.y;
}

class CureScreenTest : public EngineTest, public ::testing::WithParamInterface<Screen> {
protected:
    /// Where the screen shows that rectangle of the object's own space.
    static Rect OnScreen(Ref<SceneObject> object, Rect area) {
        // The two corners may change order on the way to the screen if an axis points the other
        // way there, so they are sorted per axis before the rectangle is built.
        const Vec2 a = ScreenPoint(Vec2(object->ToWorld(Vec3(area.Min(), 0))));
        const Vec2 b = ScreenPoint(Vec2(object->ToWorld(Vec3(area.Max(), 0))));
        return Rect::Between(glm::min(a, b), glm::max(a, b));
    }
    static Rect OnScreen(Ref<SceneObject> object) { return OnScreen(object, object->LocalRect()); }
};

TEST_P(CureScreenTest, TheIceBagsColoursLeaveTheFirstAidBoxAndTheTopButtonsInSight) {
    // The size is set before the restart, which starts the engine with it; the story can be
    // skipped only after that.
    options.screenSize = GetParam().size;
    Restart();
    SkipStoryOf("Level5");
    Press(ScreenPoint("IceBag"));
    Slide(ScreenPoint("Bump"), 0.5f);
    ASSERT_TRUE(RunUntil([] { return Find("SecondBar")->IsActive(); }, 3));
    Release();
    RunFor(3);
    Tap("IceBag1");
    RunFor(1);
    const auto bar = Find("SecondBar");
    const auto close = bar->FindChild("CloseBtn");
    ASSERT_TRUE(close->IsActiveInHierarchy());

    // The first-aid box is painted in the room's bottom left corner: its body and handle span x -356 to -236 and y
    // 383.5 to 486 below the picture's middle, at 100 pixels a unit.
    const Rect box = OnScreen(Find("Walls"), Rect::Between({-3.56f, -4.86f}, {-2.36f, -3.835f}));
    EXPECT_FALSE(OnScreen(close).Overlaps(box));
    for (const char* above : {"HomeButton", "MapButton"}) EXPECT_FALSE(OnScreen(bar).Overlaps(OnScreen(Find(above))));

    // Each colour, and the button that closes the bar, can be tapped without touching another; the colours stand edge
    // to edge, so half a pixel is let pass.
    const auto inside = [](Rect seen) { return Rect{seen.x + 0.5f, seen.y + 0.5f, seen.width - 1, seen.height - 1}; };
    std::vector<Ref<SceneObject>> taps = Find("IceBags")->Children();
    taps.push_back(close);
    for (std::size_t one = 0; one < taps.size(); ++one) {
        for (std::size_t other = one + 1; other < taps.size(); ++other) {
            // One rectangle of the pair is shrunk by half a pixel on each side: x 10 with width
            // 100 becomes 10.5 to 109.5. A neighbour that begins at 109.5 therefore passes, while
            // one that begins at 109 fails.
            EXPECT_FALSE(inside(OnScreen(taps[one])).Overlaps(OnScreen(taps[other])))
                << taps[one]->name << " over " << taps[other]->name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Level5, CureScreenTest, ::testing::Values(Screen{{768, 1024}}, Screen{{720, 1560}}));

}  // namespace
}  // namespace pavolia
