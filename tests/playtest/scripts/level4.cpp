// The make-food level: the five tools in any order, and then the meal.
#include "design_popups.h"
#include "engine/physics/collider_2d.h"
#include "food_popups.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "moves.h"
#include "platform/ads/ads_loading_layer.h"
#include "script.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/sprite_drag.h"
#include "tools/drag/sprite_drag_hover_listener.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/foam/foam_clean_tool.h"
#include "tools/paint/render_texture_painter.h"

namespace pavolia::playtest {
namespace {

// Story and popups come before the tools, and the meal comes when no tool is left. The order and
// the two flags last for the whole run, while the view is looked up anew at the start of each move
// for the helpers to use.
class Level4Script : public Script {
public:
    using Script::Script;

    void Move() override {
        view_ = MakeFoodGameViewController::Current();
        if (FollowStory(player, goal.hearsStories)) return;
        if (PlayFoodPopup(player) || PlayDesignPopup(player)) return;

        // The tools are shuffled only once. A new shuffle at each move could turn to another tool
        // before the one in hand has finished its work.
        if (order_.empty()) {
            order_ = view_->tools;
            player.Shuffle(order_);
        }
        const auto left = ToolsLeft(player, order_);
        // With two tools left the checklist comes first, and no tool is used until the tap on its
        // button succeeds.
        if (left.size() == 2 && !readChecklist_) return ReadChecklist();
        left.empty() ? Serve() : Use(left.front()->Object());
    }

private:
    void ReadChecklist() {
        player.Expect("the checklist's button");
        readChecklist_ = player.Tap(SceneObject::Find("ChecklistButton"));
    }

    void Use(Ref<SceneObject> icon) {
        if (Player::CanTouch(icon)) player.Reach("tool bar");
        if (const auto tool = icon->GetComponent<CollisionTriggerTool>()) {
            UseTool(player, tool);
        } else {
            // The icon without a CollisionTriggerTool is scrubbed with, until the brush is active
            // and takes its place.
            Scrub(view_->brushTool->Object()->IsActive() ? view_->brushTool->Object() : icon);
        }
    }

    /// To and fro over the dirt, row by row.
    void Scrub(Ref<SceneObject> tool) {
        player.Expect("a use for " + tool->name);
        const auto drag = tool->GetComponent<UIDrag>();
        if (!player.Grab(tool) || !drag->isDragging()) return;
        const Vec2 middle = view_->dirtyPainter->Object()->Position();
        float side = 1.9f;
        // The side flips after each row, so the finger goes from -1.9 to 1.9 at row 0.8, then from
        // 1.9 back to -1.9 at row 0.4, and never crosses the dirt between rows. Only these two
        // rows, being above 0, are reported.
        for (const float row : {0.8f, 0.4f, 0.0f, -0.4f, -0.8f}) {
            player.SlideTo(middle + Vec2(-side, row));
            player.SlideTo(middle + Vec2(side, row));
            side = -side;
            // The tool may stop being dragged partway, and the rest of the rows would then move an
            // empty finger.
            if (!drag->isDragging()) break;
            if (row > 0) player.Reach(fmt::format("{} row {}", tool->name, row));
        }
        player.Idle(0.5f);
        player.Reach(tool->name + " used");
    }

    void Serve() {
        player.Expect("the meal to be served");
        // The cupcake, served last, is eaten as the level ends.
        if (!view_->cupcakeParent || !view_->cupcakeParent->GetComponent<Collider2D>()->IsEnabled()) return;
        if (SceneObject::FindComponent<AdsLoadingLayer>()) LogError("the pizza was asked for behind the ad");
        if (!offeredOutOfTurn_) return OfferSaladOutOfTurn();

        // The order of this list is the order of the courses: a dish that no longer exists is
        // skipped, and the first one left takes the whole move. If it has no targets yet, the move
        // ends instead of trying the next dish.
        for (const auto& dish : {view_->pizzaParent, view_->saladParent, view_->cupcakeParent}) {
            if (!dish) continue;
            const auto& plates = dish->GetComponent<SpriteDragHoverListener>()->Targets();
            if (plates.empty()) return;
            const Ref<SceneObject> plate = plates.front()->Object();
            const std::string course = fmt::format("{} for {}", dish->name, plate->name);
            // Hears the guest out.
            player.Idle(3);
            player.Reach(course + " wanted");
            Bring(dish, plate);
            player.Idle(0.8f);
            // Being under the plate is the proof that the dish was accepted. Otherwise a later
            // move offers it again.
            if (dish->Parent() == plate) player.Reach(course + " served");
            return;
        }
    }

    void OfferSaladOutOfTurn() {
        // The flag stays false while the salad cannot be touched, so the offer is repeated until
        // it has really been made.
        offeredOutOfTurn_ = Bring(view_->saladParent, view_->girlPanzi);
        player.Idle(1);
        // Anything under girlPanzi while the pizza still exists means that the wrong dish was
        // accepted.
        if (view_->pizzaParent && view_->girlPanzi->ChildCount() > 0) LogError("the salad was taken before the pizza");
    }

    // The result tells whether the dish could be picked up and carried, not whether it was taken;
    // callers look at its parent or the plate's children for that. The milestone is reached before
    // the release, while the dish is still held over the plate.
    bool Bring(Ref<SceneObject> dish, Ref<SceneObject> plate) {
        if (!Player::CanTouchWorld(dish->Position())) return false;
        player.Press(dish->Position());
        player.SlideTo(plate->Position());
        player.Idle(0.2f);
        player.Reach(fmt::format("{} held to {}", dish->name, plate->name));
        player.Release();
        return true;
    }

    Ref<MakeFoodGameViewController> view_;
    std::vector<Ref<UIToolCompleteCheck>> order_;
    bool readChecklist_ = false;
    bool offeredOutOfTurn_ = false;
};
PAVOLIA_SCRIPT(Level4Script, "Level4");

}  // namespace
}  // namespace pavolia::playtest
