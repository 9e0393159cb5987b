/*
 * Cooks in whichever food popup is open, deciding each move from what the scene offers at that
 * moment. PlayFoodPopup tries the possible moves in a fixed order: give the dish up once in
 * mid-step, drag a tool to its target, or else decorate a cupcake. Milestones mark the progress,
 * and the two records in Global limit what could otherwise go on for ever: giving up and starting
 * again.
 */
#include "scripts/food_popups.h"

#include "core/audio_manager.h"
#include "engine/system/global.h"
#include "levels/make_food/popups/make_cupcake_popup_controller.h"
#include "tools/drag/collision_trigger_tool.h"
#include "ui/pages/base_view.h"
#include "ui/widgets/display_switchers.h"

namespace pavolia::playtest {
namespace {

struct EarlyClose {
    bool done = false;
};

struct Tries {
    Ref<BaseView> level;
    Ref<FoodPopUp> newest;
    int count = 0;
};

/// Starting a dish again after a stray tap on the close button is progress, though not for ever.
void CountTry(Player& player, Ref<FoodPopUp> popUp) {
    constexpr int kMostTries = 40;
    Tries& tries = Global<Tries>();
    // Another level view starts the count afresh.
    if (tries.level != popUp->checkViewLoaded) tries = {popUp->checkViewLoaded};
    // The same popup as last time is no new try. The 40th try is still a milestone; from the 41st
    // on there is none, so endless restarts run into the player's patience.
    if (std::exchange(tries.newest, popUp) == popUp || ++tries.count > kMostTries) return;
    player.Reach(fmt::format("try {} at a dish", tries.count));
}

bool TapClose(Player& player, Ref<FoodPopUp> popUp) {
    return player.Tap(popUp->container->FindDescendant("CloseButton"));
}

bool CloseEarly(Player& player, Ref<FoodPopUp> popUp) {
    const auto audio = AudioManager::Instance();
    const bool midStep = audio->GetMusicByPath("Sounds/LV4/dough") || audio->GetMusicByPath("Sounds/LV4/ovenbake");
    // The order matters: the close button is tapped only if no dish has been given up yet and a
    // step is under way. The tap counts only if the popup really begins to close; otherwise a
    // later move may try again.
    if (Global<EarlyClose>().done || !midStep || !TapClose(player, popUp) || !popUp->IsClosing()) return false;
    Global<EarlyClose>().done = true;
    player.Reach("a dish given up");
    return true;
}

bool DragATool(Player& player, Ref<FoodPopUp> popUp) {
    auto tools = popUp->container->GetComponentsInChildren<CollisionTriggerTool>();
    std::erase_if(tools, [](const auto& tool) { return !tool->IsEnabled() || !Player::CanTouch(tool->Object()); });
    if (tools.empty()) return false;

    const auto tool = tools[player.Pick(std::ssize(tools))];
    const auto& targets = tool->RemainingTargets();
    const auto found =
        std::ranges::find_if(targets, [](const auto& it) { return it->Object()->IsActiveInHierarchy(); });
    if (found == targets.end()) return false;
    const Ref<SceneObject> target = (*found)->Object();
    // Put into words before the drag, since the tool may no longer exist after it.
    const std::string step = fmt::format("{} to {}", tool->Object()->name, target->name);

    CountTry(player, popUp);
    player.Reach("before " + step);
    if (!player.Grab(tool->Object())) return false;
    // The tool is taken out of the hand on the way.
    player.SlideTo(target->Position());
    // Small circles help the tool to meet its target. They stop as soon as the tool is gone or no
    // longer dragged, and after half a second at most.
    player.Rub(0.2f, 0.5f, [tool] { return tool && tool->drager()->isDragging(); });
    player.Release();
    player.Idle(1.2f);
    player.Reach(step);
    return true;
}

void Decorate(Player& player, Ref<MakeCupcakePopupController> popUp) {
    const auto& icons = popUp->creamIcons->Children();
    if (!popUp->bottomUI->IsActive() || tween::IsTweening(popUp->creamIcons)) return;
    // Read before the tap, which may change it. The first cream leaves the popup open, so that a
    // second one can be tried; after that one it is closed.
    const bool hadCream = popUp->doneButton->displayIndex != 0;
    if (!player.Tap(icons[player.Pick(std::ssize(icons))])) return;
    player.Idle(0.7f);
    player.Reach(hadCream ? "another cream" : "a cream");
    if (hadCream) TapClose(player, popUp);
}

}  // namespace

bool PlayFoodPopup(Player& player) {
    const auto popUp = SceneObject::FindComponent<FoodPopUp>();
    if (!popUp) return false;
    const std::string name = popUp->Object()->name;
    player.Expect("the next step in " + name);
    // Each of these ends the move if it did something. A popup that is already closing is left
    // alone.
    if (popUp->IsClosing() || CloseEarly(player, popUp) || DragATool(player, popUp)) return true;
    if (AudioManager::Instance()->GetMusicByPath("Sounds/LV4/ovenbake")) player.Reach(name + " baking");
    if (const auto cupcake = popUp.As<MakeCupcakePopupController>()) Decorate(player, cupcake);
    return true;
}

}  // namespace pavolia::playtest
