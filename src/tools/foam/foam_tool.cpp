/*
 * Lays foam at the trigger as a soap is dragged, and announces when enough of the zone is covered.
 * The zone asks `OnFoamLaid` after each blob; `FoamTool` sends its progress there before the base
 * judges completion.
 */
#include "tools/foam/foam_tool.h"

#include "core/messenger.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(FoamTool);
PAVOLIA_COMPONENT(FoamGroupTool);

void FoamToolBase::Describe(Type<FoamToolBase>& type) {
    DescribeZone(type);
    type.Base<BaseTool>()
        .Field("addFoamSound", &FoamZone::addFoamSound)
        .Field("removeFoamSound", &FoamZone::removeFoamSound)
        .Field("onAddComplete", &FoamToolBase::onAddComplete)
        .Method("ClearFoamData", &FoamToolBase::ClearFoamData);
}

void FoamToolBase::OnFirstFrame() {
    BaseTool::OnFirstFrame();
    UseZone(checkData);
}

void FoamToolBase::OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragTool(drag, event);
    AddFoam(drag->Trigger()->Position());
}

bool FoamToolBase::OnFoamLaid() {
    if (m_isComplete || Coverage() < addFoamCompleteRate) return true;
    // At a rate of 0.95, 19 blobs on 20 points get here. Set before the event, the flag keeps a
    // listener that lays more foam from raising it again.
    m_isComplete = true;
    onAddComplete.Raise();
    return false;
}

void FoamToolBase::ResetStatus() {
    ResetAnim();
    StopSounds();
    ShowUsedSprite(false);
    if (keepStatus) return;
    ClearFoamData();
    if (currentTool.As<FoamTool>()) currentTool = nullptr;
}

void FoamToolBase::ClearFoamData() {
    // The count drops to 0 at once, while the blobs are still shrinking.
    ForgetFoam();
    if (!foamAddContainer) return;
    for (const auto& child : foamAddContainer->Children()) RemoveFoarmAnim(child);
}

void FoamTool::DisableCurrentFoamTool() {
    // Another kind of current tool, a `FoamGroupTool` included, is left as it is.
    const Ref<FoamTool> tool = currentTool.As<FoamTool>();
    if (!tool) return;
    tool->ResetAnim();
    tool->ShowUsedSprite(false);
    currentTool = nullptr;
}

bool FoamTool::OnFoamLaid() {
    // Coverage of 0.475 at a rate of 0.95 reads as 0.5, and full coverage as slightly more than 1.
    Messenger::DispatchEvent(EVENT_SET_PROGRESS, Object()->name,
                             addFoamCompleteRate > 0 ? Coverage() / addFoamCompleteRate : 1.0f);
    return FoamToolBase::OnFoamLaid();
}

}  // namespace pavolia
