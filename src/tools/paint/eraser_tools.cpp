/*
 * While a tool is dragged, the screen position of its trigger is handed to each ready painter.
 * RubbingTool turns the drag callbacks into three steps, BeginRubbing, Rub and EndRubbing, and a
 * subclass overrides the steps, not the callbacks. ScribbleCleanTool uses them to switch its
 * painters to erasing, to pass the same points to its checker and to switch the painters back.
 */
#include "tools/paint/eraser_tools.h"

#include "engine/scene/type.h"
#include "tools/drag/optional_parts.h"
#include "tools/paint/scribble_tool.h"

namespace pavolia {

PAVOLIA_COMPONENT(EarserTool);
PAVOLIA_COMPONENT(ScribbleCleanTool);

void RubbingTool::Describe(Type<RubbingTool>& type) {
    type.Base<BaseTool>().Field("painterCanvas", &RubbingTool::painterCanvas);
}

std::vector<Ref<RenderTexturePainter>> RubbingTool::ReadyPainters() const {
    // A fresh copy for each call, so a painter initialised later is picked up without being added
    // again.
    auto ready = painterCanvas;
    std::erase_if(ready, [](const auto& painter) { return !painter || !painter->isInited(); });
    return ready;
}

void RubbingTool::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolBegin(drag, event);
    SetPlaying(draggingParticle, true);
    // Comes before the event, so that listeners find the painters already set up.
    BeginRubbing();
    onToolStart.Raise();
}

void RubbingTool::OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragTool(drag, event);
    Rub(TriggerOnScreen(*drag));
}

void RubbingTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolEnd(drag, event);
    EndRubbing();
    onToolEnd.Raise();
}

void RubbingTool::OnDragToolTweenOver(Ref<UIDrag> drag) {
    BaseTool::OnDragToolTweenOver(drag);
    // The particles outlast the release and stop only when the way back is over.
    SetPlaying(draggingParticle, false);
}

void RubbingTool::Rub(Vec2 screenPos) {
    for (const auto& painter : ReadyPainters()) painter->Drawing(screenPos);
}

void RubbingTool::EndRubbing() {
    for (const auto& painter : ReadyPainters()) painter->EndDraw();
}

void EarserTool::Describe(Type<EarserTool>& type) {
    type.Base<RubbingTool>().Field("dragingParticle", &EarserTool::draggingParticle);
}

void ScribbleCleanTool::Describe(Type<ScribbleCleanTool>& type) {
    type.Base<RubbingTool>()
        .Field("draggingParticle", &ScribbleCleanTool::draggingParticle)
        .Field("penTex", &ScribbleCleanTool::penTex)
        .Field("penScale", &ScribbleCleanTool::penScale);
    DescribeCheck(type);
}

void ScribbleCleanTool::BeginRubbing() {
    for (const auto& painter : ReadyPainters()) {
        if (penTex) painter->penTex = penTex;
        // Pen and scale stay on the painters after the drag; EndRubbing undoes only the erasing.
        painter->brushScale = penScale;
        painter->SetErase(true);
    }
    ScribbleTool::DisableCurrentScribbleTool();
}

void ScribbleCleanTool::Rub(Vec2 screenPos) {
    RubbingTool::Rub(screenPos);
    CheckStroke(screenPos);
}

void ScribbleCleanTool::EndRubbing() {
    // Also reached without a drag, since OnDeactivate goes through OnDragToolEnd.
    RubbingTool::EndRubbing();
    for (const auto& painter : ReadyPainters()) painter->SetErase(false);
    EndCheckedStroke();
}

}  // namespace pavolia
