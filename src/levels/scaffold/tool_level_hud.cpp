/*
 * Moves two bars of tools in and out at the left edge and, when the child is idle, points the hand
 * at something useful. `ShowUI` brings in the first bar; `ShowSecondBar` and `HideSecondBar` then
 * trade the two, with `secondBarIn_` as the switch that makes a repeated call harmless. Each trade
 * puts up a blocking layer that the completion of a slide takes down. `PointAtNextStep` follows
 * the same switch to choose the bar it searches, and serves both the idle timer and a tool tried
 * too early.
 */
#include "levels/scaffold/tool_level_hud.h"

#include "core/audio_manager.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "levels/scaffold/icon_bar.h"
#include "levels/scaffold/level_page_manager.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "ui/popups/base_pop_up.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

constexpr float kBarShownX = 85;
constexpr float kFirstBarHiddenX = -90;
constexpr float kSecondBarHiddenX = -120;
constexpr float kIconSlide = 200;
constexpr int kLastIcon = 6;

Tween SlideBar(Ref<SceneObject> bar, float x, float delay) {
    PlayEffect(kSlideSound, delay);
    // The target decides the easing: arriving at `kBarShownX` overshoots and settles, and other
    // targets count as leaving. The comparison is exact, so callers must pass that constant
    // itself.
    return tween::AnchorX(bar, x, 0.4f).With(x == kBarShownX ? Ease::OutBack : Ease::InBack).Delay(delay);
}

/// The bar's first child is its own picture.
std::vector<Ref<SceneObject>> IconsOf(Ref<SceneObject> bar) {
    std::vector<Ref<SceneObject>> icons;
    // Starts at 1 to pass over the picture and stops at child 6, so a bar with nine children gives
    // six icons.
    for (int i = 1; i < bar->ChildCount() && i <= kLastIcon; ++i) icons.push_back(bar->Child(i));
    return icons;
}

/// Where a drag tool is taken: its first target, or else the place its tip points at.
std::optional<Vec3> DestinationOf(Ref<BaseTool> tool) {
    const auto trigger = tool.As<CollisionTriggerTool>();
    if (trigger && !trigger->RemainingTargets().empty())
        return trigger->RemainingTargets().front()->Object()->Position();
    if (tool->draggingTip) return tool->draggingTip->Position();
    return std::nullopt;
}

/// How the hand shows the use of an icon that the child may take now; none if the icon is not open.
std::optional<LevelHud::HandPath> UseOf(Ref<SceneObject> icon) {
    if (!icon->IsActiveInHierarchy()) return std::nullopt;
    const auto check = icon->GetComponent<UIToolCompleteCheck>();
    if (check && (check->Complete() || !check->touchEnable)) return std::nullopt;
    const auto tool = icon->GetComponent<BaseTool>();
    const bool button = check || icon->GetComponent<UITouchScale>();
    // An icon is tapped if its check says so, or if it is a button without a drag tool. One with a
    // `UITouchScale` and no `BaseTool` gets a tap; with a `BaseTool` as well, and no `clickTool`
    // check, it gets a drag.
    const bool tapped = (check && check->clickTool) || (!tool && button);
    if (tapped) return LevelHud::HandPath::TapAt(icon->Position());
    // A drag is shown only while the tool can really be dragged, so that the hand does not ask for
    // something that will not work.
    if (!tool || !tool->IsEnabled() || !tool->drager() || !tool->drager()->canDrag()) return std::nullopt;
    const auto destination = DestinationOf(tool);
    if (!destination) return std::nullopt;
    return LevelHud::HandPath::Carrying(*tool->drager(), *destination);
}

}  // namespace

void ToolLevelHud::Describe(Type<ToolLevelHud>& type) {
    type.Base<LevelHud>()
        .Field("firstBar", &ToolLevelHud::firstBar)
        .Field("secondBar", &ToolLevelHud::secondBar)
        .Method("HideFirstBar", &ToolLevelHud::HideFirstBar)
        .Method("ShowSecondBar", &ToolLevelHud::ShowSecondBar)
        .Method("HideSecondBar", &ToolLevelHud::HideSecondBar);
}

void ToolLevelHud::OnCreate() {
    m_SecondContent = secondBar->FindChild("ScrollBar/Viewport/Content");
    firstBar->SetActive(false);
    secondBar->SetActive(false);
}

void ToolLevelHud::OnFirstFrame() {
    // `OnCreate` has switched the bar off, so the search has to include inactive objects.
    for (const auto& check : firstBar->GetComponentsInChildren<UIToolCompleteCheck>(/*includeInactive=*/true)) {
        check->onTooEarly.Add(this, &ToolLevelHud::PointAtNextStep);
    }
}

void ToolLevelHud::Tick() {
    LevelHud::Tick();
    // Only time with no finger down and no hand showing counts as idle; either one starts the
    // count afresh.
    if (Input::PointerHeld() || HandTipShown()) {
        idleSeconds_ = 0;
        return;
    }
    idleSeconds_ += Time::Delta();
    if (idleSeconds_ < kIdleSecondsToHint) return;
    // Reset even if no reminder follows, so the next attempt comes after another full wait and not
    // in the next frame.
    idleSeconds_ = 0;
    if (ReadyForReminder()) PointAtNextStep();
}

bool ToolLevelHud::ReadyForReminder() const {
    if (!BlockLayer::blocks().empty() || SceneObject::FindComponent<BasePopUp>()) return false;
    const auto page = LevelPageManager::Current();
    if (!page || page->PlayOver()) return false;
    // A tool's own first hint is still going.
    return std::ranges::none_of(firstBar->GetComponentsInChildren<BaseTool>(), [](const auto& tool) {
        return tool->dragDestroyTip && tool->dragDestroyTip->IsActiveInHierarchy();
    });
}

void ToolLevelHud::PointAtNextStep() {
    std::vector<Ref<SceneObject>> icons;
    if (secondBarIn_ && m_SecondContent->ChildCount() > 0) {
        const Ref<SceneObject> close = secondBar->FindChild("CloseBtn");
        // Once a choice is made, the close button goes to the front of the list and so wins over
        // further choices.
        if (choiceMade_ && close && close->IsActiveInHierarchy()) icons.push_back(close);
        for (const auto& choice : m_SecondContent->Child(0)->Children()) icons.push_back(choice);
    } else if (firstBar->IsActiveInHierarchy()) {
        icons = firstBar->Children();
    }
    for (const auto& icon : icons) {
        // The first icon with a use gets the hand; if none has one, nothing is shown.
        if (const auto use = UseOf(icon)) return Remind(*use);
    }
}

Routine ToolLevelHud::ShowUI(float delay) {
    if (delay > 0) co_await Wait(delay);
    BlockLayer::Show();
    firstBar->SetActive(true);
    const auto icons = IconsOf(firstBar);
    // Moved 200 to the left here and 200 back by the relative slide below: an icon at x = 40 waits
    // at -160 and ends at 40 again.
    for (const auto& icon : icons) icon->SetAnchoredPosition(icon->AnchoredPosition() - Vec2(kIconSlide, 0));
    co_await Wait(0.4f);
    co_await SlideBar(firstBar, kBarShownX, 0);
    co_await Wait(0.05f);

    Tween lastSlide;
    for (const auto& icon : icons) {
        // The slides last equally long and start 0.1 seconds apart, so the last one started is the
        // last to end.
        lastSlide = tween::AnchorX(icon, kIconSlide, 0.25f).Relative().With(Ease::OutBack);
        PlayEffect(kButtonSound);
        co_await Wait(0.1f);
    }
    // An icon picked up on its way in would take that spot for its place in the bar.
    co_await lastSlide;
    BlockLayer::Remove();
    co_await DropInTopButtons();
}

void ToolLevelHud::HideFirstBar() {
    SlideOutFirstBar(0);
}

void ToolLevelHud::SlideOutFirstBar(float delay) {
    // An earlier slide of the bar must not go on pulling it the other way.
    tween::Kill(firstBar);
    SlideBar(firstBar, kFirstBarHiddenX, delay).OnComplete(this, [this] { firstBar->SetActive(false); });
}

void ToolLevelHud::ShowSecondBar(Ref<SceneObject> bar) {
    LogInfo("ShowSecondBar");
    if (std::exchange(secondBarIn_, true)) return;
    BlockLayer::Show();
    // The old panel goes first, so that the new one becomes child 0, where `PointAtNextStep` and
    // `HideSecondBar` look for it.
    ClearSecondBarContent();
    SlideOutFirstBar(0.4f);

    const float height = bar->Size().y;
    secondBar->SetActive(true);
    bar->SetActive(true);
    bar->SetParent(m_SecondContent, Keep::LocalPose);
    bar->SetLocalScale(1);
    // Starts half its height off its place, 300 for a panel of 600, and eases to 0 in the last
    // step.
    bar->SetAnchoredPosition({0, height / 2});
    m_SecondContent->SetSize({m_SecondContent->Size().x, height});
    m_SecondContent->SetAnchoredPosition({0, 0});
    choiceMade_ = false;
    for (const auto& choice : bar->GetComponentsInChildren<UITouchScale>()) {
        // The same panel can be shown again with its listener still on; removing it first keeps
        // one tap from being reported twice.
        choice->onTouchClick.Remove(this, &ToolLevelHud::OnChoiceMade);
        choice->onTouchClick.Add(this, &ToolLevelHud::OnChoiceMade);
    }

    // The delays fit together: the first bar leaves from 0.4 to 0.8 seconds, this one arrives from
    // 1 to 1.4, and its panel starts to move at 1.4. Touches are let through at 1.4, while the
    // panel is still moving.
    SlideBar(secondBar, kBarShownX, 1).OnComplete(this, [] { BlockLayer::Remove(); });
    tween::AnchorY(bar, 0, 0.75f).With(Ease::InOutSine).Delay(1.4f);
}

void ToolLevelHud::HideSecondBar() {
    if (!std::exchange(secondBarIn_, false)) return;
    BlockLayer::Show();
    // The second bar is out at 0.8 seconds, and the first comes back from 0.9 to 1.3.
    // `OnSecondBarGone` therefore runs before `OnFirstBarBack`, and the blocking layer stays up
    // until the later of the two slides ends.
    SlideBar(secondBar, kSecondBarHiddenX, 0.4f).OnComplete(this, [this] {
        secondBar->SetActive(false);
        OnSecondBarGone();
    });
    firstBar->SetActive(true);
    SlideBar(firstBar, kBarShownX, 0.9f).OnComplete(this, [this] {
        BlockLayer::Remove();
        OnFirstBarBack();
    });
    // Runs at once, before either slide has ended, and needs the panel still in the content.
    OnSecondBarLeaving(m_SecondContent->Child(0));
}

void ToolLevelHud::ClearSecondBarContent() {
    // The HUD's own object keeps the parked panel, so it stays in the scene for another showing.
    ParkIconPanel(m_SecondContent, Object());
}

}  // namespace pavolia
