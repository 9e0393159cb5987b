/*
 * Checks widgets that slide in and out of the screen, and those that fit cameras, anchors and
 * scales to it. The slide tests start a show or a hide, run a set time and compare position,
 * activity, sounds and event counts just before and after the expected end. The fitting tests
 * place a camera or canvas, step, and compare world positions worked out from the screen size at
 * 100 pixels to a unit.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/system/application.h"
#include "ui/widgets/appear_in_out_screen.h"
#include "ui/widgets/screen_fitting.h"
#include "ui/widgets/ui_effect.h"
#include "ui/widgets_fixture.h"

namespace pavolia {
namespace {

class SlideEffects : public WidgetTest {
protected:
    SlideEffects() {
        // Collects the name of each clip that starts, so a test can tell a sound played twice from
        // one played once.
        AudioSource::OnStarted().Add(Find("Canvas"), [this](const AudioClip& clip) { heard.push_back(clip.name); });
    }

    // Hands over the names and leaves the list empty, so the next check covers new sounds alone.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};
using ScreenFitting = WidgetTest;

TEST_F(SlideEffects, WaitsOvershootsSettlesAndLeavesOnTheFarSide) {
    const auto button = Build(R"(
- name: Button
  position: [1, 2]
  components:
    UIEffect: {appearDirection: Left, delay: 0.5, showMoveBackEffect: true, disAppearType: OppositeAppearPoint}
)");
    const auto effect = button->GetComponent<UIEffect>();
    // A reference to a running counter, so later checks see its current value without asking
    // again.
    const int& shown = Count(effect->callBack.onDidShow);
    const int& gone = Count(effect->callBack.onDidDisappear);
    RunFor(0.4f);
    // Coming from the left, it starts one unit left of its place at x = 1. At 0.4 seconds the
    // delay of 0.5 still holds it there.
    EXPECT_THAT(button->Position(), IsAt(0, 2));

    float furthest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The peak of the overshoot lasts for a moment, so the position is sampled on each
            // pass of the condition until the event arrives.
            furthest = std::max(furthest, button->Position().x);
            return shown == 1;
        },
        1));
    EXPECT_NEAR(furthest, 1.1f, 0.01f);
    EXPECT_THAT(button->Position(), IsAt(1, 2));

    // A static call that reaches the effects in the scene without naming them. Having come from x
    // = 0, the button leaves on the opposite side, at x = 2.
    Effect::DisAppearUI();
    RunFor(0.6f);
    EXPECT_THAT(button->Position(), IsAt(2, 2));
    EXPECT_FALSE(button->IsActive());
    EXPECT_EQ(gone, 1);
}

TEST_F(SlideEffects, LeavingTakesOverFromComingAndSparesThoseThatDoNotListen) {
    Build(R"(
- {name: Slow, components: {UIEffect: {appearDirection: Up, tweenTime: 3}}}
- {name: Deaf, components: {UIEffect: {targetType: TOP_LEFT, targetOffset: [1, -1], showDisAppearEffect: false}}}
)");
    const int& shown = Count(Get<UIEffect>("Slow")->OnShowEnd);
    RunFor(0.3f);
    Effect::DisAppearUI();
    // Longer than the three seconds of the interrupted slide, so a leftover of it would have had
    // time to bring the button back or raise its event.
    RunFor(4);
    EXPECT_THAT(Find("Slow")->Position(), IsAt(0, 1));
    EXPECT_EQ(shown, 0);
    // The top left corner is at (-3.84, 5.12); the offset of (1, -1) gives this point. It stays
    // there because its leaving effect is turned off.
    EXPECT_THAT(Find("Deaf")->Position(), IsAt(-2.84f, 4.12f));
    EXPECT_TRUE(Find("Deaf")->IsActive());
}

TEST_F(SlideEffects, ShownBeforeItsFirstFrameItStillEndsInItsPlace) {
    const auto button =
        OnCanvas("{position: [200, 0], components: {UIEffect: {appearDirection: Right, autoShow: false}}}");
    // Called before a single frame has run, so the place to end in must be known by then: 200
    // pixels on the canvas, or 2 units.
    button->GetComponent<UIEffect>()->show();
    RunFor(1);
    EXPECT_THAT(button->Position(), IsAt(2, 0));
}

TEST_F(SlideEffects, ASpriteComesToTheEdgePulsesAndHidesWithoutGrowing) {
    const auto sprite = Build(R"(
- position: [9, 0]
  components:
    SpriteRenderer: {sprite: UI/disc}
    AppearInOutScreen: {appearType: Right, appearIndicate: true}
)");
    const auto slider = sprite->GetComponent<AppearInOutScreen>();
    // Taken before the first show, while the pulse has not yet changed the size.
    const float width = sprite->GetComponent<Renderer>()->Bounds().width;
    const int& begun = Count(slider->eventCallBack.OnShowBegin);
    for (int round = 1; round <= 2; ++round) {
        slider->show();
        // A second call during the slide must not start it again; the count rises by one per
        // round.
        slider->show();
        EXPECT_EQ(begun, round);
        // In the second round this shows that the pulse of the first has left no growth behind.
        EXPECT_EQ(sprite->LocalScale().x, 1);
        RunFor(0.9f);
        // Shown, its right side touches the screen edge at 3.84. Hidden, its middle is two thirds
        // of its width past that edge, which leaves a gap of a sixth.
        EXPECT_THAT(sprite->Position(), IsAt(3.84f - width / 2, 0));
        EXPECT_GT(sprite->LocalScale().x, 1.05f);

        slider->hide(round == 1);
        RunFor(0.8f);
        EXPECT_THAT(sprite->Position(), IsAt(3.84f + width / 1.5f, 0));
        // Passing true keeps the object active after hiding; passing false switches it off, and
        // the next test of that would need a show to bring it back.
        EXPECT_EQ(sprite->IsActive(), round == 1);
    }
}

TEST_F(SlideEffects, EachSlideOfTheSpriteIsHeardAndEndsWithItsEventWhenItArrives) {
    const auto sprite = Build(R"(
- position: [-9, 0]
  components:
    SpriteRenderer: {sprite: UI/disc}
    AppearInOutScreen: {showTime: 0.5, hideTime: 0.8, showSound: UI/swoosh, disappearSound: UI/shiny}
)");
    const auto slider = sprite->GetComponent<AppearInOutScreen>();
    const int& arrived = Count(slider->eventCallBack.OnShowEnd);
    const int& left = Count(slider->eventCallBack.OnHideEnd);
    // A little more than one frame, so the checks straddle the expected end by one frame on either
    // side despite rounding.
    const float frame = frameTime + 0.001f;
    for (int round = 1; round <= 2; ++round) {
        slider->show();
        EXPECT_THAT(TakeHeard(), testing::ElementsAre("UI/swoosh")) << "round " << round;
        RunFor(0.5f - frame);
        EXPECT_EQ(arrived, round - 1);
        RunFor(2 * frame);
        EXPECT_EQ(arrived, round);
        EXPECT_TRUE(slider->isShowEnd());

        slider->hide();
        EXPECT_THAT(TakeHeard(), testing::ElementsAre("UI/shiny")) << "round " << round;
        RunFor(0.8f - frame);
        EXPECT_EQ(left, round - 1);
        // It still counts as showing while it slides out, until the hide has ended.
        EXPECT_TRUE(slider->isShowing());
        RunFor(2 * frame);
        EXPECT_EQ(left, round);
        EXPECT_FALSE(slider->isShowing());
        EXPECT_EQ(arrived, round);
    }
}

TEST_F(SlideEffects, AButtonWithoutOvershootSlidesTheWholeOfItsTimeAndIsHeardEachTime) {
    const auto button = Build(R"(
- name: Button
  position: [1, 2]
  components:
    UIEffect: {appearDirection: Left, autoShow: false, tweenTime: 2, showSound: UI/swoosh, disAppearAffterEffect: false}
)");
    const auto effect = button->GetComponent<UIEffect>();
    const int& shown = Count(effect->callBack.onDidShow);
    Step();
    for (int round = 1; round <= 2; ++round) {
        effect->show();
        EXPECT_THAT(TakeHeard(), testing::ElementsAre("UI/swoosh")) << "round " << round;
        // From x = 0 to x = 1 over two seconds, always on its way and never past it.
        float last = button->Position().x;
        for (float time = frameTime; time < 2 - frameTime; time += frameTime) {
            Step();
            ASSERT_GT(button->Position().x, last) << "at " << time << " s, round " << round;
            ASSERT_LT(button->Position().x, 1) << "at " << time << " s, round " << round;
            last = button->Position().x;
        }
        // One frame or so before the two seconds are up the event must still be due; two frames
        // later it has come once.
        EXPECT_EQ(shown, round - 1);
        RunFor(2 * frameTime);
        EXPECT_EQ(shown, round);
        EXPECT_THAT(button->Position(), IsAt(1, 2));
        effect->disAppear();
        // Leaving does not use the two seconds of tweenTime: it is over within 0.6.
        RunFor(0.6f);
        EXPECT_THAT(button->Position(), IsAt(0, 2));
    }
}

TEST_F(SlideEffects, EachButtonLeavesAfterItsOwnDelay) {
    Build(R"(
- {name: Now, position: [1, 0], components: {UIEffect: {appearDirection: Left}}}
- {name: Later, position: [1, 1], components: {UIEffect: {appearDirection: Left, disappearDelay: 0.5}}}
)");
    RunFor(1);
    Effect::DisAppearUI();
    // Just short of Later's delay of 0.5 seconds, so Now is past halfway while Later has not
    // moved.
    RunFor(0.45f);
    EXPECT_LT(Find("Now")->Position().x, 0.5f);
    EXPECT_THAT(Find("Later")->Position(), IsAt(1, 1));
    RunFor(0.45f);
    EXPECT_THAT(Find("Now")->Position(), IsAt(0, 0));
    EXPECT_FALSE(Find("Now")->IsActive());
    // At 0.9 seconds Later is on its way, and by 1.1 it has gone, so its delay shifts the slide
    // without shortening it away.
    EXPECT_GT(Find("Later")->Position().x, 0.01f);
    EXPECT_TRUE(Find("Later")->IsActive());
    RunFor(0.2f);
    EXPECT_THAT(Find("Later")->Position(), IsAt(0, 1));
    EXPECT_FALSE(Find("Later")->IsActive());
}

TEST_F(ScreenFitting, TheDesignWidthFillsTheScreenAndTheEdgesFollowTheCamera) {
    // Removed at once, so that the camera built below is the one found as the main camera.
    Find("Main Camera")->DestroyNow();
    Screen::SetSize({1920, 1080});
    Build(R"(
- template: MainCamera
  position: [2, 1, -10]
  components: {Native2dCamera2DSetting: {designWidth: 1024, designHeight: 768}}
)");
    // The design width of 1024 pixels is 10.24 units. At 1920 x 1080 the height is 10.24 x 9 / 16
    // = 5.76, half of which is 2.88; the design height plays no part here.
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 2.88f);
    EXPECT_NEAR(Native2dScreenUtil::GetScreenWidth(), 8.24f, 1e-4f);
    // The edges are measured from the camera at (2, 1): 2 - 5.12 = -3.12 on the left, and 2 + 5.12
    // = 7.12 with 1 - 2.88 = -1.88 at the bottom right.
    EXPECT_THAT(Native2dScreenUtil::GetScreenMiddleLeft(), IsAt(-3.12f, 1));
    EXPECT_THAT(Native2dScreenUtil::GetScreenBottomRight(), IsAt(7.12f, -1.88f));
}

TEST_F(ScreenFitting, OnlyAnAnchorThatAlwaysUpdatesFollowsTheCamera) {
    Build(R"(
- {name: Once, position: [0, 0, 3], components: {Native2dAnchor: {position: BOTTOM_LEFT}}}
- {name: Always, components: {Native2dAnchor: {position: RIGHT, updateAlways: true}}}
- {name: Sheet, size: [400, 200], scale: 0.01}
- {name: OnSheet, components: {Native2dAnchor: {position: TOP_RIGHT, updateAlways: true, canvas: /Sheet}}}
)");
    // The anchors must have settled before the camera moves, or Once would be placed by the new
    // view as well.
    Step(2);
    Find("Main Camera")->SetPosition(Vec2(1, 0));
    Step(2);
    EXPECT_THAT(Find("Once")->Position(), IsAt(-3.84f, -5.12f));
    EXPECT_EQ(Find("Once")->Position().z, 3);
    // The right edge at 3.84 plus the camera's move of 1. Once keeps the old corner, and its depth
    // of 3 is untouched.
    EXPECT_THAT(Find("Always")->Position(), IsAt(4.84f, 0));
    // An anchor tied to a sheet ignores the camera: 400 x 200 at a scale of 0.01 is 4 x 2 units,
    // with its corner at (2, 1).
    EXPECT_THAT(Find("OnSheet")->Position(), IsAt(2, 1));
}

TEST_F(ScreenFitting, ScalesAreTakenFromTheCanvasOrKeptFromTheParent) {
    Build(R"(
- {scale: 0.5, children: [{name: Node, scale: 2, components: {RootScale: {}}}]}
- {name: Layer, scale: 7, components: {Native2DLayerScaler: {}}}
)");
    Get<Native2DLayerScaler>("Layer")->referenceCanvas = Get<Canvas>("Canvas");
    Step();
    // Under a parent of 0.5 its scale of 2 would come to 1 in the world; the component makes up
    // for the parent and keeps it at 2.
    EXPECT_THAT(Find("Node")->WorldScale(), IsAt(2, 2));
    // The layer's own 7 is replaced by the scale taken from the canvas.
    EXPECT_THAT(Find("Layer")->LocalScale(), IsAt(1, 1));
}

}  // namespace
}  // namespace pavolia
