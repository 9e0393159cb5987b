// The pack-up level: a miss, a hint, every item in an order of the seed's choosing, and then the closing sequence.
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "levels/pack_up/hidden_select_ui.h"
#include "levels/pack_up/packup_game_view_controller.h"
#include "levels/stories/level2_story.h"
#include "moves.h"
#include "script.h"

namespace pavolia::playtest {
namespace {

// The miss and the hint each come once, guarded by a flag that is set only when the step has
// worked; until then a later move repeats it. After that, each move of the search tries one item.
class Level2Script : public Script {
public:
    using Script::Script;

    void Move() override {
        if (ClearTheWay(player) || FollowStory(player, goal.hearsStories)) return;
        const auto view = SceneObject::FindComponent<PackupGameViewController>();
        if (!view || !view->GetComponent<SpriteLayerInputManager>()->IsEnabled()) return;
        const auto panel = view->hiddenSelecUI;
        // A missing panel and an empty one both lead to the closing sequence, as && binds more
        // tightly than the conditional.
        panel && panel->hiddContent->ChildCount() > 0 ? Search(panel) : WatchClosing(view);
    }

private:
    void Search(Ref<HiddenSelectUI> panel) {
        player.Reach("search");
        if (!missed_) return Miss();
        // With a count of "0" the hint is passed over, so that the search is not held up by it.
        if (!hinted_ && panel->countText->text != "0") return AskForHint(panel);

        const auto item = panel->hiddContent->Child(player.Pick(panel->hiddContent->ChildCount()));
        player.Expect("finding " + item->name);
        player.TapAt(Player::MiddleOf(item));
        player.Idle(0.8f);
        // An item without a parent counts as found. One that still has its parent stays among
        // those a later move may pick.
        if (!item->Parent()) player.Reach("found " + panel->countText->text);
    }

    void Miss() {
        const Vec2 emptyWall(-2.2f, 3.9f);
        if (!Player::CanTouchWorld(emptyWall)) return;
        player.TapAt(emptyWall);
        missed_ = true;
        player.Reach("miss");
    }

    void AskForHint(Ref<HiddenSelectUI> panel) {
        player.Expect("a hint");
        player.Tap(panel->btnPrompt->Object());
        player.Idle(0.25f);
        // The hint counts as given only when its button has stopped taking touches.
        hinted_ = !panel->btnPrompt->raycastTarget;
        if (hinted_) player.Reach("hint");
    }

    void WatchClosing(Ref<PackupGameViewController> view) {
        // An inactive figure never counts, whatever its animator's time. Past 0.5 the milestone
        // falls in the second half of the animation.
        const auto isHalfWay = [](Ref<Armature> figure) {
            return figure->Object()->IsActiveInHierarchy() && figure->GetAnimator()->NormalizedTime() > 0.5f;
        };
        player.Expect("the closing sequence");
        if (isHalfWay(view->bigBag)) player.Reach("packing");
        if (view->bigBag->Object()->LocalScale().x < 0.6f) player.Reach("bag jumps");
        // The index keeps another animation of the same figure from passing for this one.
        if (view->zuliArmature->AnimationIndex() == Level2Story::ZuliAnimation::Bag && isHalfWay(view->zuliArmature)) {
            player.Reach("bag in hand");
        }
        if (isHalfWay(view->endArmature))
            player.Reach("school " + std::string(view->endArmature->GetAnimator()->CurrentState()));
    }

    bool missed_ = false;
    bool hinted_ = false;
};

PAVOLIA_SCRIPT(Level2Script, "Level2");

}  // namespace
}  // namespace pavolia::playtest
