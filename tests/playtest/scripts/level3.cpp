// The clean-up level: six tools in an order chosen by the seed, and a fragrance to pick.
#include "levels/clean_up/cleanup_game_view_controller.h"
#include "levels/clean_up/cleanup_ui_controller.h"
#include "moves.h"
#include "script.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia::playtest {
namespace {

class CleanupScript : public Script {
public:
    using Script::Script;

    void Move() override {
        if (FollowStory(player, goal.hearsStories)) return;
        const auto hud = SceneObject::FindComponent<CleanupUIController>();
        const auto view = SceneObject::FindComponent<CleanupGameViewController>();
        if (hud->secondBar->IsActive()) return ChooseFromSecondBar(player, hud->secondBar);
        if (!lookedAtChecklist_) {
            lookedAtChecklist_ = player.Tap(ButtonFor(hud->Object(), "ShowProgressPopup"));
            return;
        }

        auto left = ToolsLeft(player, view->tools);
        if (left.empty()) return;
        const Ref<SceneObject> icon = left[player.Pick(static_cast<int>(left.size()))]->Object();
        // The blower has the fragrance's place until its work is done.
        const Ref<SceneObject> tool = icon->IsActive() ? icon : SceneObject::Find("Blower");
        UseTool(player, tool->GetComponent<CollisionTriggerTool>());
    }

private:
    bool lookedAtChecklist_ = false;
};
PAVOLIA_SCRIPT(CleanupScript, "Level3");

}  // namespace
}  // namespace pavolia::playtest
