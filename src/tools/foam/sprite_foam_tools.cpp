/*
 * Lathers a zone with a soap sprite and rinses it with a shower sprite. The soap owns the foam: it
 * lays blobs until the coverage reaches its rate and then finishes, while the shower removes them
 * through its `foamTool` and finishes when none are left. Both directions report through the
 * soap's `onProgress`, each with its own formula. `Init` makes the soap ready for another round.
 */
#include "tools/foam/sprite_foam_tools.h"

#include "engine/scene/type.h"
#include "tools/drag/optional_parts.h"

namespace pavolia {

PAVOLIA_COMPONENT(SpriteFoamTool);
PAVOLIA_COMPONENT(SpriteFoamCleanTool);

void SpriteFoamTool::Describe(Type<SpriteFoamTool>& type) {
    DescribeZone(type);
    type.Base<FinishingSpriteTool>()
        .Field("used", &SpriteFoamTool::usedSprite)
        .Field("startDragSoundTipPath", &SpriteFoamTool::startDragSoundTipPath);
}

SpriteFoamTool::SpriteFoamTool() {
    addFoamCompleteRate = 0.9f;
}

void SpriteFoamTool::OnFirstFrame() {
    FinishingSpriteTool::OnFirstFrame();
    // Without this test, an empty field would replace a zone that `Init` was given before the
    // first frame.
    if (checkData) Init(checkData);
}

void SpriteFoamTool::Init(Shared<ScribbleCheckData> data) {
    UseZone(std::move(data));
    m_isOver = false;
    if (drag_) drag_->SetCanDrag(true);
}

void SpriteFoamTool::OnDragAction(Ref<SpriteDrag> dragged) {
    if (!m_isOver) AddFoam(dragged->Trigger()->Position());
}

void SpriteFoamTool::AddFoam(Vec3 worldPos) {
    if (!foamAddContainer) return;
    if (!m_isOver) {
        FoamZone::AddFoam(worldPos);
        // The blob that finishes the soap ends the reports too. A call that comes when it is
        // already over lays nothing but still reports.
        if (m_isOver) return;
    }
    // At a rate of 0.9, no foam reads as 0.1, coverage of 0.45 as 0.55 and coverage of 0.9 as 1.
    onProgress.Raise(Coverage() + 1 - addFoamCompleteRate);
}

bool SpriteFoamTool::OnFoamLaid() {
    if (Coverage() < addFoamCompleteRate) return true;
    Object()->SetLocalScale(1.0f);
    Finish();
    return false;
}

void SpriteFoamTool::RemoveFoam(Vec3 worldPos, float radius) {
    FoamZone::RemoveFoam(worldPos, radius);
    // Rinsing from coverage of 0.9 down to 0 takes this from 0.1 to 1.
    onProgress.Raise(1 - Coverage());
}

void SpriteFoamCleanTool::Describe(Type<SpriteFoamCleanTool>& type) {
    type.Base<FinishingSpriteTool>()
        .Field("used", &SpriteFoamCleanTool::usedSprite)
        .Field("dragParticle", &SpriteFoamCleanTool::dragingParticle)
        .Field("startDragSoundTipPath", &SpriteFoamCleanTool::startDragSoundTipPath)
        .Field("foamTool", &SpriteFoamCleanTool::foamTool)
        .Field("triggerRadius", &SpriteFoamCleanTool::triggerRadius)
        .Field("maxY", &SpriteFoamCleanTool::maxY);
}

void SpriteFoamCleanTool::OnDragAction(Ref<SpriteDrag> dragged) {
    const Vec2 place = dragged->Target()->LocalPosition();
    // Held down before the trigger is read, so that foam is taken where the sprite ends up and not
    // where the finger pulled it.
    dragged->Target()->SetLocalPosition(Vec2(place.x, std::min(place.y, maxY)));
    foamTool->RemoveFoam(dragged->Trigger()->Position(), triggerRadius);
    // This also holds when no foam was ever laid: the first move then ends the tool.
    if (foamTool->IsCleanOver()) Over();
}

void SpriteFoamCleanTool::Over() {
    if (const auto collider = GetComponent<Collider2D>()) collider->Destroy();
    SetShown(tips, false);
    Finish();
}

void SpriteFoamCleanTool::OnEndDragAction(Ref<SpriteDrag> dragged) {
    FinishingSpriteTool::OnEndDragAction(dragged);
    // It keeps its working look on the way back.
    if (dragged && dragged->isBacking()) ShowUsedSprite(true);
}

void SpriteFoamCleanTool::OnTweenBackAction(Ref<SpriteDrag> dragged) {
    ShowUsedSprite(false);
    FinishingSpriteTool::OnTweenBackAction(dragged);
}

}  // namespace pavolia
