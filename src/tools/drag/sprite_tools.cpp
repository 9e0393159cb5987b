/*
 * Components beside a SpriteDrag subscribe to its events and change looks, sounds and colliders
 * while the sprite is held. SpriteTool does the common part and finds the drag on the first frame,
 * so derived classes must call its OnFirstFrame before they use drag_. One derived tool reports
 * hovers over its targets, the other confines the sprite to a zone and reports movement. The spray
 * stands apart and just starts a particle system.
 */
#include "tools/drag/sprite_tools.h"

#include "core/audio_manager.h"
#include "engine/scene/type.h"
#include "tools/drag/optional_parts.h"

namespace pavolia {
namespace {

void StartSound(const std::string& path, bool loop) {
    // An empty path stands for no sound, here and in StopSound.
    if (!path.empty()) AudioManager::Instance()->PlayMusic(path, 1, loop);
}

void StopSound(const std::string& path) {
    if (!path.empty()) AudioManager::Instance()->StopMusicByPath(path);
}

}  // namespace

PAVOLIA_COMPONENT(SpriteCollisionTriggerTool);
PAVOLIA_COMPONENT(SpriteDragTool);
PAVOLIA_COMPONENT(SprayTool);

void SpriteTool::Describe(Type<SpriteTool>& type) {
    type.Field("usedSprite", &SpriteTool::usedSprite)
        .Field("tips", &SpriteTool::tips)
        .Field("draggingTips", &SpriteTool::draggingTips)
        .Field("dragingParticle", &SpriteTool::dragingParticle)
        .Field("beginDragSoundPath", &SpriteTool::beginDragSoundPath)
        .Field("draggingSoundPath", &SpriteTool::draggingSoundPath)
        .Field("hoverSoundPath", &SpriteTool::hoverSoundPath)
        .Field("startDragSoundTipPath", &SpriteTool::startDragSoundTipPath);
}

void SpriteTool::OnFirstFrame() {
    drag_ = GetComponent<SpriteDrag>();
    // The handlers are virtual, so an override in a derived class is reached through this one
    // subscription.
    drag_->OnBeginDragAction.Add(this, &SpriteTool::OnBeginDragAction);
    drag_->OnEndDragAction.Add(this, &SpriteTool::OnEndDragAction);
    RememberSprite();
}

void SpriteTool::RememberSprite() {
    // While the tool is in use the renderer may show usedSprite, which must not be taken for the
    // resting one.
    if (inUse_) return;
    renderer_ = drag_->Target()->GetComponent<SpriteRenderer>();
    if (renderer_) restingSprite_ = renderer_->sprite;
}

void SpriteTool::ShowUsedSprite(bool used) {
    // Without a usedSprite the resting sprite is shown during the drag as well.
    if (renderer_) renderer_->sprite = used && usedSprite ? usedSprite : restingSprite_;
}

void SpriteTool::OnBeginDragAction(Ref<SpriteDrag>) {
    inUse_ = true;
    ShowUsedSprite(true);
    SetPlaying(dragingParticle, true);
    SetShown(draggingTips, true);
    SetShown(tips, false);
    if (!beginDragSoundPath.empty()) PlayEffect(beginDragSoundPath);
    // The dragging sound loops until the drag ends, while the spoken-for tip path plays once.
    StartSound(draggingSoundPath, true);
    StartSound(startDragSoundTipPath, false);
}

void SpriteTool::OnEndDragAction(Ref<SpriteDrag>) {
    // Deactivation calls this too, possibly with no drag running or after it has ended, so the
    // work is done once per drag.
    if (!std::exchange(inUse_, false)) return;
    ShowUsedSprite(false);
    SetPlaying(dragingParticle, false);
    SetShown(draggingTips, false);
    StopSound(hoverSoundPath);
    StopSound(draggingSoundPath);
}

void SpriteCollisionTriggerTool::Describe(Type<SpriteCollisionTriggerTool>& type) {
    type.Base<SpriteTool>()
        .Field("cols", &SpriteCollisionTriggerTool::cols)
        .Field("sendHoverOnce", &SpriteCollisionTriggerTool::sendHoverOnce)
        .Field("shadow", &SpriteCollisionTriggerTool::shadow)
        .Field("onHover", &SpriteCollisionTriggerTool::onHover)
        .Field("onBeginDrag", &SpriteCollisionTriggerTool::onBeginDrag)
        .Field("onEndDrag", &SpriteCollisionTriggerTool::onEndDrag)
        .Method("OnToolHover", &SpriteCollisionTriggerTool::OnToolHover)
        .Method("OnToolHoverOut", &SpriteCollisionTriggerTool::OnToolHoverOut);
}

void SpriteCollisionTriggerTool::OnFirstFrame() {
    SpriteTool::OnFirstFrame();
    // The targets stay off until the sprite is picked up, and so are not hit while it rests.
    SetAllEnabled(cols, false);
    drag_->sendHoverEvent = true;
    // These names must match the methods registered in Describe, since the drag sends its messages
    // by name.
    drag_->onHoverMethodName = "OnToolHover";
    drag_->onHoverOutMethodName = "OnToolHoverOut";
    drag_->OnTweenBackAction.Add(this, &SpriteCollisionTriggerTool::OnTweenBackAction);
}

void SpriteCollisionTriggerTool::OnDeactivate() {
    // The base calls the virtual OnEndDragAction, so the override below runs, switches the targets
    // off and raises onEndDrag.
    SpriteTool::OnDeactivate();
    hoverReported_ = false;
}

void SpriteCollisionTriggerTool::OnBeginDragAction(Ref<SpriteDrag> dragged) {
    SpriteTool::OnBeginDragAction(dragged);
    // The drag announces its beginning before its first hover query, so that query already finds
    // the targets enabled.
    SetAllEnabled(cols, true);
    SetShown(shadow, false);
    onBeginDrag.Raise();
}

void SpriteCollisionTriggerTool::OnToolHover(const Physics2D::Hits& hits) {
    if ((sendHoverOnce && hoverReported_) || hits.empty() || !hits.front()) return;
    // Objects are compared, not colliders: a second collider on a target's object counts as well.
    // A target lying below another hit does not.
    const Ref<SceneObject> top = hits.front()->Object();
    if (std::ranges::none_of(cols, [&](const auto& target) { return target && target->Object() == top; })) return;
    // Without sendHoverOnce this point is reached on each hover message over a target, so the
    // looping sound is requested and onHover raised again each time.
    if (!sendHoverOnce) {
        StartSound(hoverSoundPath, true);
    } else if (!hoverSoundPath.empty()) {
        PlayEffect(hoverSoundPath);
    }
    // Stored before the event, so that its handlers can read hoverCollider2D.
    hovered_ = hits.front();
    hoverReported_ = true;
    onHover.Raise();
}

void SpriteCollisionTriggerTool::OnToolHoverOut() {
    // hoverReported_ is left alone, so with sendHoverOnce leaving a target and returning to it
    // gives no second report.
    StopSound(hoverSoundPath);
    hovered_ = nullptr;
}

void SpriteCollisionTriggerTool::OnEndDragAction(Ref<SpriteDrag> dragged) {
    SpriteTool::OnEndDragAction(dragged);
    SetAllEnabled(cols, false);
    // Listeners of onEndDrag find the hover already closed.
    if (hovered_) OnToolHoverOut();
    onEndDrag.Raise();
}

void SpriteCollisionTriggerTool::OnTweenBackAction(Ref<SpriteDrag>) {
    SetShown(draggingTips, false);
    // The shadow hidden at the start of the drag comes back here, after a tweened way back.
    SetShown(shadow, true);
    hoverReported_ = false;
}

void SpriteDragTool::Describe(Type<SpriteDragTool>& type) {
    type.Base<SpriteTool>()
        .Field("dragZone", &SpriteDragTool::dragZone)
        .Field("moveDistance", &SpriteDragTool::moveDistance)
        .Field("onDragMove", &SpriteDragTool::onDragMove);
}

void SpriteDragTool::OnFirstFrame() {
    SpriteTool::OnFirstFrame();
    drag_->OnDragAction.Add(this, &SpriteDragTool::OnDragAction);
}

void SpriteDragTool::OnBeginDragAction(Ref<SpriteDrag> dragged) {
    // Must come before the base call, which sets inUse_ and would make this do nothing. It picks
    // up a sprite that was changed since the last drag.
    RememberSprite();
    SpriteTool::OnBeginDragAction(dragged);
    lastPosition_ = dragged->Target()->Position();
}

void SpriteDragTool::OnDragAction(Ref<SpriteDrag> dragged) {
    Vec2 position = dragged->Target()->Position();
    if (dragZone) {
        const Rect zone = dragZone->Bounds();
        // The drag has already moved the target when this event comes, so the position is
        // corrected afterwards. In a zone from x = -2 to 2, a target led to 3 is put back at 2.
        position = glm::clamp(position, zone.Min(), zone.Max());
        dragged->Target()->SetPosition(position);
    }
    // The last position is replaced on each drag event, so short steps do not add up: at 0.02, a
    // step of 0.03 reports and several of 0.01 do not. Pressed against the zone's edge, the
    // position stays the same and nothing is raised.
    if (glm::distance(std::exchange(lastPosition_, position), position) > moveDistance) onDragMove.Raise();
}

void SprayTool::Describe(Type<SprayTool>& type) {
    type.Field("particle", &SprayTool::particle).Method("Play", &SprayTool::Play);
}

void SprayTool::Play() {
    // SetPlaying accepts a tool without particles.
    SetPlaying(particle, true);
}

}  // namespace pavolia
