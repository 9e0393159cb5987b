/*
 * Drives a tool that the player drags out of a bar, which may have pages. On the first frame it
 * records the picture's resting pose and subscribes to its `UIDrag`, whose callbacks then switch
 * looks, tips and sounds; the look of use lasts until the tool has travelled back. The pointer
 * handlers share each movement between the tool and the page view: `m_isDown` means that a drag is
 * being followed, `m_isDragTool` that the tool has it and the page must keep still. Animations
 * start from and return to the recorded pose, so they need the first frame to have run.
 */
#include "tools/drag/base_tool.h"

#include "core/audio_manager.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "tools/drag/optional_parts.h"
#include "tools/drag/tool_sounds.h"
#include "ui/widgets/page_view.h"

namespace pavolia {
namespace {

constexpr float kPoseSeconds = 0.5f;
constexpr float kTurnSeconds = 0.25f;
// One leg of the jump, which has four: 0.4 s in all.
constexpr float kHopSeconds = 0.1f;

/// A drag that has stayed within these many pixels of its press, and has come to rest, is a click.
constexpr float kClickReach = 12;
// Compared with the length of the last movement alone, not with the way since the press.
constexpr float kRestingMove = 1.1f;

}  // namespace

PAVOLIA_COMPONENT(BaseTool);

void BaseTool::Describe(Type<BaseTool>& type) {
    type.Field("id", &BaseTool::id)
        .Field("keepStatus", &BaseTool::keepStatus)
        .Field("tool_default_Image", &BaseTool::tool_default_Image)
        .Field("tool_bottom_img", &BaseTool::tool_bottom_img)
        .Field("tool_used_sprite", &BaseTool::tool_used_sprite)
        .Field("tool_default_go", &BaseTool::tool_default_go)
        .Field("tool_use_go", &BaseTool::tool_use_go)
        .Field("enableClickAnim", &BaseTool::enableClickAnim)
        .Field("jumpHeight", &BaseTool::jumpHeight)
        .Field("rotateAngle", &BaseTool::rotateAngle)
        .Field("canEdgeFlip", &BaseTool::canEdgeFlip)
        .Field("edgeDistance", &BaseTool::edgeDistance)
        .Field("onToolPreStart", &BaseTool::onToolPreStart)
        .Field("onToolStart", &BaseTool::onToolStart)
        .Field("onToolEnd", &BaseTool::onToolEnd)
        .Field("onToolClick", &BaseTool::onToolClick)
        .Field("clickToolSound", &BaseTool::clickToolSound)
        .Field("clickToolSoundPath", &BaseTool::clickToolSoundPath)
        .Field("startDragSound", &BaseTool::startDragSound)
        .Field("startDragSoundPath", &BaseTool::startDragSoundPath)
        .Field("startDragVoice", &BaseTool::startDragVoice)
        .Field("startDragVoicePath", &BaseTool::startDragVoicePath)
        .Field("dragingToolSound", &BaseTool::dragingToolSound)
        .Field("dragingToolSoundPath", &BaseTool::dragingToolSoundPath)
        .Field("endDragSound", &BaseTool::endDragSound)
        .Field("endDragSoundPath", &BaseTool::endDragSoundPath)
        .Field("dragDestroyTip", &BaseTool::dragDestroyTip)
        .Field("dragHideTip", &BaseTool::dragHideTip)
        .Field("draggingTip", &BaseTool::draggingTip)
        .Field("draggingTips", &BaseTool::draggingTips)
        .Field("hideDragginTipsTime", &BaseTool::hideDragginTipsTime)
        .Method("SetDragEnable", &BaseTool::SetDragEnable)
        .Method("SetTouchEnable", &BaseTool::SetTouchEnable)
        .Method("StopSounds", &BaseTool::StopSounds)
        .Method("CancelDrag", &BaseTool::CancelDrag)
        .Method("HideTips", &BaseTool::HideTips)
        .Method("ResetStatus", &BaseTool::ResetStatus)
        .Method("InitStatus", &BaseTool::InitStatus)
        .Method("PlayJumpAnim", &BaseTool::PlayJumpAnim)
        .Method("PlayRotateAnim", &BaseTool::PlayRotateAnim)
        .Method("ResetAnim", &BaseTool::ResetAnim);
}

void BaseTool::OnFirstFrame() {
    // A tool without an id gets one from its object: "Brush" becomes "tool_Brush".
    if (id.empty()) id = "tool_" + Object()->name;
    if (tool_default_Image) {
        const Ref<SceneObject> picture = tool_default_Image->Object();
        // Recorded before any animation of this tool moves the picture; flips, jumps and resets
        // all refer to these values.
        restingPosition_ = picture->AnchoredPosition();
        restingScale_ = picture->LocalScale();
        restingRotation_ = picture->LocalRotation();
        restingSprite_ = tool_default_Image->sprite;
    }
    // Null for a tool outside a paged bar, hence the checks wherever it is used.
    pageView_ = Object()->GetComponentInParent<PageView>();
    if (const Ref<UIDrag> drag = drager()) {
        drag->OnBeginDragAction.Add(this, &BaseTool::OnDragToolBegin);
        drag->OnEndDragAction.Add(this, &BaseTool::OnDragToolEnd);
        drag->OnDragAction.Add(this, &BaseTool::OnDragTool);
        drag->OnTweenOverAction.Add(this, &BaseTool::OnDragToolTweenOver);
        drag->OnTweenStartAction.Add(this, &BaseTool::OnDragToolTweenStart);
    }
}

// The drag drops this tool's callbacks by itself.
void BaseTool::OnTeardown() {
    // The dragging sound is played by the audio manager and known here only by its handle, so it
    // would outlast the tool.
    StopSounds();
}

// `onToolPreStart` is raised while the tool still looks at rest, `onToolStart` once its look, tips
// and sounds have changed. Listeners can rely on that order.
void BaseTool::OnDragToolBegin(Ref<UIDrag>, const PointerEvent*) {
    onToolPreStart.Raise();
    if (dragDestroyTip) dragDestroyTip->Destroy();
    SetShown(dragHideTip, false);
    ShowDraggingTips(true);
    ShowInUse(true);

    PlayToolEffect(startDragSound, startDragSoundPath);
    StartDraggingSound();
    // The voice and its path are emptied as they are used, so it is heard on the first drag only.
    PlayToolMusic(std::exchange(startDragVoice, {}), std::exchange(startDragVoicePath, {}));

    onToolStart.Raise();
    // The pending call is cancelled first. With a delay of 3 s, a drag at 0 s and another at 2 s,
    // the tips would otherwise vanish at 3 s instead of 5 s.
    if (hideDragginTipsTime > 0) {
        CancelCall("HideTips");
        CallLater("HideTips", hideDragginTipsTime);
    }
}

void BaseTool::OnDragTool(Ref<UIDrag>, const PointerEvent*) {
    FlipTool();
}

// Turns the tool to face by the screen edge that the pointer is near. With a width of 1080 and an
// `edgeDistance` of 100, x = 50 mirrors it and x = 1000 turns it back.
void BaseTool::FlipTool() {
    if (!canEdgeFlip || !tool_default_Image) return;
    const float x = Input::PointerPosition().x;
    const bool atLeft = x < edgeDistance;
    // Between the two edge zones the tool keeps the way it last faced, so it does not flicker in
    // the middle.
    if (!atLeft && x <= Screen::Size().x - edgeDistance) return;
    for (const auto& part : {tool_default_Image->Object(), tool_default_go, tool_use_go}) {
        // The factor applies to the resting scale, not the current one; otherwise every drag event
        // at the left would flip the tool again.
        if (part) part->SetLocalScale(restingScale_ * Vec3(atLeft ? -1 : 1, 1, 1));
    }
}

void BaseTool::OnDragToolEnd(Ref<UIDrag>, const PointerEvent*) {
    HideTips();
    // In a paged bar a tool that is out stays out of reach until it is back.
    m_isDragTool = m_isDragTool && pageView_;
    // The page may have been pulled a little before the tool took over the drag.
    SettleToolBar();
    onToolEnd.Raise();
    StopSounds();
}

// The sound belongs to the start of the way back, not to the release itself.
void BaseTool::OnDragToolTweenStart(Ref<UIDrag>) {
    PlayToolEffect(endDragSound, endDragSoundPath);
}

// Only now does the tool count as back: this restores the resting look and clears `m_isDragTool`.
void BaseTool::OnDragToolTweenOver(Ref<UIDrag>) {
    ShowInUse(false);
}

void BaseTool::ShowUsedSprite(bool used) {
    if (!tool_used_sprite || !tool_default_Image) return;
    tool_default_Image->sprite = used ? tool_used_sprite : restingSprite_;
    // The two sprites may differ in size, and the image would stretch the new one to the old size.
    tool_default_Image->SetNativeSize();
}

// Switches everything that tells rest from use, including `m_isDragTool`, so that look and state
// change together.
void BaseTool::ShowInUse(bool inUse) {
    ShowUsedSprite(inUse);
    FadeBottomImage(inUse ? 0 : 1);
    SetShown(tool_default_go, !inUse);
    SetShown(tool_use_go, inUse);
    m_isDragTool = inUse;
}

void BaseTool::FadeBottomImage(float alpha) {
    if (!tool_bottom_img) return;
    // Ends an earlier fade or the blinking of a jump, which would otherwise pull at the same
    // alpha.
    tween::Kill(tool_bottom_img);
    tween::Fade(tool_bottom_img, alpha, kPoseSeconds);
}

void BaseTool::ShowDraggingTips(bool show) {
    SetShown(draggingTip, show);
    for (const auto& tip : draggingTips) SetShown(tip, show);
}

void BaseTool::HideTips() {
    ShowDraggingTips(false);
}

void BaseTool::StartDraggingSound() {
    // Stops the previous sound while its handle is still known; the next line overwrites it.
    StopSounds();
    draggingSoundHandle_ = PlayToolMusic(dragingToolSound, dragingToolSoundPath, true);
}

void BaseTool::StopSounds() {
    // An empty handle means that nothing is playing. Emptying it here makes a repeated stop
    // harmless.
    if (!draggingSoundHandle_.empty())
        AudioManager::Instance()->StopMusicByGUID(std::exchange(draggingSoundHandle_, {}));
}

void BaseTool::OnPointerClick(PointerEvent& event) {
    // Forgives a shaky finger. Pressed at (100, 100) and let go at (106, 108), the pointer is 10
    // pixels away, which is below 12, so this is a click if the last movement was under 1.1
    // pixels. A last movement of 2 makes it a drag.
    const bool hardlyMoved =
        glm::length(event.delta) < kRestingMove && glm::distance(event.pressPosition, event.position) < kClickReach;
    if (!event.dragging || hardlyMoved) {
        // A jump switches the drag off while it runs, so a click in the middle of one does not
        // start another.
        if (enableClickAnim && drager() && drager()->IsEnabled()) PlayJumpAnim();
        PlayToolMusic(clickToolSound, clickToolSoundPath);
        OnClickTool();
    }
    if (pageView_) pageView_->OnEndDrag(event);
}

void BaseTool::OnBeginDrag(PointerEvent& event) {
    // The page view hears of the beginning once; further begin events are held back until the drag
    // has ended.
    if (!std::exchange(m_isDown, true) && pageView_) pageView_->OnBeginDrag(event);
}

void BaseTool::OnDrag(PointerEvent& event) {
    // `SetDragEnable(false)` clears `m_isDown`, so the rest of a drag that it interrupts is
    // ignored here.
    if (!m_isDown) return;
    // Asked anew on each event, because the `UIDrag` may take hold of the tool midway; from then
    // on the page gets no more movement.
    m_isDragTool = drager() && drager()->isDragging();
    if (!m_isDragTool && pageView_) pageView_->OnDrag(event);
}

void BaseTool::OnEndDrag(PointerEvent& event) {
    // If the tool had the drag, the page is only put back in place; otherwise the page view
    // finishes the drag that it was following.
    if (m_isDragTool) {
        SettleToolBar();
    } else if (pageView_) {
        pageView_->OnEndDrag(event);
    }
    m_isDown = false;
}

void BaseTool::SettleToolBar() {
    if (pageView_) pageView_->GotoPage(pageView_->currentPage(), true);
}

// Tells a pull out of the bar from a swipe along it. Both the last movement and the whole way must
// have a positive y, and the way must lie within 60 degrees of the y axis: (30, 20) is at about 56
// degrees and passes, (40, 20) at about 63 does not.
bool BaseTool::DragValidCheck(const PointerEvent& event) {
    constexpr float kWidestDegrees = 60;
    const Vec2 way = event.position - event.pressPosition;
    return event.delta.y > 0 && way.y > 0 && glm::degrees(std::atan2(std::abs(way.x), way.y)) < kWidestDegrees;
}

void BaseTool::SetDragEnable(bool enable) {
    // Done before the check for a `UIDrag`, so that it also works for a tool without one.
    if (!enable) m_isDown = false;
    const Ref<UIDrag> drag = drager();
    if (!drag) return;
    drag->SetCanDrag(enable);
    if (enable) {
        m_isDragTool = false;
        // Enabling also undoes an earlier `SetTouchEnable(false)`, since a graphic that takes no
        // touches could not be dragged. Disabling leaves touches on, so the tool can still be
        // clicked.
        if (const auto graphic = GetComponent<Graphic>()) graphic->raycastTarget = true;
    }
}

void BaseTool::SetTouchEnable(bool enable) {
    if (const auto graphic = GetComponent<Graphic>()) graphic->raycastTarget = enable;
}

// False as well when there is no graphic, as nothing could be touched then.
bool BaseTool::GetTouchEnable() const {
    const auto graphic = GetComponent<Graphic>();
    return graphic && graphic->raycastTarget;
}

void BaseTool::CancelDrag() {
    if (!drager() || !drager()->isDragging()) return;
    // Dragging is switched off before the tool is sent back, and this method does not switch it on
    // again.
    SetDragEnable(false);
    drager()->BackPosition();
}

// Hops twice, the second time half as high, and blinks the bottom image along with it. The tool
// and its drag are disabled for that time, so that no drag starts from a picture in mid-air.
void BaseTool::PlayJumpAnim() {
    constexpr float kDimmed = 0.2f;
    const auto setAwake = [this](bool awake) {
        if (drager()) drager()->SetEnabled(awake);
        SetEnabled(awake);
    };
    setAwake(false);
    // Timed apart from the picture's tweens, which anyone may kill.
    tween::DelayedCall(this, 4 * kHopSeconds, [setAwake] { setAwake(true); });

    if (tool_default_Image) {
        const Ref<SceneObject> picture = tool_default_Image->Object();
        const Sequence hops(picture);
        // Heights are offsets from the resting position. With a `jumpHeight` of 40 the picture
        // goes to +40, 0, +20 and 0, and so lands where it began.
        for (const float height : {jumpHeight, 0.0f, jumpHeight / 2, 0.0f}) {
            hops.Append(tween::AnchorY(picture, restingPosition_.y + height, kHopSeconds));
        }
    }
    if (tool_bottom_img) {
        tween::Kill(tool_bottom_img);
        const Sequence blinks(tool_bottom_img);
        // Four steps like the hops, so both end together, with the image fully visible.
        for (const float alpha : {kDimmed, 1.0f, kDimmed, 1.0f}) {
            blinks.Append(tween::Fade(tool_bottom_img, alpha, kHopSeconds));
        }
    }
}

// Lifts the picture and swings it without end; `ResetAnim` brings it back to rest.
void BaseTool::PlayRotateAnim() {
    FadeBottomImage(0);
    if (!tool_default_Image) return;
    const Ref<SceneObject> picture = tool_default_Image->Object();
    tween::Kill(picture);
    tween::AnchorY(picture, restingPosition_.y + jumpHeight, kPoseSeconds);
    tween::LocalRotate(picture, rotateAngle, kTurnSeconds);
    // The delay equals the length of the first turn, so the swing starts at `rotateAngle`. From
    // there it goes to `-rotateAngle` and back, half a second each way.
    tween::LocalRotate(picture, -rotateAngle, kPoseSeconds)
        .Delay(kTurnSeconds)
        .With(Ease::Linear)
        .Loops(kForever, Loop::Yoyo);
}

void BaseTool::ResetAnim() {
    FadeBottomImage(1);
    if (!tool_default_Image) return;
    const Ref<SceneObject> picture = tool_default_Image->Object();
    // The swing never ends by itself and would fight the tweens that follow.
    tween::Kill(picture);
    tween::Anchor(picture, restingPosition_, kPoseSeconds);
    tween::LocalRotate(picture, restingRotation_, kTurnSeconds);
    // Resting scale also undoes a flip of the picture.
    tween::Scale(picture, restingScale_, kPoseSeconds);
}

}  // namespace pavolia
