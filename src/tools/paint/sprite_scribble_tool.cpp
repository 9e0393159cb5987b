/*
 * Each drag position goes to the painters and to the checker beside each one, and the tool ends
 * once every checker has reached checkOverRate. OnDragAction paints, measures, and then either
 * raises onProgress or calls OnOver. OnEndDragAction closes the stroke on painters and checkers
 * alike and settles the hint.
 */
#include "tools/paint/sprite_scribble_tool.h"

#include "engine/scene/type.h"
#include "tools/drag/optional_parts.h"
#include "tools/paint/painting_tool_parts.h"

namespace pavolia {

PAVOLIA_COMPONENT(SpriteScribbleTool);

void SpriteScribbleTool::Describe(Type<SpriteScribbleTool>& type) {
    type.Base<FinishingSpriteTool>()
        .Field("usedSprite", &SpriteScribbleTool::usedSprite)
        .Field("painters", &SpriteScribbleTool::painters)
        .Field("checkOverRate", &SpriteScribbleTool::checkOverRate);
}

void SpriteScribbleTool::OnDragAction(Ref<SpriteDrag> dragged) {
    const Vec2 point = TriggerOnScreen(*dragged);
    bool done = true;
    float sum = 0;
    for (const auto& painter : painters) {
        const auto checker = painter->GetComponent<PaintCompleteChecker>();
        painter->Drawing(point);
        checker->Drawing(point);
        // A checker with nothing to cover counts as full, so it cannot hold up the job.
        const float progress = checker->HasNothingToCover() ? 1 : checker->Progress();
        done = done && progress >= checkOverRate;
        sum += progress;
    }
    // At a rate of 0.9, painters at 0.9 and 0.5 have a mean of 0.7 and report 0.8; the job goes
    // on, because the second is below the rate.
    done ? OnOver() : onProgress.Raise(1 - checkOverRate + sum / static_cast<float>(painters.size()));
}

void SpriteScribbleTool::OnEndDragAction(Ref<SpriteDrag> dragged) {
    // The hint stays up between strokes, until the job is done.
    const bool hinting = draggingTips && draggingTips->IsActive();
    // The hint's state is read before this call, so nothing the base handler does to the hint can
    // change the answer.
    FinishingSpriteTool::OnEndDragAction(dragged);
    SetShown(draggingTips, hinting && !m_isOver && IsRunning());
    for (const auto& painter : painters) {
        if (!painter) continue;
        painter->EndDraw();
        if (const auto checker = painter->GetComponent<PaintCompleteChecker>()) checker->EndDraw();
    }
}

void SpriteScribbleTool::OnOver() {
    drag_->touchEnable = false;
    Finish();
    Object()->SetLocalScale(1.0f);
    SetShown(draggingTips, false);
    // Raised last, so listeners find the touch off, the scale at 1 and the hint hidden.
    onComplete.Raise();
}

}  // namespace pavolia
