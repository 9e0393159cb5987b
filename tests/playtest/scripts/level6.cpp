// The finale: the dialogue in the rain, and the closing texts, heard to their end or skipped at one of them.
#include "engine/animation/particle_system.h"
#include "engine/canvas/text.h"
#include "engine/tween/tween.h"
#include "levels/stories/level6_story.h"
#include "moves.h"
#include "script.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia::playtest {
namespace {

// The state of `next` divides the finale: inactive, the story is still running; active with an
// "OnNext" button, the closing panel waits for a tap; active without that button, the closing
// texts are running.
class FinishScript : public Script {
public:
    using Script::Script;

    void Move() override {
        const auto story = SceneObject::FindComponent<Level6Story>();
        if (!story->next->IsActive()) {
            player.Expect("the story to go on");
            if (story->scaleAppearPar->IsPlaying()) {
                player.Idle(1);
                player.Reach("scales");
            }
            FollowStory(player, goal.hearsStories);
        } else if (const auto play = ButtonFor(story->next, "OnNext")) {
            player.Expect("the closing texts to start");
            player.Idle(1);
            player.Reach("closing panel");
            player.Tap(play);
        } else {
            FollowClosingTexts(story);
        }
    }

private:
    void FollowClosingTexts(Ref<Level6Story> story) {
        player.Expect("the closing texts to end");
        const std::string text = story->nextText->text;
        const auto skip = story->btnSkip->Object();
        // A text is reported only when it is not empty and no tween is at work on it, so
        // half-typed lines never become milestones.
        if (!text.empty() && !tween::IsTweening(story->nextText)) {
            player.Reach(text);
            // The choice is made anew at each look at a finished text, so a run may skip at any of
            // them or at none. A goal that hears the stories never skips.
            if (!goal.hearsStories && player.Pick(2) == 0) player.Tap(skip);
        }
        if (!skip->IsActive() && !BlockLayer::blocks().empty()) {
            player.Idle(0.6f);
            player.Reach("celebration");
        }
    }
};
PAVOLIA_SCRIPT(FinishScript, "Level6");

}  // namespace
}  // namespace pavolia::playtest
