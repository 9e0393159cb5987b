// The cure level: five tools in an order chosen by the seed, a bandage to design, and an ice bag and a patch to pick.
#include "design_popups.h"
#include "levels/cure/cure_game_view_controller.h"
#include "levels/cure/cure_ui_controller.h"
#include "moves.h"
#include "script.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia::playtest {
namespace {

class CureScript : public Script {
public:
    using Script::Script;

    void Move() override {
        if (FollowStory(player, goal.hearsStories) || PlayDesignPopup(player)) return;
        const auto hud = SceneObject::FindComponent<CureUIController>();
        const auto view = SceneObject::FindComponent<CureGameViewController>();
        if (hud->secondBar->IsActive()) return ChooseFromSecondBar(player, hud->secondBar);
        if (view->bandage->IsActive()) player.Reach("bandage on Zuli");

        const auto left = ToolsLeft(player, view->tools);
        if (left.empty()) return;
        const Ref<SceneObject> icon = left[player.Pick(static_cast<int>(left.size()))]->Object();
        if (Player::CanTouch(icon)) player.Reach("nurse's room");
        UseTool(player, icon->GetComponent<CollisionTriggerTool>());
    }
};
PAVOLIA_SCRIPT(CureScript, "Level5");

}  // namespace
}  // namespace pavolia::playtest
