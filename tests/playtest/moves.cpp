/*
 * Builds the moves that scenes share out of the Player's taps, drags and waits. Buttons are found
 * by the method they call, through ButtonFor, and not by their place or label. Most moves make one
 * attempt on what shows right now and return, so a scene is to call them again as the state
 * changes. Expect names what is being waited for, and Reach notes what was achieved.
 */
#include "moves.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/type.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_drag.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "ui/popups/check_list_pop_up.h"
#include "ui/popups/confirm_pop_up_controller.h"
#include "ui/popups/rate_us_pop_up.h"
#include "ui/widgets/bottom_text.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia::playtest {
namespace {

bool Calls(const Bindable& event, std::string_view method) {
    return std::ranges::any_of(event.Listeners(),
                               [method](const auto& listener) { return listener.method->name == method; });
}

/// The back key can slip the quit question in below the rate-us follow-up.
Ref<ConfirmPopUpController> TopmostQuestion() {
    const auto newest = ConfirmPopUpController::instance;
    return newest ? newest : SceneObject::FindComponent<ConfirmPopUpController>();
}

/// Lets it finish opening, looks at it, and taps it away.
void Dismiss(Player& player, const std::string& name, Ref<SceneObject> button) {
    // When the button cannot be touched yet, this returns without a frame having passed, and
    // ClearTheWay still answers true, so its caller has to let time go by.
    player.Expect(name + " to close");
    if (!Player::CanTouch(button)) return;
    player.Idle(1);
    player.Reach(name);
    if (player.Tap(button)) player.Idle(0.5f);
}

}  // namespace

// Ordinary buttons are searched before touch-scale ones, and the first match wins. The null for no
// match may go straight to Player::Tap, which then does nothing and returns false.
Ref<SceneObject> ButtonFor(Ref<SceneObject> root, std::string_view method) {
    for (const auto& button : root->GetComponentsInChildren<Button>()) {
        if (Calls(button->onClick, method)) return button->Object();
    }
    for (const auto& button : root->GetComponentsInChildren<UITouchScale>()) {
        if (Calls(button->onTouchClick, method) || Calls(button->onTouchDown, method)) return button->Object();
    }
    return nullptr;
}

bool ClearTheWay(Player& player) {
    // One thing is dealt with for each call, the first in this order, so a popup waits until
    // alerts, ads and questions are gone.
    if (const auto ok = SceneObject::Find("AlertOk")) {
        Dismiss(player, "native-alert", ok);
    } else if (const auto close = SceneObject::Find("AdClose")) {
        Dismiss(player, "ad", close);
    } else if (const auto alert = TopmostQuestion()) {
        Dismiss(player, "question", ButtonFor(alert->Object(), "OnClickNO"));
    } else if (const auto rateUs = SceneObject::FindComponent<RateUsPopUp>()) {
        Dismiss(player, "rate-us", ButtonFor(rateUs->Object(), "Close"));
    } else if (const auto checklist = SceneObject::FindComponent<CheckListPopup>()) {
        Dismiss(player, "checklist", ButtonFor(checklist->Object(), "Close"));
    } else {
        return false;
    }
    return true;
}

bool FollowStory(Player& player, bool hear) {
    const auto skip = SceneObject::Find("SkipBtn");
    const auto bar = SceneObject::FindComponent<BottomText>();
    if (skip) player.Expect("the story to go on");
    if (bar && Player::CanTouch(bar->btnNext->Object())) {
        player.Reach("line " + bar->bottomText->text);
        // Tap fails on a missing or covered skip button, and then Next is tapped even when the
        // story is not to be heard.
        if (!hear && player.Tap(skip)) return true;
        return player.Tap(bar->btnNext->Object());
    }
    // With no Next to touch, skip is tried on about one call in eight. The story counts as going
    // on for as long as a skip button was found above.
    if (!hear && player.Pick(8) == 0) player.Tap(skip);
    return skip;
}

bool UseTool(Player& player, Ref<CollisionTriggerTool> tool) {
    const std::string name = tool->Object()->name;
    player.Expect("a use for " + name);
    const auto drag = tool->drager();
    // The order matters: the empty list is ruled out before Pick has to choose from it, and
    // isDragging means something only after Grab has pressed the finger down.
    if (!drag || tool->RemainingTargets().empty() || !player.Grab(tool->Object()) || !drag->isDragging()) return false;

    const auto& targets = tool->RemainingTargets();
    const int left = static_cast<int>(targets.size());
    const Ref<Collider2D> target = targets[player.Pick(left)];
    // The count falls when a target is finished: begun with 3 left, the work ends as soon as it
    // reads 2, whichever target that was.
    const auto isAtWork = [&] { return target && drag && drag->isDragging() && tool->targetColliderCount == left; };
    // A target may run away, as rubbish does from the broom.
    for (int round = 0; round < 40 && isAtWork(); ++round) {
        // It is the tool's trigger that has to meet the target, not the finger, which may hold the
        // tool elsewhere. The target's bounds are read anew each round.
        player.Carry(drag->Trigger(), target->Bounds().Center());
        player.Rub(0.2f, 0.5f, isAtWork);
        player.Reach(fmt::format("{} {} left", name, left));
    }
    player.Release();
    return true;
}

void ChooseFromSecondBar(Player& player, Ref<SceneObject> secondBar) {
    player.Expect("the second bar");
    player.Idle(1);
    const auto panel = secondBar->FindChild("ScrollBar/Viewport/Content")->Child(0);
    // While the panel still slides, its choices are moving, so nothing is tapped and the bar stays
    // open for another call.
    if (tween::IsTweening(panel) || !player.Tap(panel->Child(player.Pick(panel->ChildCount())))) return;
    player.Idle(0.8f);
    player.Reach(panel->name + " chosen");
    player.Tap(ButtonFor(secondBar, "HideSecondBar"));
}

std::vector<Ref<UIToolCompleteCheck>> ToolsLeft(Player& player, const std::vector<Ref<UIToolCompleteCheck>>& icons) {
    std::vector<Ref<UIToolCompleteCheck>> left;
    for (const auto& icon : icons) {
        // Icons already done are noted again on each call, not only when they change.
        icon->Complete() ? player.Reach(icon->Object()->name + " done") : left.push_back(icon);
    }
    return left;
}

}  // namespace pavolia::playtest
