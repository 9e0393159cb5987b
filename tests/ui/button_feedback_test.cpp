/*
 * Taps buttons on a canvas and checks what the player gets back: the squash, the click sound, the
 * click event and the opened link. Most checks come in pairs, one where the button must answer and
 * one where it must not.
 */
#include "engine/canvas/button.h"
#include "pages_fixture.h"
#include "ui/pages/links.h"
#include "ui/widgets/more_game_button.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

using ButtonFeedbackTest = PagesTest;

TEST_F(ButtonFeedbackTest, SquashesAndClicksOnlyWhileItsButtonAnswers) {
    const auto button = Instantiate("Hud/RoundButton", BuildCanvas());
    int clicks = 0;
    button->GetComponent<UITouchScale>()->onTouchClick.Add(button, [&] { ++clicks; });
    // It clicks on the tap, not the press: a finger that slides off hears nothing.
    Press(ScreenPoint("RoundButton"));
    Step(2);
    EXPECT_EQ(Sounding(kButtonSound), 0);
    // Moves the finger to the corner of the screen, off the button, before letting go.
    MoveTo({1, 1});
    Release();
    RunFor(0.5f);
    EXPECT_EQ(Sounding(kButtonSound), 0);
    EXPECT_EQ(clicks, 0);
    // The closed state goes first so that the click count can be compared with the flag itself: 0
    // after the first tap, 1 after the second.
    for (const bool interactable : {false, true}) {
        button->GetComponent<Button>()->interactable = interactable;
        Tap("RoundButton");
        Step(2);
        // The squash makes the button wider than it is high; a closed one keeps equal scales.
        EXPECT_EQ(button->LocalScale().x > button->LocalScale().y, interactable);
        EXPECT_EQ(Sounding(kButtonSound), interactable);
        EXPECT_EQ(clicks, interactable);
    }
    RunFor(0.5f);
    EXPECT_EQ(button->LocalScale(), Vec3(1));
}

TEST_F(ButtonFeedbackTest, MoreGamesOpensItsLinkIfItHasOne) {
    const auto button = Instantiate("Hud/MoreGamesButton", BuildCanvas());
    button->SetAnchoredPosition({-62, -60});
    Step();
    Tap("MoreGamesButton");
    // With an empty address the second tap must open nothing, so the list still holds the one link
    // from the first tap.
    button->GetComponent<MoreGameButton>()->androidUrl = "";
    Tap("MoreGamesButton");
    EXPECT_THAT(openedUrls, ::testing::ElementsAre(kMoreGamesAndroidUrl));
}

TEST_F(ButtonFeedbackTest, RapidTapsDoNotPumpTheMoreGamesSpriteUp) {
    BuildCanvas();
    const auto sprite = Build("[{name: More, scale: 2, components: {CircleCollider2D: {}, MoreGameAnim: {}}}]");
    for (int tap = 0; tap < 5; ++tap) {
        Tap("More");
        // The next tap comes while the sprite is still above its resting scale of 2. If a pulse
        // started from that passing scale, repeated taps would add up and break the limit of
        // 2.141, about 7 percent over rest.
        RunFor(0.1f);
        EXPECT_GT(sprite->LocalScale().x, 2);
        EXPECT_LE(sprite->LocalScale().x, 2.141f);
    }
    RunFor(0.5f);
    EXPECT_EQ(sprite->LocalScale().x, 2);
}

}  // namespace
}  // namespace pavolia
