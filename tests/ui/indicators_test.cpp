/*
 * Sends events to the tool progress bar and the hint indicators, lets frames pass, and checks what
 * is then on screen. Each fixture builds its widget before the test body runs, so it is listening
 * by the first dispatch.
 */
#include "core/messenger.h"
#include "engine/tween/tween.h"
#include "ui/widgets/game_indicatior.h"
#include "ui/widgets/progress_indicator.h"
#include "ui/widgets_fixture.h"

namespace pavolia {
namespace {

class ToolProgress : public WidgetTest {
protected:
    static void Show(const std::string& key) { Messenger::DispatchEvent(EVENT_SHOW_PROGRESS, key); }
    static void Set(const std::string& key, float part) { Messenger::DispatchEvent(EVENT_SET_PROGRESS, key, part); }
    static float Fill() { return Get<Image>("Fill")->fillAmount; }

    Ref<SceneObject> bar = OnCanvas("template: Hud/ProgressBar");
};

TEST_F(ToolProgress, FillsInStepsAndOnlyUpwardsForAToolThatWasShown) {
    // Towel has not been shown yet, so this fraction must be dropped.
    Set("Towel", 0.9f);
    Show("");
    Step(30);
    EXPECT_FALSE(Find("Frame")->IsActive());

    Show("Towel");
    Set("Towel", 0.5f);
    Step(10);
    // The fill grows by 0.008 a frame, so ten frames give 0.08.
    EXPECT_NEAR(Fill(), 0.08f, 1e-4f);
    Set("Towel", NAN);
    Step(100);
    Set("Towel", 0.2f);
    Step(10);
    // 62 steps of 0.008 make 0.496, and one more would pass 0.5. NAN and the lower 0.2 both leave
    // the goal and the fill alone.
    EXPECT_NEAR(Fill(), 0.496f, 1e-4f);
    EXPECT_TRUE(Find("Mark")->IsActiveInHierarchy());
    EXPECT_NEAR(Find("Mark")->AnchoredPosition().x, 0, 3);
}

TEST_F(ToolProgress, EachToolKeepsItsOwnFraction) {
    Show("Towel");
    Set("Towel", 0.6f);
    Step(5);
    Show("Soap");
    Set("Towel", NAN);
    Step(30);
    EXPECT_EQ(Fill(), 0);
    Show("Towel");
    // Five frames had filled only 0.04, yet the bar comes back at the stored 0.6 at once, without
    // climbing again.
    EXPECT_EQ(Fill(), 0.6f);
    Messenger::DispatchEvent(EVENT_RESET_PROGRESS, std::string("Towel"));
    Show("Towel");
    EXPECT_EQ(Fill(), 0);
}

TEST_F(ToolProgress, AFullBarHidesAndForgetsItsTool) {
    bar->SetActive(false);
    // An inactive bar takes its listener off, and switching it on again must make it hear the
    // events below.
    EXPECT_FALSE(Messenger::HasEventListener(EVENT_RESET_PROGRESS));
    bar->SetActive(true);
    Show("Towel");
    Set("Towel", 1);
    // 123 frames of 0.008 make 0.984; the next one reaches 0.992, which counts as full, so the bar
    // hides and the 0.5 set afterwards finds no tool.
    Step(123);
    EXPECT_GT(Fill(), 0.98f);
    Step();
    Set("Towel", 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(Find("Frame")->IsActive());
}

class Hints : public WidgetTest {
protected:
    Ref<GameIndicatior> hints = OnCanvas("components: {GameIndicatior: {}}")->GetComponent<GameIndicatior>();
};

TEST_F(Hints, TapAndLeanAreMadeOnceAndPutAway) {
    // The second round at another x shows that the objects are moved and reused, as the child
    // count stays 2.
    for (const float x : {1.0f, -2.0f}) {
        Messenger::DispatchEvent(EVENT_SHOW_TAP, Vec3(x, 1, 0));
        Messenger::DispatchEvent(EVENT_SHOW_LEAN, Vec3(x, -1, 0), true);
        RunFor(0.2f);
        Messenger::DispatchEvent(EVENT_SHOW_LEAN, Vec3(x, -1, 0), true);
        RunFor(0.5f);
        EXPECT_EQ(hints->Object()->ChildCount(), 2);
        EXPECT_TRUE(hints->tapIndicator->IsActive());
        EXPECT_THAT(hints->tapIndicator->Position(), IsAt(x, 1));
        EXPECT_NEAR(hints->leanIndicator->LocalRotation(), 10, 0.2f);
        EXPECT_EQ(hints->leanIndicator->LocalScale().x, -1);

        Messenger::DispatchEvent(EVENT_HIDE_TAP);
        Messenger::DispatchEvent(EVENT_HIDE_LEAN);
        EXPECT_FALSE(hints->tapIndicator->IsActive() || hints->leanIndicator->IsActive());
        EXPECT_FALSE(tween::IsTweening(hints->leanIndicator));
    }
}

TEST_F(Hints, StarsAndCrumbsComeAgainButCrumbsNotWhileTheyFall) {
    for (const float x : {1.0f, -2.0f}) {
        Messenger::DispatchEvent(EVENT_SHOW_STAR, Vec3(x, 2, 0));
        Messenger::DispatchEvent(EVENT_SHOW_EAT_PARTICLE, Vec3(x, -2, 0));
        RunFor(0.1f);
        // Comes while the crumbs still fall, so it is ignored and they stay at (x, -2) instead of
        // jumping to the origin.
        Messenger::DispatchEvent(EVENT_SHOW_EAT_PARTICLE, Vec3(0));
        EXPECT_GT(ColorAt({x, 2}).r, 0.5f);
        EXPECT_GT(hints->eatParticle->ParticleCount(), 0);
        EXPECT_THAT(hints->eatParticle->Object()->Position(), IsAt(x, -2));
        // Lets both effects finish, as the next round's crumbs would be ignored otherwise.
        RunFor(2);
        EXPECT_TRUE(hints->starParticle->Emitter()->isOver());
    }
}

}  // namespace
}  // namespace pavolia
