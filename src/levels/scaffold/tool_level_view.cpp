/*
 * Takes a tool from finished work to its tick on the checklist, and holds the small moves that
 * tool handlers share. SetToolDone lets a tool in once through finished_, then sets two timers
 * from the same moment, one for the star and the celebration, one for the stamp. Stamp counts the
 * icons that report Complete, and a count of five leads to OnAllToolsDone.
 */
#include "levels/scaffold/tool_level_view.h"

#include "core/audio_manager.h"
#include "core/bus_events.h"
#include "core/messenger.h"
#include "engine/animation/particle_system.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "levels/scaffold/level_hud.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_drag.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "ui/popups/block_layer.h"

namespace pavolia {
namespace {

constexpr int kToolsPerLevel = 5;
constexpr float kUsualWayBack = 0.5f;

}  // namespace

void ToolLevelView::Describe(Type<ToolLevelView>& type) {
    type.Base<LevelView>().Field("tools", &ToolLevelView::tools).Method("SetToolDone", &ToolLevelView::SetToolDone);
}

void ToolLevelView::SetToolDone(Ref<SceneObject> tool) {
    // A repeated call for the same tool ends here, so it brings no second star or stamp.
    if (!finished_.insert(tool).second) return;
    // finished_ fills at the call, while Stamp goes by Complete, so the play is declared over
    // without waiting for the last stamp.
    if (std::ranges::all_of(tools, [this](const auto& icon) { return finished_.contains(icon->Object()); })) {
        Page()->SetPlayOver();
    }
    if (const auto trigger = tool->GetComponent<CollisionTriggerTool>()) RetireTool(trigger);
    if (const auto image = tool->GetComponent<Image>()) image->raycastTarget = true;
    After(delays_.star, [this, tool] {
        PlayEffect("UI/tool_done");
        FlyStarTo(tool);
        CelebrateTool();
    });
    After(delays_.stamp, [this, tool] { Stamp(tool); });
}

void ToolLevelView::RetireTool(Ref<CollisionTriggerTool> tool) {
    tool->SetDragEnable(false);
}

void ToolLevelView::CelebrateTool() {
    Page()->quanpingParticle->Play();
}

void ToolLevelView::OnToolStamped(int doneCount) {
    LogInfo("doneCount: {}", doneCount);
}

void ToolLevelView::FlyStarTo(Ref<SceneObject> tool) {
    const Ref<SceneObject> star = Instantiate("StarAnimImage");
    tween::Move(star, tool->Position() + Vec3(0.2f, 0, 0), 0.5f).Delay(0.5f).OnComplete(star, [star] {
        star->Destroy();
    });
}

void ToolLevelView::Stamp(Ref<SceneObject> tool) {
    tool->SendMessage("OnComplete");
    int doneCount = 0;
    // Counted afresh at every stamp: with three icons complete, three lines are ticked, the
    // earlier ones again, and the count is 3.
    for (std::size_t i = 0; i < tools.size(); ++i) {
        if (!tools[i]->Complete()) continue;
        Page()->TickChecklist(i);
        ++doneCount;
    }
    OnToolStamped(doneCount);
    if (doneCount == kToolsPerLevel) OnAllToolsDone();
}

void ToolLevelView::ShowDragHint(Ref<CollisionTriggerTool> tool, Vec3 target) {
    // Runs once now and again whenever a tween of the drag ends. With 4 of 4 targets left the tool
    // is unused and the hand shows; with 3 of 4 it does not.
    const auto showWhileUnused = [tool, target] {
        const bool unused = tool->IsEnabled() && tool->targetColliderCount == tool->totalColliderCount;
        if (unused) HudAs()->ShowHandTip(LevelHud::HandPath::Carrying(*tool->drager(), target));
    };
    showWhileUnused();
    tool->drager()->OnTweenOverAction.Add(this, showWhileUnused);
}

void ToolLevelView::SendBackDone(Ref<CollisionTriggerTool> tool) {
    tool->drager()->OnTweenOverActionOnce.Add(this, [this, tool] { SetToolDone(tool->Object()); });
    tool->drager()->BackPosition();
}

void SetToolOn(Ref<BaseTool> tool, bool on) {
    tool->SetEnabled(on);
    tool->SetDragEnable(on);
}

void TakeFromHand(Ref<CollisionTriggerTool> tool) {
    BlockLayer::Show();
    SetToolOn(tool, false);
}

void ReturnToBar(Ref<CollisionTriggerTool> tool) {
    SetToolOn(tool, true);
    tool->drager()->BackPosition();
    BlockLayer::Remove();
}

void SendBackAtOnce(Ref<CollisionTriggerTool> tool) {
    const auto drag = tool->drager();
    // The zero holds for this one call; afterwards backDuring is kUsualWayBack, whatever it was
    // before.
    drag->backDuring = 0;
    drag->BackPosition();
    drag->backDuring = kUsualWayBack;
}

void ReportProgress(Ref<CollisionTriggerTool> tool, float fraction) {
    Messenger::DispatchEvent(EVENT_SET_PROGRESS, tool->Object()->name, fraction);
}

float FinishedFraction(Ref<CollisionTriggerTool> tool) {
    // targetColliderCount is what is left, so 1 of 4 gives 0.75. The total must not be zero.
    return 1 - static_cast<float>(tool->targetColliderCount) / static_cast<float>(tool->totalColliderCount);
}

Tween Zoom(Ref<SceneObject> container, float scale, Vec3 localPosition) {
    // Both tweens share this length, so a caller that waits for the returned move has waited for
    // the scaling too.
    constexpr float kSeconds = 0.4f;
    tween::Scale(container, scale, kSeconds).With(Ease::OutQuart);
    return tween::LocalMove(container, localPosition, kSeconds).With(Ease::OutQuart);
}

}  // namespace pavolia
