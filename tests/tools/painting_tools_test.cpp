#include "paint_fixture.h"
#include "tools/paint/eraser_tools.h"
#include "tools/paint/scribble_tool.h"
#include "tools/paint/sprite_scribble_tool.h"

namespace pavolia {
namespace {

constexpr char kDrag[] = "UIDrag: {releaseAutoBack: true, backEffect: TweenPosition}, ";

class PaintingToolTest : public PaintFixture {
protected:
    /// A painter whose check points lie in a row across its upper half.
    static std::string Sheet(const std::string& fields) {
        return "- {name: Sheet, components: {RenderTexturePainter: {penTex: Paint/pen_round, " + fields +
               "}, PaintCompleteChecker: {canResetData: true, checkData: {gridSize: 10, box: [-0.8, 0.45, 1.6, "
               "0.1]}}}}";
    }

    /// Drags what lies at the tools' home to the left end of the row, and along it up to `x`.
    void DragAlongRow(float x) {
        Press(ScreenPoint(kToolHome));
        Step();
        Sweep({{-1.5f, -2}, {-1.5f, 0.5f}, {x, 0.5f}});
    }

    void Count(Event<>& event, int& count) {
        event.Add(Find("Sheet"), [&count] { ++count; });
    }

    int starts = 0, ends = 0, completions = 0;
};

TEST_F(PaintingToolTest, ADraggedPenRevealsCompletesOnceAndFadesOnReset) {
    AddBarTool("Pen", kDrag + std::string("ScribbleTool: {scribbleMode: DragPen, painterCanvas: /Sheet, "
                                          "sourceTex: flag, check: /Sheet}"));
    Start(Sheet(""));
    const auto pen = Get<ScribbleTool>("Pen");
    Count(pen->onToolEnd, ends);
    Count(pen->OnCheckComplete, completions);

    DragAlongRow(0);
    EXPECT_EQ(completions, 0);
    Sweep({{1.5f, 0.5f}});
    Release();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlack));

    pen->ResetStatus();
    Step(20);
    pen->ResetStatus();
    Step(25);
    EXPECT_NEAR(Seen({0, 0.5f}).g, 0.5f, 0.03f);
    Step(26);
    EXPECT_FALSE(pen->painterCanvas->isInited());
}

TEST_F(PaintingToolTest, ATappedPenPaintsWithTheFingerUntilTheCleanerTakesOver) {
    AddBarTool("Pen", "ScribbleTool: {painterCanvas: /Sheet, sourceTex: flag, hand: Hand}", 200);
    AddBarTool("Hand", "CanvasGroup: {blocksRaycasts: false, alpha: 0}", -200);
    AddBarTool("Cleaner", kDrag + std::string("ScribbleCleanTool: {painterCanvas: [/Sheet, null], check: /Sheet}"));
    Start(Sheet(""));
    const auto pen = Get<ScribbleTool>("Pen");
    Count(pen->onToolEnd, ends);
    Tap("Pen");

    Drag(ScreenPoint(Vec2(0, -0.5f)), ScreenPoint(Vec2(0.09f, -0.5f)));
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlack));
    EXPECT_EQ(ends, 0);
    Drag(ScreenPoint(Vec2(0, -0.9f)), ScreenPoint(Vec2(0, 0.9f)));
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    EXPECT_LT(glm::distance(ScreenPoint("Hand"), ScreenPoint(Vec2(0, 0.9f))), 1);

    const auto cleaner = Get<ScribbleCleanTool>("Cleaner");
    Count(cleaner->onToolStart, starts);
    Count(cleaner->OnCheckComplete, completions);
    DragAlongRow(1.5f);
    Release();
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kBlack));
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlue));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(BaseTool::currentTool);
    EXPECT_FALSE(Find("Hand")->IsActive());
    EXPECT_FALSE(pen->painterCanvas->isErase());
}

TEST_F(PaintingToolTest, TheEraserDrawsInWhateverModeItsPainterIsIn) {
    AddBarTool("Eraser", kDrag + std::string("EarserTool: {painterCanvas: [/Sheet]}"));
    Start(Sheet("sourceTexture: red, isAutoInit: true"));
    for (const bool erase : {false, true}) {
        Get<RenderTexturePainter>("Sheet")->SetErase(erase);
        DragAlongRow(0.5f);
        Release();
        RunFor(1);
        EXPECT_THAT(Seen({0, 0.5f}), LooksLike(erase ? kBlack : kRed));
    }
}

TEST_F(PaintingToolTest, MakeUpStaysWhereItsPreviewShowedItAndReplacesWhatWasThere) {
    for (const auto& [name, x] : {std::pair("flag", 0), {"red", 200}}) {
        AddBarTool(name,
                   kDrag + fmt::format("MakeupTool: {{painterCanvas: /Sheet, sourceTex: {}, "
                                       "penTex: Paint/pen_round}}",
                                       name),
                   x);
    }
    Start(Sheet("paintType: None"));
    DragAlongRow(0.8f);
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    Release();
    EXPECT_FALSE(SceneObject::Find("temp paint canvas"));
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlack));

    Press(ScreenPoint("red"));
    Sweep({{0.5f, -2}, {0.5f, 1.5f}});
    Release();
    EXPECT_THAT(Seen({0.5f, 0.5f}), LooksLike(kRed));
    EXPECT_THAT(Seen({-0.5f, 0.5f}), LooksLike(kGreen));
}

TEST_F(PaintingToolTest, MakeUpPaintsItsSecondCanvasInStepWithItsOwnPicture) {
    AddBarTool("Brush", kDrag + std::string("MakeupTool: {penTex: Paint/pen_round, painterCanvas: /Sheet, "
                                            "sourceTex: flag, painterCanvas2: /Cheek, sourceTex2: red}"));
    Start(Sheet("paintType: None") + "\n- {name: Cheek, position: [2.2, 0], components: {RenderTexturePainter: {}}}");
    const auto expectPainted = [] {
        EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
        EXPECT_THAT(Seen({2.2f, 0.5f}), LooksLike(kRed));
        EXPECT_THAT(Seen({2.2f, -0.5f}), LooksLike(kBlack));
    };
    DragAlongRow(3);
    expectPainted();
    Release();
    EXPECT_FALSE(SceneObject::Find("temp paint canvas"));
    expectPainted();
}

TEST_F(PaintingToolTest, AFinishedSpriteGoesBackAndCannotBeDraggedAgain) {
    Start(Sheet("sourceTexture: flag, isAutoInit: true") + R"(
- name: Crayon
  position: [0, -3]
  components:
    CircleCollider2D: {}
    SpriteDrag: {releaseAutoBack: true, backEffect: TweenPosition}
    SpriteScribbleTool: {painters: [Sheet]})");
    const auto crayon = Get<SpriteScribbleTool>("Crayon");
    float progress = 0;
    crayon->onProgress.Add(crayon, [&](float now) { progress = now; });
    Count(crayon->onComplete, completions);

    DragAlongRow(-0.24f);
    EXPECT_NEAR(progress, 0.1f + 0.5f, 0.01f);
    Sweep({{1.5f, 0.5f}});
    RunFor(1);
    Release();
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    DragAlongRow(0);
    EXPECT_EQ(Vec2(crayon->Object()->Position()), kToolHome);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace pavolia
