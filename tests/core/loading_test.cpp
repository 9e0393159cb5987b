/*
 * Runs the transition from one scene to another through its stages and checks the order, the scene
 * and the time of its events, what it shows and whether input stays blocked. A loading goes from
 * the old scene by way of LoadingPage to the new one, then waits there until it is told to remove
 * itself. The fixture supplies two identical red pages and records each event with the active
 * scene and the seconds since Start. Only one loading runs at a time, held in Loading::current.
 */
#include "core/loading.h"

#include "core/audio_manager.h"
#include "core/input_util.h"
#include "core/messenger.h"
#include "engine/assets/resources.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/graphics/display.h"
#include "engine/scene/scenes.h"
#include "engine/system/clock.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

constexpr char kPage[] = R"(
- template: MainCamera
- template: Canvas
  children:
    - {name: Page, anchor: [0, 0, 1, 1], components: {Image: {color: "#ff0000"}}}
)";

class LoadingTest : public EngineTest {
protected:
    LoadingTest() {
        AddFile("scenes/Old.yaml", kPage);
        AddFile("scenes/New.yaml", kPage);
        LoadScene("Old");
    }

    // Creates the loading and subscribes to its four events before any frame runs, so even a start
    // without delay is recorded.
    Ref<Loading> Start(const std::string& scene, float delay) {
        const auto loading = Loading::Create(scene, delay);
        const auto note = [&](Event<Ref<Loading>>& event, std::string name) {
            // The clock is read at subscription, so the times count from here and not from the
            // event before.
            event.Add(loading, [this, name, start = Time::Now()] {
                events.push_back(name + " in " + Scenes::ActiveName());
                times.push_back(Time::Now() - start);
            });
        };
        note(loading->OnLoadStart, "start");
        note(loading->OnLoading, "loading");
        note(loading->OnLoadEnd, "end");
        note(loading->OnRemoved, "removed");
        return loading;
    }

    // Casts a ray at the middle of the screen: the page is open to taps only if nothing lies over
    // it there.
    static bool PageTakesTaps() {
        const auto hit = EventSystem::Raycast(kDesignSize * 0.5f);
        return hit && hit->name == "Page";
    }

    std::vector<std::string> events;
    std::vector<double> times;
};

TEST_F(LoadingTest, ATransitionRaisesItsEventsInOrderAndBlocksInputThroughout) {
    ASSERT_TRUE(PageTakesTaps());
    const auto loading = Start("New", 1);
    EXPECT_TRUE(InputUtil::CheckMouseOnUI());
    // While one transition runs, asking for another returns the running one and the new target is
    // ignored.
    EXPECT_EQ(Loading::Create("Elsewhere", 0), loading);
    // Left behind by the old scene on purpose: its listener must be gone by the time OnLoading is
    // raised.
    Messenger::AddListener(EVENT_POPUP, loading, [] {});
    loading->OnLoading.Add(loading, [] { EXPECT_FALSE(Messenger::HasEventListener(EVENT_POPUP)); });
    Step();

    int openFrames = 0;
    const auto runUntilEvent = [&](std::size_t count, float seconds) {
        return RunUntil(
            [&] {
                // Checked on every frame until the removal, since a gap of a single frame would
                // let a tap through. From the fourth event on, input may be open.
                if (events.size() < 4 && (!InputUtil::CheckMouseOnUI() || PageTakesTaps())) ++openFrames;
                return events.size() == count;
            },
            seconds);
    };
    ASSERT_TRUE(runUntilEvent(3, 10));
    EXPECT_TRUE(loading->transitionAnim->IsActive() && !loading->studioAnim->IsActive());
    EXPECT_TRUE(SceneObject::Find("/Canvas/___block"));
    EXPECT_FALSE(runUntilEvent(4, 2)) << "it waits for the page";
    loading->Remove();
    // The second call must change nothing; a repeated removal would show up as a fifth event
    // below.
    loading->Remove();
    ASSERT_TRUE(runUntilEvent(4, 1));

    EXPECT_THAT(events, ElementsAre("start in Old", "loading in LoadingPage", "end in New", "removed in New"));
    // The last time contains the 2 s spent waiting above: 5.6 + 2, and about 0.2 for the removal
    // itself.
    EXPECT_THAT(
        times, ElementsAre(DoubleNear(2.55, 0.05), DoubleNear(5.6, 0.1), DoubleNear(5.6, 0.1), DoubleNear(7.85, 0.15)));
    EXPECT_EQ(openFrames, 0);
    EXPECT_FALSE(Logged("no object tagged Canvas")) << "the scene in between needs none";
    EXPECT_FALSE(loading || Loading::current || InputUtil::isOnUI());
    EXPECT_TRUE(PageTakesTaps());
}

TEST_F(LoadingTest, TheLaunchShowsTheStudioAtOnceAndHoldsLonger) {
    const auto loading = Start("New", 0);
    // Set after creation but before the first frame, which is early enough for the launch to take
    // effect.
    loading->isLaunchLoading = true;
    loading->nextDelay = 2;
    Step(3);
    EXPECT_TRUE(loading->studioAnim->IsActive() && !loading->transitionAnim->IsActive());
    EXPECT_TRUE(AudioManager::Instance()->Object()->FindDescendant("UI/loading"));
    RunFor(6);
    // Three entries only: nobody calls Remove, so the loading is still up after 6 s.
    EXPECT_THAT(times, ElementsAre(DoubleNear(0, 0.05), DoubleNear(5.1, 0.1), DoubleNear(5.1, 0.1)));
}

TEST_F(LoadingTest, ItHidesThePageOnlyAfterItsDelay) {
    constexpr Color kPageColor{1, 0, 0, 1};
    const auto corner = [] { return Display::ReadScreen().GetPixel(2, 1020); };
    const auto loading = Start("New", 1);
    // Made opaque on purpose: the page can still show at 0.9 s only if the loading clears the
    // cover itself.
    loading->block->color = {0, 0, 0, 1};
    RunFor(0.9f);
    EXPECT_EQ(corner(), kPageColor) << "the cover is clear until the removal";
    EXPECT_EQ(loading->bgImage->color.a, 0);
    // Now at 1.15 s, halfway through a fade that runs from 1 s to 1.3 s; the next check at 1.4 s
    // finds it complete.
    RunFor(0.25f);
    EXPECT_GT(loading->bgImage->color.a, 0.1f);
    EXPECT_LT(loading->bgImage->color.a, 1);
    RunFor(0.25f);
    EXPECT_EQ(loading->bgImage->color.a, 1) << "its background fades in over 0.3 s";
    RunFor(7);
    EXPECT_LT(corner().r, corner().b);
    const Color centre = Display::ReadScreen().GetPixel(384, 480);
    EXPECT_GT(centre.r, 0.7f) << "the shell lies over the blue";
}

TEST_F(LoadingTest, ItGoesBlackForATenthTakesItsPicturesAwayAndClearsInAnother) {
    const auto loading = Start("New", 0);
    const Ref<SceneObject> content = loading->content;
    std::weak_ptr<int> keptByTheOldPage;
    {
        const auto kept = std::make_shared<int>();
        keptByTheOldPage = kept;
        // Once this block closes, the resources hold the only strong reference, so the weak one
        // tells when they let go.
        Resources::KeepForNow(kept);
    }
    loading->OnLoading.Add(loading, [&] { EXPECT_TRUE(keptByTheOldPage.expired()) << "freed in the scene between"; });
    // During its own removal event the loading still exists and input is still blocked.
    loading->OnRemoved.Add(loading, [&] { EXPECT_TRUE(InputUtil::isOnUI() && loading); });
    ASSERT_TRUE(RunUntil([&] { return events.size() == 3; }));

    loading->Remove();
    const double removedAt = Time::Now();
    // Halfway through the first 0.1 s, so the cover must be partly dark and the content still
    // there.
    RunFor(0.05f);
    EXPECT_GT(loading->block->color.a, 0.1f);
    EXPECT_LT(loading->block->color.a, 0.9f);
    EXPECT_TRUE(content);
    ASSERT_TRUE(RunUntil([&] { return !content; }));
    EXPECT_NEAR(Time::Now() - removedAt, 0.1, 2 * frameTime);
    EXPECT_GT(loading->block->color.a, 0.6f) << "the content goes behind a dark cover";
    ASSERT_TRUE(RunUntil([&] { return events.size() == 4; }));
    // 0.1 s to black and 0.1 s to clear, with two frames of tolerance.
    EXPECT_NEAR(Time::Now() - removedAt, 0.2, 2 * frameTime);
}

TEST_F(LoadingTest, WithoutATargetItStaysInTheSceneUntilItIsRemoved) {
    const auto loading = Start("", 0);
    RunFor(10);
    // Called here in place of Remove, and the removal follows. Neither the loading nor the end
    // event is raised without a target.
    loading->CheckAdShow();
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("start in Old", "removed in Old"));
    EXPECT_TRUE(PageTakesTaps());
}

TEST_F(LoadingTest, ATransitionBegunAsAnotherEndsKeepsInputBlocked) {
    const auto first = Start("", 0);
    // The new loading is created inside the removal of the old one, whose remaining cleanup must
    // not reset the shared state that now belongs to its successor. The delay of 5 s keeps the
    // second one waiting while it is checked.
    first->OnRemoved.Add(first, [] { Loading::Create("New", 5); });
    Step();
    first->Remove();
    RunFor(1);
    EXPECT_TRUE(!first && Loading::current && InputUtil::isOnUI());
}

TEST_F(LoadingTest, ASceneWithoutACanvasGetsAWarningAndNoBlocker) {
    Find("Canvas")->DestroyNow();
    Start("New", 0);
    Step();
    EXPECT_TRUE(Logged("'Old' has no object tagged Canvas"));
    EXPECT_FALSE(SceneObject::Find("___block"));
    // The missing canvas costs only the blocker; the transition itself still reaches the new
    // scene.
    EXPECT_TRUE(RunUntil([&] { return events.size() == 3; }));
}

}  // namespace
}  // namespace pavolia
