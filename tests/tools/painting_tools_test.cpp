#include "core/audio_manager.h"
#include "paint_fixture.h"
#include "tools/paint/eraser_tools.h"
#include "tools/paint/makeup_tool.h"
#include "tools/paint/scribble_tool.h"
#include "tools/paint/sprite_scribble_tool.h"

namespace pavolia {
namespace {

using testing::ElementsAre;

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
        event.Add(ears, [&count] { ++count; });
    }

    int starts = 0, ends = 0, cleanerEnds = 0, completions = 0;
};

TEST_F(PaintingToolTest, ADraggedPenRevealsCompletesOncePerResetAndFadesOnReset) {
    AddBarTool("Pen", kDrag + std::string("ScribbleTool: {scribbleMode: DragPen, painterCanvas: /Sheet, "
                                          "sourceTex: flag, check: /Sheet, penScale: 0.5, completeRate: 0.5}"));
    Start(Sheet(""));
    const auto pen = Get<ScribbleTool>("Pen");
    Count(pen->onToolEnd, ends);
    Count(pen->OnCheckComplete, completions);

    // Eight of the sixteen points: the rate itself is not yet enough.
    DragAlongRow(-0.24f);
    EXPECT_EQ(completions, 0);
    Sweep({{1.5f, 0.5f}});
    Release();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    // The 64-pixel pen at half size reaches 0.16 units either side of the row.
    EXPECT_THAT(Seen({0, 0.36f}), LooksLike(kGreen));
    EXPECT_THAT(Seen({0, 0.3f}), LooksLike(kBlack));
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlack));
    // The canvas takes the picture's size, two units, in place of its own 512 pixels.
    EXPECT_THAT(Seen({1.2f, 0.5f}), LooksLike(kBlack));

    pen->ResetStatus();
    Step(20);
    pen->ResetStatus();
    Step(25);
    EXPECT_NEAR(Seen({0, 0.5f}).g, 0.5f, 0.03f);
    Step(10);
    EXPECT_NEAR(Seen({0, 0.5f}).g, 0.3f, 0.03f);
    Step(16);
    EXPECT_FALSE(pen->painterCanvas->isInited());

    // The checker still holds its covered points, so the first stroke after the reset completes again.
    DragAlongRow(-1);
    Release();
    EXPECT_EQ(completions, 2);
}

TEST_F(PaintingToolTest, ATappedPenPaintsWithTheFingerUntilTheCleanerTakesOver) {
    AddBarTool("Pen",
               "ScribbleTool: {painterCanvas: /Sheet, sourceTex: flag, hand: Hand, startDragSoundPath: "
               "UI/button_common, dragingToolSoundPath: UI/swoosh, endDragSoundPath: UI/shiny}",
               200);
    AddBarTool("Hand", "CanvasGroup: {blocksRaycasts: false, alpha: 0}", -200);
    AddBarTool("Cleaner", kDrag + std::string("ScribbleCleanTool: {painterCanvas: [/Sheet, null], check: /Sheet, "
                                              "penScale: 0.5, draggingParticle: /Spray}"));
    Start(Sheet("") + "\n- {name: Spray, components: {ParticleSystem: {playOnActivate: false, loop: true}}}");
    const auto pen = Get<ScribbleTool>("Pen");
    Count(pen->onToolEnd, ends);
    Tap("Pen");
    heard.clear();

    // Nine pixels paint nothing; fifteen paint from the tenth on.
    Drag(ScreenPoint(Vec2(0, -0.5f)), ScreenPoint(Vec2(0.09f, -0.5f)));
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlack));
    EXPECT_EQ(ends, 0);
    EXPECT_THAT(heard, ElementsAre("UI/button_common"));
    Drag(ScreenPoint(Vec2(0.5f, -0.5f)), ScreenPoint(Vec2(0.65f, -0.5f)));
    EXPECT_THAT(Seen({0.65f, -0.5f}), LooksLike(kBlue));
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(heard, ElementsAre("UI/button_common", "UI/button_common", "UI/swoosh", "UI/shiny"));
    EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("UI/swoosh"));

    Drag(ScreenPoint(Vec2(0, -0.9f)), ScreenPoint(Vec2(0, 0.9f)));
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    EXPECT_LT(glm::distance(ScreenPoint("Hand"), ScreenPoint(Vec2(0, 0.9f))), 1);

    // Tapped again, the pen puts its hand away and paints no more, until it is tapped once more.
    Tap("Pen");
    Drag(ScreenPoint(Vec2(-0.6f, -0.9f)), ScreenPoint(Vec2(-0.6f, -0.1f)));
    RunFor(0.6f);
    EXPECT_THAT(Seen({-0.6f, -0.5f}), LooksLike(kBlack));
    EXPECT_FALSE(Find("Hand")->IsActive());
    Tap("Pen");

    const auto cleaner = Get<ScribbleCleanTool>("Cleaner");
    Count(cleaner->onToolStart, starts);
    Count(cleaner->onToolEnd, cleanerEnds);
    Count(cleaner->OnCheckComplete, completions);
    DragAlongRow(1.5f);
    EXPECT_TRUE(Get<ParticleSystem>("Spray")->IsEmitting());
    Release();
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kBlack));
    // Half the pen's size rubs 0.16 units either side of the row.
    EXPECT_THAT(Seen({0, 0.75f}), LooksLike(kGreen));
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlue));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(cleanerEnds, 2);
    EXPECT_EQ(completions, 1);
    RunFor(1);
    EXPECT_FALSE(Get<ParticleSystem>("Spray")->IsEmitting());
    EXPECT_FALSE(BaseTool::currentTool);
    EXPECT_FALSE(Find("Hand")->IsActive());
    EXPECT_FALSE(pen->painterCanvas->isErase());
}

TEST_F(PaintingToolTest, TheEraserDrawsInWhateverModeItsPainterIsIn) {
    // The spare painter is not initialised, and is passed over.
    AddBarTool("Eraser", kDrag + std::string("EarserTool: {painterCanvas: [/Sheet, /Spare]}"));
    Start(Sheet("sourceTexture: red, isAutoInit: true, useVectorGraphic: false") +
          "\n- {name: Spare, position: [3, 0], components: {RenderTexturePainter: {}}}");
    for (const bool erase : {false, true, false}) {
        Get<RenderTexturePainter>("Sheet")->SetErase(erase);
        DragAlongRow(0.5f);
        Release();
        RunFor(1);
        EXPECT_THAT(Seen({0, 0.5f}), LooksLike(erase ? kBlack : kRed));
    }
    // Each drag starts a stroke of its own: nothing joins where the last one ended to where the tool was picked up.
    EXPECT_THAT(Seen({0.36f, -0.5f}), LooksLike(kBlack));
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
    Count(Get<MakeupTool>("flag")->onToolStart, starts);
    Count(Get<MakeupTool>("flag")->onToolEnd, ends);
    DragAlongRow(0.8f);
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    Release();
    EXPECT_FALSE(SceneObject::Find("temp paint canvas"));
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    EXPECT_THAT(Seen({0, -0.5f}), LooksLike(kBlack));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);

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
    // The card's 32 points run on along the same row, twice as far as the sheet's 16.
    Start(Sheet("sourceTexture: flag, isAutoInit: true, useVectorGraphic: false") + R"(
- name: Card
  position: [0, 2]
  components:
    RenderTexturePainter: {penTex: Paint/pen_round, isAutoInit: true, canvasWidth: 100, canvasHeight: 100}
    PaintCompleteChecker: {canResetData: true, checkData: {gridSize: 10, box: [-0.8, -1.55, 3.2, 0.1]}}
- name: Crayon
  position: [0, -3]
  components:
    CircleCollider2D: {}
    SpriteDrag: {releaseAutoBack: true, backEffect: TweenPosition}
    SpriteScribbleTool: {painters: [Card, Sheet], checkOverRate: 1})");
    const auto crayon = Get<SpriteScribbleTool>("Crayon");
    float progress = 0;
    crayon->onProgress.Add(ears, [&](float now) { progress = now; });
    Count(crayon->onComplete, completions);

    DragAlongRow(-0.24f);
    EXPECT_NEAR(progress, (0.25f + 0.5f) / 2, 0.01f);
    Release();
    RunFor(1);
    // The sheet is done, the card is not.
    DragAlongRow(1.5f);
    EXPECT_EQ(completions, 0);
    Sweep({{3, 0.5f}});
    RunFor(1);
    Release();
    EXPECT_THAT(Seen({0, 0.5f}), LooksLike(kGreen));
    // The second stroke began where the crayon was picked up, not where the first one was let go.
    EXPECT_THAT(Seen({-0.17f, -0.5f}), LooksLike(kBlack));
    DragAlongRow(0);
    EXPECT_EQ(Vec2(crayon->Object()->Position()), kToolHome);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace pavolia
