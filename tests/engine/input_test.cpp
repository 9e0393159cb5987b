/*
 * Checks how posted presses, moves and releases turn into the state a frame sees. The Post calls
 * put events in line, and a Step takes in as many as one frame may show, so the tests post first,
 * step, and then read. A finger has a number, while events posted without one are the mouse's.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace pavolia {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsWithinOneFrameAreAllSeenWhereTheyHappened) {
    Input::PostPress({10, 10}, 0);
    // This move is overtaken: the first frame stays at the press, x = 10, and the next is at the
    // release, x = 20. The release waits a frame so that the press is seen, and its touch still
    // counts in the frame that shows it.
    Input::PostMove({15, 10}, 0);
    Input::PostRelease({20, 10}, 0);
    Input::PostPress({30, 10}, 0);
    Input::PostRelease({30, 10}, 0);

    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        seen.push_back(fmt::format("{}{}{} x={} touches={}", Input::PointerPressed() ? "pressed " : "",
                                   Input::PointerHeld() ? "held" : "", Input::PointerReleased() ? "released" : "",
                                   Input::PointerPosition().x, Input::TouchCount()));
    }
    EXPECT_THAT(seen,
                testing::ElementsAre("pressed held x=10 touches=1", "released x=20 touches=1",
                                     "pressed held x=30 touches=1", "released x=30 touches=1", " x=30 touches=0"));
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouchAndNeverMovesThePointer) {
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouch(multiTouch);
        Press({10, 10});
        Input::PostPress({500, 500}, 7);
        Step();
        EXPECT_EQ(Input::TouchCount(), multiTouch ? 2 : 1);
        EXPECT_FALSE(Input::PointerPressed());

        Release();
        Input::PostMove({600, 600}, 7);
        Input::PostRelease({600, 600}, 7);
        Step();
        EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
        EXPECT_FALSE(Input::PointerReleased());
        // Lets the releases pass before the next round begins.
        Step();
    }
}

TEST_F(InputTest, TheMouseHoversAndIsNoTouch) {
    Input::PostMove({5, 6});
    Input::PostBack();
    Step();
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::BackPressed());

    Input::PostPress({5, 6});
    Step();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(InputTest, LosingFocusTellsComponentsAndReleasesThePointerOnce) {
    struct Watcher : Component {
        void OnAppFocus(bool focused) override { changes.push_back(focused); }
        std::vector<bool> changes;
    };
    const auto watcher = SceneObject::Create("Watcher")->AddComponent<Watcher>();
    Press({10, 10});
    // Both changes fall into one frame, and components must still hear of each, in order.
    Input::PostFocus(false);
    Input::PostFocus(true);
    Step();
    EXPECT_TRUE(Input::PointerReleased());
    // The finger lifts after the lost focus has already released the pointer, so no second release
    // may show.
    Release();
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_THAT(watcher->changes, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace pavolia
