/*
 * Wipes foam off a set of soaps while a brush or shower is dragged over them. Starting a drag puts
 * the soap in use to rest; each move then counts the blobs before and after wiping, and the two
 * counts drive both progress and completion. The shower particle plays on after the release, until
 * the way back is over.
 */
#include "tools/foam/foam_clean_tool.h"

#include "core/messenger.h"
#include "engine/scene/type.h"
#include "tools/drag/optional_parts.h"

namespace pavolia {

PAVOLIA_COMPONENT(FoamCleanTool);
PAVOLIA_COMPONENT(FoamCleanGroupTool);

void FoamCleanToolBase::Describe(Type<FoamCleanToolBase>& type) {
    type.Base<BaseTool>()
        .Field("showerParticle", &FoamCleanToolBase::showerParticle)
        .Field("foamTools", &FoamCleanToolBase::foamTools)
        .Field("onCleanComplete", &FoamCleanToolBase::onCleanComplete);
}

int FoamCleanToolBase::FoamLeft() const {
    int count = 0;
    for (const auto& tool : foamTools) count += tool->foamCount();
    return count;
}

void FoamCleanToolBase::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolBegin(drag, event);
    SetPlaying(showerParticle, true);
    FoamTool::DisableCurrentFoamTool();
    onToolStart.Raise();
}

void FoamCleanToolBase::OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragTool(drag, event);
    const int before = FoamLeft();
    for (const auto& tool : foamTools) tool->RemoveFoam(drag->Trigger()->Position(), drag->triggerRadius);
    const int after = FoamLeft();
    ReportProgress(before, after);
    // Going from 3 blobs to 0 raises this; the next move finds 0 and 0 and stays quiet.
    if (before > 0 && after == 0) onCleanComplete.Raise();
}

void FoamCleanToolBase::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolEnd(drag, event);
    onToolEnd.Raise();
}

void FoamCleanToolBase::OnDragToolTweenOver(Ref<UIDrag> drag) {
    BaseTool::OnDragToolTweenOver(drag);
    SetPlaying(showerParticle, false);
}

void FoamCleanTool::OnFirstFrame() {
    BaseTool::OnFirstFrame();
    _totalFoamCount = FoamLeft();
}

void FoamCleanTool::ReportProgress(int before, int after) {
    // Foam may have been laid since the first frame.
    _totalFoamCount = std::max(_totalFoamCount, before);
    // With a total of 10, and 40 blobs before a move and 30 after it, the total rises to 40 and
    // the progress is 0.25. The floor of 1 avoids dividing by zero when there was no foam.
    const float progress =
        static_cast<float>(_totalFoamCount - after) / static_cast<float>(std::max(_totalFoamCount, 1));
    LogInfo("percent: {}", progress);
    Messenger::DispatchEvent(EVENT_SET_PROGRESS, Object()->name, progress);
}

}  // namespace pavolia
