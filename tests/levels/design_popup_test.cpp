/*
 * Draws, taps and drags on the design popup of two levels, then reads the result back from screen
 * pixels or from the popup's components. Open loads a level, gets past its story and shows the
 * popup; the parameterised fixtures do this in SetUp for both levels, while the plain tests open
 * one level themselves. Points are given in the design's own space and On turns them into screen
 * points, so the same numbers serve for the popup and for the painting the level shows afterwards.
 * Tests that outlive the popup check its reference, which turns false once it has gone.
 */
#include "levels/design/design_popup.h"

#include "engine/animation/particle_system.h"
#include "engine/graphics/display.h"
#include "levels/hand_trail.h"
#include "support/stage_test.h"
#include "tools/drag/sprite_drag.h"
#include "tools/paint/render_texture_painter.h"

namespace pavolia {
namespace {

// This is what a stroke leaves when no pen has been chosen, and equals the colour of Pen_1 in the
// table below.
constexpr Color kOrange{1, 117 / 255.0f, 3 / 255.0f, 1};
constexpr Color kCharcoal{72 / 255.0f, 72 / 255.0f, 72 / 255.0f, 1};
// In world units from the middle of the design.
constexpr Vec2 kOnStroke{1, -1};
// DrawStroke covers x 0.2 to 1.8 at y -1, so this point shows the paper and not the line.
constexpr Vec2 kBesideStroke{-1.5f, -0.5f};
// A new sticker lands here, so this is also where CarrySticker has to grab it.
constexpr Vec2 kNewSticker{0, 1};
constexpr Vec2 kOnSticker{0.25f, 1.15f};

// The differences of the three channels are added up and alpha is ignored. Three channels that are
// each off by 0.04 already fail, since 0.12 is over the limit of 0.1.
MATCHER_P(LooksLike, colour, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::abs(arg.r - colour.r) + std::abs(arg.g - colour.g) + std::abs(arg.b - colour.b) < 0.1f;
}

// What differs between the two levels that share the popup; tests read it through GetParam and so
// need no branches of their own for the scene names.
struct Level {
    const char* scene;
    const char* popup;
    /// The painting in the level that shows the design afterwards.
    const char* display;
    /// Beside the painting, where the copied stickers go and the sparkle shows as the design comes back.
    const char* stickers;
    // Tells what a stroke does when it leaves the card and returns: with true the stretch back in
    // from outside is not painted, with false it is.
    bool strokeEndsAtEdge;
    /// The value of the blank background, which each starts with.
    float blankValue;
};
constexpr Level kMenu{"Level4", "MakeMenuPopup", "Card/Painting", "Decoration", false, 3};
constexpr Level kBandage{"Level5", "HandBandagePopup", "Bandage/Painting", "Stickers", true, 1.18f};

class DesignPopupTest : public StageTest {
protected:
    /// Starts the level, skips its story and shows the popup, then gives it `settle` seconds to come in.
    void Open(const Level& level, float settle = 7) {
        LoadScene(level.scene);
        RunFor(1);
        Tap("SkipBtn");
        RunFor(5);
        popup = BasePopUp::Show<DesignPopup>(level.popup);
        // With zero not a single frame runs after the popup is shown, so a test can see or disturb
        // it before it has come in.
        if (settle > 0) RunFor(settle);
    }

    // The icon belongs to the panel that the tab brings in, so it is tapped only after 1.2 s, when
    // that panel has had time to arrive.
    void Choose(const std::string& tab, const std::string& icon) {
        Tap(tab);
        RunFor(1.2f);
        Tap(icon);
        RunFor(0.5f);
    }

    // This form takes the design as an argument because it must still work when the popup is gone.
    // The member below goes through the popup and may be used only while that exists.
    static Vec2 On(Ref<SceneObject> design, Vec2 point) { return ScreenPoint(design->ToWorld(Vec3(point, 0))); }
    Vec2 On(Vec2 point) const { return On(popup->painter->Object(), point); }
    static Color ShownAt(glm::ivec2 pixel) { return Display::ReadScreen().GetPixel(pixel.x, pixel.y); }
    // The line is 1.6 units long with kOnStroke at its middle, which keeps the point that is read
    // well away from both ends.
    void DrawStroke() { Drag(On(kOnStroke - Vec2(0.8f, 0)), On(kOnStroke + Vec2(0.8f, 0))); }

    // The pause before the release lets the sticker catch up with the touch, and the second after
    // it lets the drop play out. With the pens open, the same gesture paints instead.
    void CarrySticker(Vec2 from, Vec2 to) {
        Press(On(from));
        Slide(On(to));
        RunFor(0.3f);
        Release();
        RunFor(1);
    }

    Ref<DesignPopup> popup;
};

class EitherDesignPopupTest : public DesignPopupTest, public testing::WithParamInterface<Level> {
    void SetUp() override { Open(GetParam()); }
};
// The popup's name becomes the end of the test's name, so it has to be unique among the levels and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Levels, EitherDesignPopupTest, testing::Values(kMenu, kBandage),
                         [](const auto& test) { return test.param.popup; });

/// The popup of either level, from the moment it is shown.
class OpeningDesignPopupTest : public DesignPopupTest, public testing::WithParamInterface<Level> {
    void SetUp() override { Open(GetParam(), 0); }
};
INSTANTIATE_TEST_SUITE_P(Levels, OpeningDesignPopupTest, testing::Values(kMenu, kBandage),
                         [](const auto& test) { return test.param.popup; });

TEST_P(EitherDesignPopupTest, TheLevelShowsTheDesignAfterThePopupHasGone) {
    DrawStroke();
    Choose("ColorsTab", "Color_5");
    Choose("StickersTab", "Sticker_1");
    // Both colours are read before a pattern is chosen, because the pattern would lie over the
    // paper at these points.
    const Color paper = ShownAt(On(kBesideStroke));
    const Color sticker = ShownAt(On(kOnSticker));
    ASSERT_THAT(paper, LooksLike(Color{1, 0.61f, 0.74f}));
    // Without a clear difference here, finding the sticker's colour in the level later would not
    // prove that the sticker is there.
    ASSERT_THAT(sticker, testing::Not(LooksLike(paper)));
    Choose("PatternsTab", "Pattern_3");
    // A weak pointer keeps the test from holding the picture alive by itself. If the level did not
    // keep it, lock() would give null, and the comparison at the end would fail against the sprite
    // that is asserted to be there.
    const std::weak_ptr pattern = popup->pattern->sprite;

    Tap("Done");
    ASSERT_TRUE(RunUntil([&] { return !popup; }, 5));
    const auto display = SceneObject::Find(GetParam().display);
    ASSERT_TRUE(display);
    // The sparkle is checked right after the popup has gone, before the seven seconds below in
    // which it could end.
    const auto sparkle = Get<ParticleSystem>("SmallBurst");
    EXPECT_TRUE(sparkle->IsPlaying()) << "it sparkles as it comes back";
    EXPECT_LT(
        glm::distance(sparkle->Object()->Position(), display->Parent()->FindChild(GetParam().stickers)->Position()),
        0.01f);
    RunFor(7);

    EXPECT_THAT(ShownAt(On(display, kOnStroke)), LooksLike(kOrange));
    EXPECT_THAT(ShownAt(On(display, kOnSticker)), LooksLike(sticker));
    // The stickers in the level are a finished picture: nothing under the painting's parent can be
    // dragged any more.
    EXPECT_FALSE(display->Parent()->GetComponentInChildren<SpriteDrag>());

    const auto shownPattern = display->Parent()->FindChild("Pattern")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(shownPattern->sprite);
    EXPECT_EQ(shownPattern->sprite, pattern.lock());
    // With the pattern out of the way, the paper can be compared with the colour read before the
    // pattern was chosen.
    shownPattern->SetEnabled(false);
    EXPECT_THAT(ShownAt(On(display, kBesideStroke)), LooksLike(paper));
}

TEST_P(EitherDesignPopupTest, AStrokeThatComesBackOverTheEdgeJoinsUpOnTheCardOnly) {
    Press(On({1, 1}));
    // The pointer leaves the card at x 3.5 and comes back to x -1 at the same height. kOnStroke,
    // at x 1, lies on that way back, so its colour tells whether the returning stretch was
    // painted.
    MoveTo(On({3.5f, kOnStroke.y}));
    MoveTo(On({-1, kOnStroke.y}));
    Release();
    EXPECT_THAT(ShownAt(On(kOnStroke)), LooksLike(GetParam().strokeEndsAtEdge ? kWhite : kOrange));
}

TEST_P(EitherDesignPopupTest, EachPenPaintsItsOwnColour) {
    struct Pen {
        int icon;
        int red, green, blue;
    };
    // Only the first entry names Pen. It settles the element type of the list, so whichever entry
    // comes first must be written that way.
    for (const auto& [icon, red, green, blue] : {Pen{1, 255, 117, 3},
                                                 {2, 255, 179, 3},
                                                 {3, 255, 237, 3},
                                                 {4, 255, 255, 255},
                                                 {5, 146, 65, 0},
                                                 {6, 0, 196, 0},
                                                 {7, 0, 196, 137},
                                                 {8, 0, 196, 191},
                                                 {9, 0, 152, 196},
                                                 {10, 0, 96, 196},
                                                 {11, 9, 0, 202},
                                                 {12, 83, 0, 202},
                                                 {13, 198, 19, 216},
                                                 {14, 239, 2, 103},
                                                 {15, 72, 72, 72}}) {
        // The icon is handed to the popup without a tap, so it need not be in sight on the
        // scrolling bar. Strokes go over one another at one spot; pens 2 and 3 differ by 58/255 in
        // green, about 0.23, so a colour that failed to change would not match.
        popup->ChangePenColor(Find(fmt::format("Pen_{}", icon)));
        DrawStroke();
        EXPECT_THAT(ShownAt(On(kOnStroke)), LooksLike(Color{red / 255.0f, green / 255.0f, blue / 255.0f, 1})) << icon;
    }
}

TEST_P(EitherDesignPopupTest, EachColourIconTintsThePaperWithItsPreset) {
    struct Preset {
        int index;
        float hue, saturation, value;
    };
    const std::vector<Preset> presets{{0, 80, 0.9f, 1},       {1, 64, 0.9f, 1},       {2, 46, 1.27f, 1.2f},
                                      {3, 22, 1.07f, 1.2f},   {4, 19, 1.07f, 1.26f},  {5, 0, 0.94f, 1.26f},
                                      {6, 312, 1.07f, 1.1f},  {7, 275, 1.07f, 1.1f},  {8, 256, 1.07f, 1.1f},
                                      {9, 235, 1.07f, 1.1f},  {10, 214, 1.07f, 1.1f}, {11, 193, 1.07f, 1.1f},
                                      {12, 153, 1.07f, 1.1f}, {13, 53, 1.41f, 0.82f}};
    // The material is fetched once and read after each change, so the popup must keep tinting this
    // same material and not put another in its place.
    const auto paper = popup->background->material;
    const auto expectPreset = [&paper](float hue, float saturation, float value) {
        EXPECT_FLOAT_EQ(paper->GetFloat("_Hue"), hue);
        EXPECT_FLOAT_EQ(paper->GetFloat("_Saturation"), saturation);
        EXPECT_FLOAT_EQ(paper->GetFloat("_Value"), value);
    };
    SCOPED_TRACE("blank");
    // This runs before any icon is used and covers the blank value, the one number that differs
    // between the levels.
    expectPreset(0, 0, GetParam().blankValue);
    const auto icons = popup->colorIcons->Children();
    // There is one icon more than the table has rows: 15 icons for presets 0 to 13. A new icon
    // needs a change here as well.
    ASSERT_EQ(icons.size(), presets.size() + 1);
    for (const auto& [index, hue, saturation, value] : presets) {
        SCOPED_TRACE(index);
        popup->ChangeBgColor(icons[index]);
        expectPreset(hue, saturation, value);
    }
}

TEST_P(OpeningDesignPopupTest, ThePaperStartsBlankWhateverTintItsMaterialCarries) {
    const auto paper = popup->background->material;
    // The material is tinted after the popup is shown but before a frame has run. The popup must
    // therefore set all three properties itself as it comes in, and not rely on the values it
    // finds.
    for (const auto& [property, tint] : {std::pair{"_Hue", 80.0f}, {"_Saturation", 0.9f}, {"_Value", 1.0f}})
        paper->SetFloat(property, tint);
    RunFor(2);
    EXPECT_FLOAT_EQ(paper->GetFloat("_Hue"), 0);
    EXPECT_FLOAT_EQ(paper->GetFloat("_Saturation"), 0);
    EXPECT_FLOAT_EQ(paper->GetFloat("_Value"), GetParam().blankValue);
}

TEST_P(OpeningDesignPopupTest, TheHandShowsHowToPaintFourTimesAndOnlyOnce) {
    const Ref<SceneObject> hand = popup->handTip;
    // The trail is attached before any frame runs, so it sees the first pass from its start. The
    // hand is kept in a reference of its own, which turns false when the object is destroyed.
    HandTrail trail{afterEachFrame, hand, HandTrail::Place::Anchored};
    ASSERT_TRUE(RunUntil([hand] { return !hand; }, 10));
    const HandTrail::Seen seen = trail.Passes();
    EXPECT_LT(glm::distance(seen.end, seen.start + Vec3(50, 50, 0)), 3) << seen.end.x << ", " << seen.end.y;
    EXPECT_EQ(seen.Passes(), 4);
    // Four passes of 0.85 s make 3.4 s, and two frames are let pass for where the start and the
    // end fall.
    EXPECT_NEAR(seen.seconds, 4 * 0.85f, 2 * frameTime);

    Choose("StickersTab", "Sticker_1");
    Tap("PensTab");
    RunFor(1);
    // Going to another tab and back must not bring the hand again.
    EXPECT_FALSE(popup->handTip);
}

TEST_F(DesignPopupTest, PensPaintAndOtherPanelsMoveTheTopSticker) {
    Open(kMenu);
    Choose("StickersTab", "Sticker_1");
    Choose("StickersTab", "Sticker_2");
    const auto stickers = popup->stickerContainer->Children();
    ASSERT_EQ(stickers.size(), 2u);

    // The stickers' panel is still open here, so the drag must leave the card white.
    DrawStroke();
    EXPECT_THAT(ShownAt(On(kOnStroke)), LooksLike(kWhite));
    CarrySticker(kNewSticker, {-1, 2});
    // The held sticker sits 0.25 to the left of and above the touch: a drop at (-1, 2) puts it at
    // (-1.25, 2.25).
    EXPECT_THAT(stickers[1]->LocalPosition(), IsAt(-1.25, 2.25));

    Tap("PensTab");
    CarrySticker(kNewSticker, kOnStroke);
    // The top sticker was moved away before, so this gesture starts right on the lower one. With
    // the pens open it must stay where it is while the same drag paints.
    EXPECT_THAT(stickers[0]->LocalPosition(), IsAt(kNewSticker.x, kNewSticker.y));
    EXPECT_THAT(ShownAt(On(kOnStroke)), LooksLike(kOrange));
}

// The bar scrolls; a panel that comes after another that the child scrolled along starts at its own beginning.
TEST_F(DesignPopupTest, APanelComesInAtItsBeginningAfterAnotherWasScrolled) {
    Open(kMenu);
    // The place of the first pen is noted before anything has scrolled, as the measure for the
    // last check.
    const Vec2 firstPen = ScreenPoint("Pen_-1");
    Tap("StickersTab");
    RunFor(1.2f);
    const Vec2 along = ScreenPoint("Sticker_3");
    Drag(along, along - Vec2(300, 0), 0.3f);
    RunFor(1);
    // If the drag had not scrolled the bar, the check at the end would pass without proving
    // anything.
    ASSERT_LT(ScreenPoint("Sticker_3").x, along.x - 100) << "the stickers scrolled";
    Tap("PensTab");
    RunFor(1.2f);
    EXPECT_LT(glm::distance(ScreenPoint("Pen_-1"), firstPen), 1.0f);
}

TEST_F(DesignPopupTest, TwentyStickersFitAndOneThrownAwayMakesRoom) {
    Open(kMenu);
    Choose("StickersTab", "Sticker_1");
    // One sticker and 22 more taps ask for 23, of which 20 are kept; the others add nothing.
    for (int i = 0; i < 22; ++i) Tap("Sticker_2");
    RunFor(0.5f);
    EXPECT_EQ(popup->stickerContainer->ChildCount(), 20);

    CarrySticker(kNewSticker, {3.3f, 0});
    EXPECT_EQ(popup->stickerContainer->ChildCount(), 19);

    // Grabbed while it is still growing.
    Tap("Sticker_2");
    // Two frames after the tap the sticker has not reached its size. Index 19 is the newest of the
    // 20, and it must still end at the full scale of 0.8 although the grab came during its growth.
    Step(2);
    CarrySticker(kNewSticker, kOnStroke);
    ASSERT_EQ(popup->stickerContainer->ChildCount(), 20);
    EXPECT_THAT(popup->stickerContainer->Child(19)->LocalScale(), IsAt(0.8, 0.8));
}

TEST_F(DesignPopupTest, AStickerOffTheCardGreysAndTremblesAndDroppedThereShrinksAway) {
    Open(kMenu);
    Choose("StickersTab", "Sticker_1");
    const Ref<SceneObject> sticker = popup->stickerContainer->Child(0);
    const auto picture = sticker->GetComponent<SpriteRenderer>();
    Press(On(kNewSticker));
    // The sticker is taken off the card, onto it and off again, so the grey and the trembling must
    // both stop and start anew.
    for (const auto& [to, stays] : {std::pair(Vec2(3.3f, 0), false), {kOnStroke, true}, {Vec2(3.3f, 0), false}}) {
        Slide(On(to));
        RunFor(0.3f);
        // One pixel aside and back again makes two moves at nearly one place. The scale is read
        // after each: it must differ off the card and stay the same on it.
        MoveTo(On(to) + Vec2(1, 0));
        EXPECT_EQ(picture->color, stays ? kWhite : Color(0.5f, 0.5f, 0.5f, 1)) << to.x;
        const Vec3 scale = sticker->LocalScale();
        if (stays) {
            EXPECT_THAT(scale, IsAt(0.8, 0.8));
        }
        MoveTo(On(to));
        EXPECT_EQ(sticker->LocalScale().x != scale.x, !stays) << "it trembles off the card";
    }
    Release();
    // The sticker must still be there and have some size 0.7 s after the release, and be gone 0.2
    // s later, so it shrinks away and does not vanish at once.
    RunFor(0.7f);
    ASSERT_TRUE(sticker);
    EXPECT_GT(sticker->LocalScale().x, 0);
    RunFor(0.2f);
    EXPECT_FALSE(sticker);
}

TEST_F(DesignPopupTest, OnlyAYesClearsAndNothingIsPaintedThroughTheQuestion) {
    Open(kMenu);
    Choose("ColorsTab", "Color_5");
    Choose("PatternsTab", "Pattern_1");
    Choose("StickersTab", "Sticker_1");
    Tap("PensTab");
    popup->ChangePenColor(Find("Pen_15"));
    // The tinted and patterned card is the reference here; comparing with white would not work
    // before the clearing.
    const Color unpainted = ShownAt(On(kOnStroke));

    Tap("Clear");
    RunFor(1);
    // The pens are open, so this drag would paint if the question let it through to the card.
    DrawStroke();
    Tap("No");
    RunFor(1.5f);
    EXPECT_THAT(ShownAt(On(kOnStroke)), LooksLike(unpainted));
    EXPECT_EQ(popup->stickerContainer->ChildCount(), 1);

    DrawStroke();
    Tap("Clear");
    RunFor(1);
    Tap("Yes");
    RunFor(1.5f);
    EXPECT_THAT(ShownAt(On(kOnStroke)), LooksLike(kWhite));
    EXPECT_FALSE(popup->pattern->sprite);
    EXPECT_EQ(popup->stickerContainer->ChildCount(), 0);

    DrawStroke();
    // Clearing removes the strokes, pattern, sticker and tint but leaves the chosen pen: Pen_15
    // still draws its charcoal.
    EXPECT_THAT(ShownAt(On(kOnStroke)), LooksLike(kCharcoal));
}

TEST_F(DesignPopupTest, AnIconWithoutAValidNumberIsAnErrorAndChangesNothing) {
    Open(kMenu);
    // The names lack a number, lie outside the range, carry a letter after the digits or hold a
    // number too large for an int. Each must give exactly one error that contains the name.
    for (const char* name : {"Pen", "Pen_", "Pen_0", "Pen_16", "Pen_-2", "Pen_3x", "Pen_99999999999"}) {
        popup->ChangePenColor(SceneObject::Create(name));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name)));
    }
    popup->ChangePattern(SceneObject::Create("Pattern_x"));
    popup->ChangeBgColor(-1);
    // The 15 icons have the indexes 0 to 14, so 15 is the first one past the end.
    popup->ChangeBgColor(15);
    EXPECT_EQ(TakeErrors().size(), 3u);

    // After all the refused calls the pen must still be orange and the paper white, as they were
    // at the opening.
    DrawStroke();
    EXPECT_THAT(ShownAt(On(kOnStroke)), LooksLike(kOrange));
    EXPECT_THAT(ShownAt(On(kBesideStroke)), LooksLike(kWhite));
}

}  // namespace
}  // namespace pavolia
