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
        if (!peeked_) return PeekAtFingers(view->xRayTool->Object());
        if (view->bandage->IsActive()) player.Reach("bandage on Zuli");

        const auto left = ToolsLeft(player, view->tools);
        if (left.empty()) return;
        const Ref<SceneObject> icon = left[player.Pick(static_cast<int>(left.size()))]->Object();
        UseTool(player, icon->GetComponent<CollisionTriggerTool>());
    }

private:
    /// Tries the x-ray away from its target, and lets go.
    void PeekAtFingers(Ref<SceneObject> xRay) {
        constexpr Vec2 kFingers{0.5f, 2.6f};
        player.Expect("the tool bar");
        if (!Player::CanTouch(xRay)) return;
        player.Idle(2.5f);
        player.Reach("nurse's room");
        peeked_ = player.Grab(xRay);
        player.Carry(xRay, kFingers);
        player.Reach("fingers in x-ray");
    }

    bool peeked_ = false;
};
PAVOLIA_SCRIPT(CureScript, "Level5");

}  // namespace
}  // namespace pavolia::playtest
