#include "tools/paint/finishing_sprite_tool.h"

#include "engine/scene/type.h"

namespace pavolia {

// In scene files these tools have names of their own for the parts of a `SpriteTool`.
void FinishingSpriteTool::Describe(Type<FinishingSpriteTool>& type) {
    type.Field("tip", &FinishingSpriteTool::tips)
        .Field("draggingTip", &FinishingSpriteTool::draggingTips)
        .Field("startDragSoundPath", &FinishingSpriteTool::beginDragSoundPath)
        .Field("dragingToolSoundPath", &FinishingSpriteTool::draggingSoundPath);
}

void FinishingSpriteTool::OnFirstFrame() {
    SpriteTool::OnFirstFrame();
    drag_->OnDragAction.Add(this, &FinishingSpriteTool::OnDragAction);
    drag_->OnTweenBackAction.Add(this, &FinishingSpriteTool::OnTweenBackAction);
}

void FinishingSpriteTool::Finish() {
    m_isOver = true;
    drag_->SetCanDrag(false);
    drag_->EndDragAndBackPosition();
    if (!drag_->releaseAutoBack) drag_->BackPosition();
    // A tweened way back disables the drag and reports its own end; the others are over already, and report nothing.
    if (drag_->IsEnabled()) OnTweenBackAction(drag_);
}

void FinishingSpriteTool::OnTweenBackAction(Ref<SpriteDrag>) {
    if (m_isOver) onComplete.Raise();
}

}  // namespace pavolia
