// The make-up level: brew the potion, pour it, stroke the tail, and use the other four tools in their order.
#include "engine/animation/animator.h"
#include "levels/make_up/magic_bottle_popup_controller.h"
#include "levels/make_up/makeup_game_view_controller.h"
#include "levels/make_up/sirelle_body.h"
#include "moves.h"
#include "script.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia::playtest {
namespace {

// Every call of Move looks the scene up afresh and acts on the first stage it recognises, so a
// move that finds nothing ready simply returns and the next one tries again. Only the count of
// stirring looks is kept between moves.
class MakeupScript : public Script {
public:
    using Script::Script;

    void Move() override {
        if (FollowStory(player, goal.hearsStories)) return;
        if (const auto popup = SceneObject::FindComponent<MagicBottlePopupController>()) return Brew(*popup);

        const auto view = SceneObject::FindComponent<MakeupGameViewController>();
        const auto left = ToolsLeft(player, view->tools);
        // This return has to stay ahead of left.front(), because front() of an empty list is
        // undefined.
        if (view->doneZuliAnim->IsActive()) return Watch("dressed", 1);
        const auto icon = left.front();
        // The first tool stands for the whole change of the tail, which takes several moves in
        // ChangeTail; the other tools are tapped or dragged from their icons.
        if (icon == view->tools.front()) return ChangeTail(*view);

        if (const auto ointments = SceneObject::Find("Ointments")) return Choose(ointments);
        player.Expect(icon->Object()->name + " to take its turn");
        if (!icon->touchEnable || !Player::CanTouch(icon->Object())) return;
        Watch(icon->Object()->name + " offered", 1);
        if (icon->clickTool) return void(player.Tap(icon->Object()));
        Use(icon->Object(), 1.5f);
    }

private:
    void Watch(const std::string& milestone, float seconds) {
        player.Idle(seconds);
        player.Reach(milestone);
    }

    /// The tools of this level do their work by themselves once they have reached a target.
    void Use(Ref<SceneObject> object, float secondsToWatch) {
        const auto tool = object->GetComponent<CollisionTriggerTool>();
        // The label is built before the tool is used, so it carries the target count as it stood
        // at the start.
        const std::string work = fmt::format("{} at work {}", object->name, tool->targetColliderCount);
        // The milestone needs both a use that UseTool confirms and a tool that is gone or disabled
        // afterwards. A tool still enabled is left for a later move.
        if (UseTool(player, tool) && !(tool && tool->IsEnabled())) Watch(work, secondsToWatch);
    }

    void Brew(const MagicBottlePopupController& popup) {
        player.Expect("the potion to be brewed");
        // Once the spoon is gone the potion is only watched. The looks are reported as "stirring
        // 1", "stirring 2" and "stirring 3", and any further look repeats the third.
        if (!popup.toolSpoon) {
            player.Idle(2.5f);
            return player.Reach(fmt::format("stirring {}", std::min(++stirLooks_, 3)));
        }
        if (popup.toolSpoon->IsActive()) {
            if (Player::CanTouch(popup.toolSpoon)) Watch("spoon", 0.5f);
            return Use(popup.toolSpoon, 0);
        }
        // Nothing is picked while the popup's container is still below full scale.
        if (popup.container->LocalScale().x < 1) return;
        player.Reach("grotto");
        const auto bottle = popup.toolBottlesParent->Child(player.Pick(popup.toolBottlesParent->ChildCount()));
        // A bottle whose tool is disabled costs nothing but this move, as the next one picks
        // again.
        if (bottle->GetComponent<CollisionTriggerTool>()->IsEnabled()) Use(bottle, 2.7f);
    }

    void ChangeTail(const MakeupGameViewController& view) {
        const auto zuli = view.zuliAnimator->GetComponent<SirelleZuli>();
        const Ref<SceneObject> body = zuli->touchBody->Object();
        player.Expect("the tail to change");
        // The collider is tested before the body's activity, so the second branch means a body
        // that is shown but cannot be stroked. If no branch fits, the move does nothing.
        if (body->GetComponent<Collider2D>()->IsEnabled()) {
            Watch("stroke offered", 0.6f);
            // The stroke starts 0.5 below the body's position and runs 1.2 further down: for a
            // body at y 2, from 1.5 to 0.3.
            player.Press(Vec2(body->Position()) - Vec2(0, 0.5f));
            player.SlideTo(player.Finger() - Vec2(0, 1.2f));
            Watch("stroking", 0.3f);
        } else if (body->IsActiveInHierarchy()) {
            Watch("legs", 0.5f);
        } else if (view.toolMagicBottleDrag->IsActive()) {
            if (Player::CanTouch(view.toolMagicBottleDrag)) Watch("potion offered", 0.8f);
            Use(view.toolMagicBottleDrag, 3.1f);
        } else if (Player::CanTouch(view.toolMagicBottleClick)) {
            Watch("tools", 1);
            player.Tap(view.toolMagicBottleClick);
        }
    }

    void Choose(Ref<SceneObject> ointments) {
        player.Expect("an ointment to choose");
        if (ointments->AnchoredPosition().y > 0) return;
        player.Reach("ointments");
        player.Tap(ointments->Child(player.Pick(ointments->ChildCount())));
    }

    int stirLooks_ = 0;
};
PAVOLIA_SCRIPT(MakeupScript, "Level1");

}  // namespace
}  // namespace pavolia::playtest
