/*
 * Paints with a shared canvas painter, either under a tool that is dragged or under a finger once
 * the tool has been tapped. The drag handlers serve the first mode; OnClickTool and Tick serve the
 * second, where currentTool decides which tool listens to the finger. Both modes take over the
 * painter first, then send each position through Paint and finish with EndStroke. ResetStatus
 * fades the canvas out and disposes of it, so the next takeover builds a new one.
 */
#include "tools/paint/scribble_tool.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "tools/drag/tool_sounds.h"

namespace pavolia {
namespace {

constexpr float kHandFadeSeconds = 0.5f;
constexpr int kCanvasFadeFrames = 50;
/// A press paints once it has moved further than this.
constexpr float kStillPixels = 10;

}  // namespace

PAVOLIA_COMPONENT(ScribbleTool);

EnumNames<ScribbleTool::ScribbleMode> NamesOf(ScribbleTool::ScribbleMode) {
    using enum ScribbleTool::ScribbleMode;
    return {{"MouseMove", MouseMove}, {"DragPen", DragPen}};
}

void ScribbleTool::Describe(Type<ScribbleTool>& type) {
    type.Base<BaseTool>()
        .Field("scribbleMode", &ScribbleTool::scribbleMode)
        .Field("painterCanvas", &ScribbleTool::painterCanvas)
        .Field("hand", &ScribbleTool::hand)
        .Field("penTex", &ScribbleTool::penTex)
        .Field("penScale", &ScribbleTool::penScale)
        .Field("sourceTex", &ScribbleTool::sourceTex)
        .Field("sourceTexPath", &ScribbleTool::sourceTexPath);
    DescribeCheck(type);
}

void ScribbleTool::OnFirstFrame() {
    BaseTool::OnFirstFrame();
    // Noted before any stroke moves the hand, so that ShowHand can put it back.
    if (hand) m_cacheHandPos = hand->Object()->LocalPosition();
}

void ScribbleTool::TakeOverPainter() {
    currentTool = this;
    if (const auto picture = PictureOrPreloaded(sourceTex, sourceTexPath)) painterCanvas->SetSourceTexture(picture);
    if (penTex) painterCanvas->penTex = penTex;
    painterCanvas->brushScale = penScale;
    // Init leaves an existing canvas as it is, so a tool that takes over from another goes on with
    // the same painting.
    painterCanvas->Init();
    painterCanvas->SetErase(false);
}

void ScribbleTool::DisableCurrentScribbleTool() {
    // Null when no tool is chosen or the current one is of another kind, which is then left as it
    // is.
    const Ref<ScribbleTool> tool = currentTool.As<ScribbleTool>();
    if (!tool) return;
    if (tool->FollowsFinger()) tool->ResetAnim();
    tool->HideHand();
    currentTool = nullptr;
}

void ScribbleTool::ResetStatus() {
    if (!keepStatus) {
        // Two fades at once would both set the alpha of the same canvas.
        fadeOut_.Stop();
        fadeOut_ = StartRoutine(FadeOutPaintCanvas());
        m_SendComplete = false;
    }
    DisableCurrentScribbleTool();
}

Routine ScribbleTool::FadeOutPaintCanvas() {
    if (!painterCanvas->isInited()) co_return;
    for (int frame = 0; frame < kCanvasFadeFrames; ++frame) {
        // Runs 1, 0.98 and so on down to 0.02, one step a frame, so its length depends on the
        // frame rate: one second at 50 frames a second.
        painterCanvas->SetCanvasAlpha(1 - static_cast<float>(frame) / kCanvasFadeFrames);
        co_await EndOfFrame();
    }
    painterCanvas->Dispose();
}

void ScribbleTool::Paint(Vec2 screenPos) {
    painterCanvas->Drawing(screenPos);
    // The check gets the same position as the painter, so progress follows what is painted.
    CheckStroke(screenPos);
}

void ScribbleTool::EndStroke() {
    // Without this the next stroke would be joined to the end of this one by a line.
    painterCanvas->EndDraw();
    EndCheckedStroke();
    onToolEnd.Raise();
}

// As a pen that is dragged

void ScribbleTool::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolBegin(drag, event);
    if (!FollowsFinger()) TakeOverPainter();
}

void ScribbleTool::OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragTool(drag, event);
    if (!FollowsFinger()) Paint(TriggerOnScreen(*drag));
}

void ScribbleTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolEnd(drag, event);
    if (!FollowsFinger()) EndStroke();
}

// As a tool that is chosen by a tap

void ScribbleTool::OnClickTool() {
    BaseTool::OnClickTool();
    if (!FollowsFinger()) return;
    if (currentTool == this) return DisableCurrentScribbleTool();
    // Has to come before TakeOverPainter, which overwrites currentTool.
    if (currentTool.As<ScribbleTool>()) currentTool->ResetAnim();
    PlayRotateAnim();
    TakeOverPainter();
    ShowHand();
}

void ScribbleTool::ShowHand() {
    if (!hand) return;
    hand->Object()->SetActive(true);
    // OnFingerHeld paints only while the hand is the last child of its parent.
    hand->Object()->SetAsLastSibling();
    hand->Object()->SetLocalPosition(m_cacheHandPos);
    hand->color = kWhite.WithAlpha(0);
    // A fade still running from HideHand would end by deactivating the hand.
    tween::Kill(hand);
    tween::Fade(hand, 1, kHandFadeSeconds);
}

void ScribbleTool::HideHand() {
    if (!hand) return;
    tween::Kill(hand);
    tween::Fade(hand, 0, kHandFadeSeconds).OnComplete(hand, [object = hand->Object()] { object->SetActive(false); });
}

void ScribbleTool::Tick() {
    if (!FollowsFinger()) return;
    // Also when the tool is no longer the current one, or its sound would loop for ever.
    if (m_isMouseMoved && !Input::PointerHeld()) OnFingerUp();
    if (currentTool != this) return;
    // The frame of a press may run both handlers; the finger has not moved from the press position
    // yet, so nothing is painted.
    if (Input::PointerPressed()) OnFingerDown();
    if (Input::PointerHeld()) OnFingerHeld();
}

void ScribbleTool::OnFingerDown() {
    if (!m_isMouseMoved) m_mousePressPos = Input::PointerPosition();
    onToolStart.Raise();
    PlayToolEffect(startDragSound, startDragSoundPath);
}

void ScribbleTool::OnFingerHeld() {
    const Vec2 finger = Input::PointerPosition();
    if (!m_isMouseMoved) {
        // From a press at (100, 100), a finger at (106, 108) is exactly 10 pixels away and still
        // counts as resting. Once the stroke has begun, the distance no longer matters.
        if (glm::distance(finger, m_mousePressPos) <= kStillPixels) return;
        m_isMouseMoved = true;
        StartDraggingSound();
    }
    // Without a hand on a canvas there is nothing to move, and the finger itself is the pen.
    if (!hand || !Canvas::Of(*hand->Object())) return Paint(finger);

    const Ref<SceneObject> pen = hand->Object();
    if (pen != pen->Parent()->Children().back()) return;
    pen->SetAnchoredPosition(ScreenToLocal(*pen->Parent(), finger, *Camera::Main()));
    // Read after the move, so the paint appears at the hand's own position on the screen.
    Paint(Camera::Main()->WorldToScreen(pen->Position()));
}

void ScribbleTool::OnFingerUp() {
    // Cleared so that Tick ends each stroke once.
    m_isMouseMoved = false;
    PlayToolEffect(endDragSound, endDragSoundPath);
    StopSounds();
    EndStroke();
}

}  // namespace pavolia
