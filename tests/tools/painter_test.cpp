/*
 * Paints with a simulated finger or by direct calls, and checks the pixels of the screen or the
 * canvas. One fixture serves the painter, one the checker that measures how much of a zone is
 * covered, and one the camera that captures chosen objects as a texture. A world unit is 100
 * pixels in these scenes, so a canvas of 200 pixels at the origin spans -1 to 1 on both axes.
 * Where a call is refused, the tests read the logged errors too.
 */
#include "engine/assets/data.h"
#include "engine/graphics/mesh_renderer.h"
#include "paint_fixture.h"
#include "tools/paint/paint_complete_checker.h"
#include "tools/paint/screen_capture_rect.h"

namespace pavolia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PainterTest : public PaintFixture {
protected:
    /// A painter two units wide in the middle of the screen, which the finger paints on.
    Ref<RenderTexturePainter> AddPainter(const std::string& fields) {
        // The Test component passes the finger to the painter on the same object, and isAutoInit
        // has the painter ready after the Step below.
        const auto object = Build(
            "- {name: Painter, components: {Test: {painter: .}, RenderTexturePainter: "
            "{isAutoInit: true, canvasWidth: 200, canvasHeight: 200, " +
            fields + "}}}");
        Step();
        return object->GetComponent<RenderTexturePainter>();
    }

    void Stroke(Vec2 from, Vec2 to, float seconds = 0.1f) { Drag(ScreenPoint(from), ScreenPoint(to), seconds); }
};

TEST_F(PainterTest, ALineHasThePensColourAndWidthAndRoundEnds) {
    const Color orange{1, 0.5f, 0.25f, 1};
    const auto painter = AddPainter("paintType: DrawLine, brushScale: 20, penColor: [1, 0.5, 0.25, 1]");
    // A tap leaves no mark with this pen, and the next stroke must not be joined to it: (-0.25,
    // 0), checked below, is halfway from the tap to the start of the stroke.
    Tap(ScreenPoint(Vec2(0, -0.5f)));
    Stroke({-0.5f, 0.5f}, {0.5f, 0.5f});

    // A brushScale of 20 gives a radius of 0.2 units, so 0.18 from the line is inside and 0.23 is
    // outside. The point (0.68, 0.68) is 0.18 past the end on both axes, 0.25 in all, and stays
    // black because the ends are round.
    for (const Vec2 inside : {Vec2(0, 0.5f), Vec2(0, 0.68f), Vec2(-0.68f, 0.5f), Vec2(0.68f, 0.5f)}) {
        EXPECT_THAT(Seen(inside), LooksLike(orange));
    }
    for (const Vec2 outside : {Vec2(0, 0.73f), Vec2(0.68f, 0.68f), Vec2(0, -0.5f), Vec2(-0.25f, 0)}) {
        EXPECT_THAT(Seen(outside), LooksLike(kBlack));
    }

    painter->SetErase(true);
    Stroke({0, 0.9f}, {0, 0});
    painter->SetErase(false);
    painter->penColor = kGreen;
    Stroke({0.5f, 0.9f}, {0.5f, 0});
    EXPECT_THAT(Seen({-0.5f, 0.5f}), LooksLike(orange));
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kBlack));
    EXPECT_THAT(Seen({0.5f, 0.5f}), LooksLike(kGreen));

    // Only a picture that is scribbled or rubbed away can be shown as finished; a drawing stays as it is.
    painter->SetErase(true);
    painter->ShowScribbleComplete();
    EXPECT_THAT(Seen({-0.5f, 0.5f}), LooksLike(orange));
}

TEST_F(PainterTest, PenAndEraserLeaveASoftEdgeHoweverSlowlyTheyMove) {
    // The middle of a row of pixels lies half a pixel outside the pen.
    const auto painter = AddPainter("paintType: DrawLine, brushScale: 20");
    const auto alphaAt = [&](int y) { return painter->renderTexture()->Pixels().GetPixel(100, y).a; };
    for (const bool erase : {false, true}) {
        for (const float seconds : {0.05f, 1.0f}) {
            // The mode is set before the reset, because in erase mode the reset fills the canvas
            // instead of emptying it.
            painter->SetErase(erase);
            painter->ResetCanvas();
            Stroke({-0.4f, 0}, {0.4f, 0}, seconds);
            EXPECT_EQ(alphaAt(119), erase ? 0 : 1);
            // A slow stroke is made of many overlapping pieces. If their soft edges added up, two
            // of them would already give 0.75 here.
            EXPECT_NEAR(alphaAt(120), 0.5f, 0.05f);
            EXPECT_EQ(alphaAt(121), erase ? 1 : 0);
        }
    }
}

TEST_F(PainterTest, ALineJustLeftOfTheCanvasNeedsDrawOutside) {
    const auto painter = AddPainter("paintType: DrawLine, brushScale: 20");
    for (const bool drawOutside : {false, true}) {
        // The pen's centre is 0.05 outside the canvas, but its radius of 0.2 reaches in to -0.85,
        // past the sampled -0.95. The case that draws nothing goes first, as the canvas is not
        // cleared in between.
        for (const float y : {-0.5f, 0.5f}) painter->Drawing(ScreenPoint(Vec2(-1.05f, y)), nullptr, drawOutside);
        painter->EndDraw();
        EXPECT_THAT(Seen({-0.95f, 0}), LooksLike(drawOutside ? kRed : kBlack));
    }
}

TEST_F(PainterTest, TheColourfulPenGoesRoundItsColours) {
    const auto painter =
        AddPainter(R"(paintType: DrawColorfulLine, brushScale: 10, paintColorful: ["#ff0000", "#00ff00", "#0000ff"])");
    Stroke({-0.9f, 0}, {0.9f, 0}, 2.1f);
    // The samples below show that green and blue were used, so an index of 0 means it has wrapped
    // round.
    EXPECT_EQ(painter->ColorfulIndex, 0);
    EXPECT_GT(Seen({-0.85f, 0}).r, 0.7f);
    EXPECT_GT(Seen({-0.15f, 0}).g, 0.5f);
    EXPECT_GT(Seen({0.7f, 0}).b, 0.5f);
}

TEST_F(PainterTest, ScribblingRevealsThePictureUprightAndInsideItsMask) {
    Bitmap leftHalf(200, 200);
    leftHalf.Paste(0, 0, Bitmap(100, 200, kWhite));
    AddPicture("leftHalf", leftHalf);
    const auto painter = AddPainter(
        "sourceTexture: flag, maskTexture: leftHalf, penTex: Paint/pen_round, "
        "useVectorGraphic: false");
    // The stroke crosses x = 0, where the mask ends. The first sample is scribbled and inside the
    // mask, the second scribbled but outside, the third inside but not scribbled.
    Stroke({-0.5f, 0.6f}, {0.8f, 0.6f});
    EXPECT_THAT(Seen({-0.3f, 0.6f}), LooksLike(kGreen));
    EXPECT_THAT(Seen({0.3f, 0.6f}), LooksLike(kBlack));
    EXPECT_THAT(Seen({-0.3f, -0.6f}), LooksLike(kBlack));

    painter->ShowScribbleComplete();
    painter->SetCanvasAlpha(0.5f);
    EXPECT_THAT(Seen({-0.3f, -0.6f}), LooksLike(Color{0, 0, 0.5f, 1}));

    painter->Dispose();
    // Set between Dispose and Init, so that the new canvas starts with the picture shown. It is
    // back at full alpha, and the mask still cuts the right half.
    painter->isShowSource = true;
    painter->Init();
    EXPECT_THAT(Seen({-0.3f, -0.6f}), LooksLike(kBlue));
    EXPECT_THAT(Seen({0.3f, 0.6f}), LooksLike(kBlack));
}

TEST_F(PainterTest, DirtStartsWholeAndIsRubbedAway) {
    const auto painter =
        AddPainter("sourceTexture: red, isErase: true, penTex: Paint/pen_soft, useVectorGraphic: false");
    Stroke({-0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kBlack));
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kRed));
    // ClearCanvas takes the dirt away even in erase mode; ResetCanvas brings back the starting
    // state, which here is the whole picture.
    painter->ClearCanvas();
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlack));
    painter->ResetCanvas();
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kRed));
    // Finished, all the dirt is gone.
    painter->ShowScribbleComplete();
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlack));
}

TEST_F(PainterTest, AStampNeedsItsCentreOnTheCanvas) {
    const auto painter = AddPainter("paintType: None, penTex: flag, penColor: [1, 1, 1, 1]");
    // The stamp is two units wide and would reach back to x = 0.1, so black at 0.9 shows that the
    // centre decides, not the overlap.
    painter->ClickDraw(ScreenPoint(Vec2(1.1f, 0)));
    EXPECT_THAT(Seen({0.9f, 0.5f}), LooksLike(kBlack));
    painter->ClickDraw(ScreenPoint(Vec2(0)));
    EXPECT_THAT(Seen({0.98f, 0.98f}), LooksLike(kGreen));
    EXPECT_THAT(Seen({-0.98f, -0.98f}), LooksLike(kBlue));
    // A canvas narrower than two pixels is no size to take: the stamp stays.
    painter->SetCanvasWidth(1);
    EXPECT_THAT(Seen({0.98f, 0.98f}), LooksLike(kGreen));
}

TEST_F(PainterTest, AStampedStrokeLaysAStampEveryFiftiethOfThePensSmallerSideAlongItsWholeLength) {
    // A pen 200 pixels wide and 100 high that marks only its middle column: its stamps fall 2 pixels apart.
    Bitmap comb(200, 100, kClear);
    // Column 100 is the pen's middle, so a mark falls in the canvas column on which the stamp is
    // centred.
    comb.Paste(100, 0, Bitmap(1, 100, kWhite));
    AddPicture("comb", comb);
    const auto painter = AddPainter("sourceTexture: flag, penTex: comb, useVectorGraphic: false");
    // Along the middle row of the canvas, from its pixel 40 to 80 and on to 140, none on the last point.
    for (const float x : {-0.6f, -0.2f, 0.4f}) painter->Drawing(ScreenPoint(Vec2(x, 0)), nullptr, false);
    painter->EndDraw();
    const auto canvas = painter->renderTexture()->Pixels();
    // Kept as strings so that a mismatch shows where the stamps fell.
    std::string marks, expected;
    for (int x = 30; x < 150; ++x) {
        marks += canvas.GetPixel(x, 100).a > 0.1f ? '|' : '.';
        expected += x >= 40 && x < 140 && x % 2 == 0 ? '|' : '.';
    }
    EXPECT_EQ(marks, expected);
}

TEST_F(PainterTest, APaintingThatWasHandedOnOutlivesItsPainter) {
    const auto painter = AddPainter("paintType: DrawLine, brushScale: 20");
    Stroke({-0.5f, 0}, {0.5f, 0});
    // Added after the stroke, so its own canvas is empty and the line seen below comes from the
    // painter's texture.
    const auto card = AddPainter("paintType: DrawLine");
    card->canvasMat()->SetMainTexture(painter->canvasMat()->MainTexture());
    painter->Object()->DestroyNow();
    Step();
    EXPECT_THAT(Seen({0, 0}), LooksLike(kRed));

    // Dispose removes the renderer that showed the borrowed texture, and Init makes a canvas of
    // its own, so the old line is gone. The new stroke reaches down to 0.3 at most and stays clear
    // of the origin.
    card->Dispose();
    EXPECT_FALSE(card->GetComponent<MeshRenderer>());
    card->brushScale = 20;
    card->Init();
    Stroke({0, 0.5f}, {0, 0.9f});
    EXPECT_THAT(Seen({0, 0}), LooksLike(kBlack));
    EXPECT_THAT(Seen({0, 0.7f}), LooksLike(kRed));
}

TEST_F(PainterTest, AStrokeThatLacksSomethingIsLoggedAndDrawsNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"useVectorGraphic: false", "without a pen"},
        {"useVectorGraphic: false, penTex: red, drawLerpDamp: 0", "not positive"},
        {"useVectorGraphic: false, penTex: red, brushScale: -1", "not positive"},
        {"paintType: DrawColorfulLine, paintColorful: [[1, 1, 1, 1]]", "too few colours"},
    };
    for (const auto& [fields, complaint] : cases) {
        const auto painter = AddPainter("sourceTexture: red, " + fields);
        Stroke({-0.5f, 0}, {0.5f, 0});
        // A stroke may complain more than once, hence Contains. After Dispose the list is matched
        // whole: one error from Drawing and one from ClickDraw.
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(complaint)));
        EXPECT_THAT(Seen({0, 0}), LooksLike(kBlack));
        painter->Dispose();
        painter->Drawing({});
        painter->ClickDraw({});
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("before Init"), HasSubstr("before Init")));
        painter->Object()->DestroyNow();
    }
}

class CheckerTest : public PaintFixture {
protected:
    /// With a footprint of 0.32 units, and so a catch radius of 0.24.
    Ref<PaintCompleteChecker> AddChecker(const std::string& fields, const std::string& pen = "Paint/pen_round") {
        // The pen is pasted unquoted into the painter's fields, so a caller can append more fields
        // after its name.
        const auto object = Build("- {name: Checker, components: {RenderTexturePainter: {penTex: " + pen +
                                  "}, PaintCompleteChecker: {" + fields + "}}}");
        Step();
        return object->GetComponent<PaintCompleteChecker>();
    }
};

TEST_F(CheckerTest, FootprintsFallAtStepsAlongASegmentButNotAtItsEnd) {
    // Footprints fall at x = 0, 0.32, 0.64 and 0.96. The point (0.16, 0.2) is 0.256 from the
    // nearest two and is missed; 1.19 is 0.23 from the last and is caught. A footprint at the end,
    // x = 1, would catch 1.22 as well, so that row shows there is none.
    const std::pair<Vec2, bool> cases[] = {
        {{0, 0.23f}, true}, {{0, 0.25f}, false}, {{0.16f, 0.2f}, false}, {{0.64f, -0.23f}, true},
        {{1.19f, 0}, true}, {{1.22f, 0}, false}, {{-0.23f, 0}, true},    {{-0.32f, 0}, false},
    };
    const auto checker = AddChecker("canResetData: true, checkData: {gridSize: 100, box: [0, 0, 1, 1]}");
    for (const auto& [point, covered] : cases) {
        // With a single point the progress is 0 or 1. Reset follows the swap so that the checker
        // starts afresh with the new point.
        checker->checkData->checkPoints = {point};
        checker->Reset();
        // The first call just marks where the stroke starts; footprints come with the segment to
        // the next point.
        checker->Drawing(ScreenPoint(Vec2(0)));
        EXPECT_EQ(checker->Progress(), 0);
        checker->Drawing(ScreenPoint(Vec2(1, 0)));
        checker->EndDraw();
        EXPECT_EQ(checker->Progress(), covered ? 1 : 0) << point.x << ", " << point.y;
    }
}

TEST_F(CheckerTest, TheFootprintFollowsThePaintersBrushAndItsOwnScale) {
    // A 64-pixel pen at brush scale 0.5 leaves footprints 0.16 units apart, each catching within 0.12; a scale of 2
    // doubles both. A footprint falls at 0.64 either way.
    struct Row {
        float scale, y;
        bool covered;
    };
    const auto checker = AddChecker("canResetData: true, checkData: {gridSize: 100, box: [0, 0, 1, 1]}",
                                    "Paint/pen_round, brushScale: 0.5");
    for (const auto& [scale, y, covered] :
         {Row{1, 0.11f, true}, {1, 0.13f, false}, {2, 0.23f, true}, {2, 0.25f, false}}) {
        checker->checkData->checkPoints = {{0.64f, y}};
        checker->Reset();
        checker->SetBrushScale(scale);
        checker->Drawing(ScreenPoint(Vec2(0)));
        checker->Drawing(ScreenPoint(Vec2(1, 0)));
        checker->EndDraw();
        EXPECT_EQ(checker->Progress(), covered ? 1 : 0) << scale << ", " << y;
    }
}

TEST_F(CheckerTest, OnlyCheckersThatCannotResetUseUpTheirZone) {
    // At a spacing of one unit this box holds four points, at x = 0.5, 1.5, 2.5 and 3.5, worth
    // 0.25 each.
    AddFile("zones/Row.yaml", "{gridSize: 100, box: [0, -0.5, 4, 1]}");
    const auto first = AddChecker("checkData: Row");
    const auto second = AddChecker("checkData: Row");
    const auto apart = AddChecker("checkData: Row, canResetData: true");
    apart->ClickDraw(ScreenPoint(Vec2(1.5f, 0)));
    apart->ClickDraw(ScreenPoint(Vec2(2.5f, 0)));
    first->ClickDraw(ScreenPoint(Vec2(0.5f, 0)));
    // The second checker was not touched: it sees the point that the first used up in their common
    // zone. Had the two points of the third counted here, this would be 0.75.
    EXPECT_EQ(second->Progress(), 0.25f);
    EXPECT_EQ(apart->Progress(), 0.5f);
    // The last argument makes the click uncover the point again, and the second checker sees that
    // too.
    first->ClickDraw(ScreenPoint(Vec2(0.5f, 0)), nullptr, true);
    EXPECT_EQ(second->Progress(), 0);
    // A cell's key is its centre, x and y joined by a plus, and its value is the cell around that
    // centre.
    EXPECT_EQ(first->GetGridsDic()->at("0.5+0"), (Rect{0, -0.5f, 1, 1}));
}

TEST_F(CheckerTest, WithoutDataOrAPenAStrokeIsLogged) {
    // One checker has no data, the other has data but no pen.
    for (const auto& checker : {AddChecker(""), AddChecker("checkData: {gridSize: 10, texture: red}", "null")}) {
        for (const float x : {0.0f, 1.0f}) checker->Drawing(ScreenPoint(Vec2(x, 0)));
        EXPECT_EQ(TakeErrors().size(), 2u);
        EXPECT_EQ(checker->Progress(), 0);
    }
}

TEST_F(CheckerTest, PointsAreLaidOverShapesAndOpaquePixels) {
    Bitmap corner(200, 200);
    corner.Paste(100, 100, Bitmap(100, 100, kRed));
    AddPicture("corner", corner);
    const auto points = [&](const std::string& area) {
        return AddChecker("checkData: {gridSize: 50, " + area + "}")->checkData->checkPoints;
    };
    EXPECT_EQ(points("box: [-1, -1, 2, 2]").size(), 16u);
    // Of the sixteen points in the box the four at the corners, such as (0.75, 0.75), are 1.06
    // from the middle and so outside the radius of 1.
    EXPECT_EQ(points("ellipse: [-1, -1, 2, 2]").size(), 12u);
    // Under the sloping side lie x = 0.25, 0.75 and 1.25 at height 0.25, and x = 0.25 at height
    // 0.75.
    EXPECT_EQ(points("polygon: [[0, 0], [2, 0], [0, 1]]").size(), 4u);
    EXPECT_THAT(points("sprite: corner"),
                ElementsAre(Vec2(0.25f, 0.25f), Vec2(0.75f, 0.25f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.75f)));
    // No spacing, no area, and a picture that does not exist.
    for (const char* wrong : {"{gridSize: 0, box: [0, 0, 1, 1]}", "{gridSize: 9}", "{gridSize: 9, sprite: none}"}) {
        EXPECT_THROW(ScribbleCheckData::FromArea(Data::Parse(wrong, "zone")), ContentError) << wrong;
    }
}

class CaptureTest : public PaintFixture {
protected:
    CaptureTest() {
        // Cover lies in front of the flag but is not on the capture list, so red in a capture
        // would mean that more than the targets was taken. Each and First stand off to the side
        // and receive the results.
        Start(R"(
- name: Flag
  layer: Items
  components: {SpriteRenderer: {sprite: flag}}
  children: [{name: Pole, layer: Items}]
- {name: Cover, components: {SpriteRenderer: {sprite: red, sortingOrder: 1}}}
- {name: Corners, active: false, children: [{name: A, position: [-2, 1]}, {name: B, position: [0, -1]}]}
- {name: Each, position: [9, 0], components: {SpriteRenderer: {}}}
- {name: First, position: [9, 0], components: {SpriteRenderer: {}}}
- name: Photo
  position: [0, 0, -10]
  components:
    Camera: {enabled: false, clears: false, cullingMask: [ScreenShot]}
    ScreenCaptureRect:
      {renderCamera: ., captureList: [Flag, Pole], m_camereZone: Corners, outPutSprite: Each, outPutSprites: [First]})");
        capture = Get<ScreenCaptureRect>("Photo");
    }

    Ref<ScreenCaptureRect> capture;
};

TEST_F(CaptureTest, TakesOnlyItsTargetsAndGivesThemTheirLayersBack) {
    const auto centred = capture->Capture();
    // While Corners is inactive the capture is a square of 50 pixels round the middle, which the
    // flag fills.
    EXPECT_EQ(centred->Size(), Vec2(50));
    EXPECT_THAT(centred->Pixels().GetPixel(25, 45), LooksLike(kGreen));
    EXPECT_THAT(centred->Pixels().GetPixel(25, 5), LooksLike(kBlue));
    EXPECT_EQ(Find("Pole")->layer, LayerByName("Items"));

    Find("Corners")->SetActive(true);
    const auto marked = capture->Capture();
    // The corners span (-2, -1) to (0, 1). Pixel 50 is x = -1.5, left of the flag and so
    // transparent; pixel 150 is x = -0.5, on the flag.
    EXPECT_EQ(marked->Size(), Vec2(200));
    EXPECT_EQ(marked->Pixels().GetPixel(50, 150).a, 0);
    EXPECT_THAT(marked->Pixels().GetPixel(150, 150), LooksLike(kGreen));
    EXPECT_EQ(Get<SpriteRenderer>("Each")->sprite->texture, marked);
    // The sprites in outPutSprites are filled once, so First keeps the earlier capture while Each
    // follows the latest.
    EXPECT_EQ(Get<SpriteRenderer>("First")->sprite->texture, centred);

    capture->ClearAllCaptureTarget();
    EXPECT_EQ(capture->Capture(), nullptr);
}

TEST_F(CaptureTest, IsCutToTheScreenAndCanBeSavedAsJpeg) {
    // The size is in world units: 50 by 1 would be 5000 by 100 pixels, and the width is cut to the
    // screen's 768.
    capture->captureSize = {50, 1};
    const auto saved = Bitmap::Decode(capture->Capture()->Pixels().EncodeJpeg(90));
    EXPECT_EQ(saved->Width(), 768);
    EXPECT_THAT(saved->GetPixel(384, 80), LooksLike(kGreen));

    // Moves the area wholly off the screen, which gives null and a logged error.
    capture->captureOffset = {0, 2000};
    EXPECT_EQ(capture->Capture(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing to capture")));
}

TEST_F(CaptureTest, ComparesWithTheFirstCaptureThatShowedAnything) {
    // Until a capture shows something the answer is 1. The flag at 0 fills the square and becomes
    // the measure; at x = 1 it spans 0 to 2 and covers half of the square, and at 5 none of it.
    for (const auto& [x, share] : {std::pair(5.0f, 1.0f), {5, 1}, {0, 1}, {1, 0.5f}, {5, 0}}) {
        Find("Flag")->SetPosition(Vec2(x, 0));
        EXPECT_EQ(capture->CaculateTransparentPercent("flag"), share);
    }
}

}  // namespace
}  // namespace pavolia
