/*
 * Drives UI widgets through scenes built from YAML and checks the outcome by mesh corners, object
 * positions and sizes, event counts and screen pixels. A typical test builds its widget, lets
 * frames run with Step or RunFor, acts by pointer or direct call, and then reads the result.
 * Counters from Count are live references, so they are taken before the input they should record.
 * In these scenes 100 canvas units or sprite pixels span one world unit, which links sizes to the
 * points given to ColorAt.
 */
#include "engine/canvas/button.h"
#include "ui/widgets/center_view.h"
#include "ui/widgets/image_widgets.h"
#include "ui/widgets/joystick_controller.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/scroll_widgets.h"
#include "ui/widgets/u_sprite.h"
#include "ui/widgets_fixture.h"

namespace pavolia {
namespace {

using Widgets = WidgetTest;

// Pointer input is given in design coordinates, so adding an offset to this point aims at the same
// offset from the canvas centre.
constexpr Vec2 kMiddle = kDesignSize / 2.0f;

Shared<Sprite> WhiteSprite(int width, int height) {
    return Sprite::Create(std::make_shared<Texture>(Bitmap(width, height, kWhite)));
}

// Skew and pivot are limited: skewX 3 acts as 1, moving the top edge of the 2 by 1 sprite right by
// 0.5 and the bottom edge left by 0.5. Pivot (1.5, -1) acts as (1, 0), which puts the untilted top
// right corner at (0, 1).
TEST_F(Widgets, ASpriteSkewsWithinLimitsAndTilts) {
    const auto card =
        Build("[{components: {USprite: {skewX: 0.5, skewY: 3, color: '#ff0000'}}}]")->GetComponent<USprite>();
    const auto corner = [&](int index) { return card->mesh().vertices.at(index).position; };
    card->SetSprite(WhiteSprite(200, 100));
    card->SetSkewX(3);
    Step();
    EXPECT_THAT(corner(0), IsAt(1.5f, 0.5f));
    EXPECT_THAT(corner(1), IsAt(0.5f, -0.5f));
    // At this height the unskewed sprite would end at x = 1, so red here shows that the skew
    // reaches the screen.
    EXPECT_EQ(ColorAt({1.3f, 0.45f}), (Color{1, 0, 0, 1}));

    card->SetSkewX(0);
    card->SetPivot({1.5f, -1});
    card->tilt = {90, 90};
    Step();
    EXPECT_THAT(corner(0), IsAt(-0.1f, 1.05f));
    EXPECT_THAT(corner(3), IsAt(-1.9f, 0.95f));
    card->rotatePerspective = false;
    Step();
    EXPECT_THAT(corner(0), IsAt(0, 1));
}

// The skew adds 100 to the height of 100 and leaves the width alone. The right side rises and the
// left side sinks, so the upper left of the enlarged rectangle stays unpainted.
TEST_F(Widgets, ASkewedGraphicSizesItsRectangle) {
    const auto card = OnCanvas("components: {USpriteUI: {skewY: 1}}");
    card->GetComponent<USpriteUI>()->SetSprite(WhiteSprite(200, 100));
    Step();
    EXPECT_THAT(card->Size(), IsAt(200, 200));
    EXPECT_EQ(ColorAt({0.9f, 0.8f}), kWhite);
    EXPECT_EQ(ColorAt({-0.9f, 0.8f}), kBlack);
}

class Carousel : public WidgetTest {
protected:
    // The member initializer of view runs before this body, so the first frame already includes
    // the carousel.
    Carousel() { Step(); }

    Ref<CenterView> view = OnCanvas(R"(
size: [600, 300]
components:
  Image: {}
  CenterView: {content: Row, vertical: false, movementType: Unrestricted}
children:
  - name: Row
    children:
      - {name: A, size: [200, 200], components: {Image: {}}}
      - {name: B, position: [200, 0], size: [200, 200], components: {Image: {}}}
      - {name: C, position: [400, 0], size: [200, 200], components: {Image: {}}}
      - {name: D, position: [800, 0], size: [200, 200], components: {Image: {}}}
)")
                               ->GetComponent<CenterView>();
};

TEST_F(Carousel, TheMiddleItemIsLargestAndOnTopAndASecondInitKeepsTheOrder) {
    view->GotoPage(2, false);
    view->Init();
    // The scale falls by 0.16 over the 200 units from A to B; at that rate D, 800 from A, gets
    // 0.84 - 0.64 = 0.2.
    EXPECT_NEAR(Find("A")->LocalScale().x, 0.84f, 0.01f);
    EXPECT_NEAR(Find("B")->LocalScale().x, 0.68f, 0.01f);
    EXPECT_EQ(Find("D")->LocalScale().x, 0.2f);
    // A began as the first child and is now the last of four, yet item index 2 still finds C: item
    // numbers don't follow the drawing order.
    EXPECT_EQ(Find("A")->SiblingIndex(), 3);
    EXPECT_EQ(view->FindItemByIndex(2), Find("C"));
}

// Both drags cover 210 units, just over the 200 between neighbours. Taking 1 second it settles on
// B; taking 0.2 seconds it carries on to C.
TEST_F(Carousel, ASwipeCarriesFurtherThanASlowDrag) {
    const int& settled = Count(view->onScrollOver);
    for (const auto& [seconds, item] : {std::pair{1.0f, "B"}, {0.2f, "C"}}) {
        view->GotoPage(0, false);
        Drag(kMiddle + Vec2(100, 0), kMiddle - Vec2(110, 0), seconds);
        RunFor(1);
        EXPECT_EQ(view->CenterItem(), Find(item));
        EXPECT_THAT(Find(item)->Position(), IsAt(0, 0));
    }
    EXPECT_EQ(settled, 2);
}

// Three taps give one selection: B is ignored at first, A is already in the middle, and the last
// tap on B only centres it.
TEST_F(Carousel, ATapSelectsTheMiddleItemAndCentresAnotherOnlyIfAllowed) {
    const int& selected = Count(view->onSelect);
    Tap("B");
    Tap("A");
    EXPECT_EQ(view->currentPage(), 0);
    view->clickItemToCenter = true;
    view->Init();
    Tap("B");
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_EQ(selected, 1);
}

TEST_F(Carousel, WithoutItemsItIsLeftAsItIs) {
    while (view->content->ChildCount() > 0) view->content->Child(0)->DestroyNow();
    // An offset other than zero makes it visible if Init or ShowPage moves the empty row.
    view->content->SetAnchoredPosition({7, 0});
    view->Init();
    view->ShowPage(1);
    EXPECT_THAT(view->content->AnchoredPosition(), IsAt(7, 0));
    Drag(kMiddle, kMiddle + Vec2(100, 0));
    RunFor(1);
    EXPECT_FALSE(view->CenterItem());
}

TEST_F(Widgets, ScrollButtonsStepTheViewAndStopAtItsEnd) {
    OnCanvas(R"(
children:
  - name: View
    size: [200, 100]
    components: {ScrollView: {content: Strip, vertical: false, movementType: Unrestricted}, ScrollEnhance: {}}
    children: [{name: Strip, size: [1200, 100]}]
  - name: Right
    position: [0, 200]
    size: [80, 80]
    components: {Image: {}, Button: {}, ScrollButtonController: {scrollRect: View, direction: RightBtn}}
)");
    Step();
    Get<ScrollView>("View")->SetHorizontalNormalizedPosition(0.85f);
    // The strip can travel 1200 - 200 = 1000 units, so each step of 0.1 is 100 units. A step from
    // 0.95 may pass the end and reach 1.05, but from there the next tap adds nothing.
    for (const float expected : {0.95f, 1.05f, 1.05f}) {
        Tap("Right");
        RunFor(0.5f);
        EXPECT_NEAR(Get<ScrollView>("View")->NormalizedPosition().x, expected, 1e-3f);
    }
}

TEST_F(Widgets, TheCloseButtonPopsInAndSettles) {
    const auto panel =
        OnCanvas("{components: {SecondScrollView: {closeBtn: X}}, children: [{name: X, active: false}]}");
    panel->SendMessage("CloseBtnAnimation");
    RunFor(0.2f);
    EXPECT_TRUE(Find("X")->IsActive());
    // The button grows past its full size before settling; the tolerance allows for where the
    // frames fall around the peak.
    EXPECT_NEAR(Find("X")->LocalScale().x, 1.2f, 0.04f);
    RunFor(0.3f);
    EXPECT_EQ(Find("X")->LocalScale().x, 1);
}

TEST_F(Widgets, TheJoystickKnobKeepsToItsCircleAndNeverOvershoots) {
    const auto stick = OnCanvas(R"(
size: [100, 100]
components: {Image: {}, JoystickController: {handle: Knob}}
children: [{name: Knob, size: [40, 40], components: {Image: {}}}]
)")
                           ->GetComponent<JoystickController>();
    const int& ended = Count(stick->OnEndJoystickMovement);
    Step();
    // The circle's radius is half the stick's size, 50, so 25 reads as 0.5. The later move to 80
    // leaves the knob at 50.
    Press(kMiddle + Vec2(25, 0));
    EXPECT_THAT(stick->Coordinates(), IsAt(0.5f, 0));
    MoveTo(kMiddle + Vec2(80, 0));
    EXPECT_TRUE(stick->IsDragging());
    EXPECT_THAT(Find("Knob")->AnchoredPosition(), IsAt(50, 0));
    Release();
    EXPECT_THAT(Find("Knob")->AnchoredPosition(), IsAt(25, 0));
    // A long frame tests the end of the knob's return: the value must land on exactly 0 rather
    // than swing past it.
    frameTime = 0.1f;
    Step();
    EXPECT_EQ(stick->MoveValue(), 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(Widgets, AnExtendedImageTakesPressesBesideItsPictureAndAPolygonOnlyInside) {
    const auto wide = OnCanvas("components: {ExtendImage: {extend: [20, 20]}, Button: {}}");
    wide->GetComponent<Image>()->sprite = WhiteSprite(100, 50);
    wide->GetComponent<Image>()->SetNativeSize();
    const auto wedge = OnCanvas(R"(
position: [0, 300]
size: [200, 200]
components: {UIPolygon: {}, Button: {}, PolygonCollider2D: {points: [[-100, -100], [100, -100], [-100, 100]]}}
)");
    const int& wideClicks = Count(wide->GetComponent<Button>()->onClick);
    const int& wedgeClicks = Count(wedge->GetComponent<Button>()->onClick);
    Step();
    EXPECT_EQ(ColorAt({0.47f, 0}), kWhite);
    EXPECT_EQ(ColorAt({0.55f, 0}), kBlack);
    // The first point is 5 beyond the picture's half width of 50, where nothing is painted. The
    // others are (-50, -50) and (50, 50) from the wedge's centre: both are within its square, but
    // only the first is inside the triangle.
    for (const Vec2 point : {Vec2(55, 0), Vec2(-50, 250), Vec2(50, 350)}) Tap(kMiddle + point);
    EXPECT_EQ(wideClicks, 1);
    EXPECT_EQ(wedgeClicks, 1);
}

TEST_F(Widgets, AGradientRunsUpwardsAndAnEmptyRectangleStaysFinite) {
    const auto panel = OnCanvas("{size: [100, 400], components: {ExtendImage: {color: '#ff0000'}, Gradient: {}}}");
    Step();
    // The panel spans y from -2 to 2, so y = 1 is three quarters of the way up. The red image has
    // no green of its own, so the gradient must replace its colour, not multiply it.
    EXPECT_NEAR(ColorAt({0, 1}).g, 0.75f, 0.02f);

    // With no height there is no span to measure a vertex against; it must still get a finite
    // position and the bottom colour. Filling comes first because ModifyMesh works on existing
    // vertices.
    panel->SetSize({0, 0});
    Mesh mesh;
    panel->GetComponent<Image>()->FillMesh(mesh);
    panel->GetComponent<Gradient>()->ModifyMesh(mesh);
    EXPECT_THAT(mesh.vertices.at(0).position, IsAt(0, 0));
    EXPECT_EQ(mesh.vertices.at(0).color, kBlack);
}

TEST_F(Widgets, TheProgressBarMovesItsFillAndHeadAndSweepsItsLight) {
    const auto bar = OnCanvas(R"(
components: {ProgressBar: {bar: Head, lights: Light, probar: Fill}}
children: [{name: Head}, {name: Light, position: [270, 4]}, {name: Fill, size: [0, 20]}]
)")
                         ->GetComponent<ProgressBar>();
    // Between the ends the width follows 45 + 292 * fraction, so 0.4 gives 161.8. Fractions
    // outside 0 to 1 are clamped, and the two ends have widths of their own, 30 and 367, which are
    // off that line.
    for (const auto& [fraction, width] : {std::pair{0.4f, 161.8f}, {0.6f, 220.2f}, {-1, 30}, {2, 367}}) {
        bar->SetProgress(fraction);
        RunFor(0.2f);
        EXPECT_THAT(Find("Fill")->Size(), IsAt(width, 20));
        EXPECT_THAT(Find("Head")->AnchoredPosition(), IsAt(Clamp01(fraction) * 335, 0));
        EXPECT_THAT(Find("Light")->AnchoredPosition(), IsAt(-270, 4));
    }
    // The light was at -270 after every change of progress; left alone, it crosses to 270 and
    // keeps its height of 4.
    RunFor(1);
    EXPECT_THAT(Find("Light")->AnchoredPosition(), IsAt(270, 4));
}

}  // namespace
}  // namespace pavolia
