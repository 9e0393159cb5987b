// The way from the home page to a level.
#include "core/unlock_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider_2d.h"
#include "moves.h"
#include "script.h"
#include "ui/pages/map_page_view_controller.h"
#include "ui/pages/map_ui_controller.h"
#include "ui/widgets/bottom_text.h"

namespace pavolia::playtest {
namespace {

// Looks a button up by the method it calls, within the object tagged "Canvas".
Ref<SceneObject> PageButton(std::string_view method) {
    return ButtonFor(SceneObject::FindWithTag("Canvas"), method);
}

class HomeScript : public Script {
public:
    using Script::Script;

    void Move() override {
        player.Expect("the play button");
        const auto play = PageButton("OnClickPlay");
        if (!Player::CanTouch(play) || play->LocalScale().x < 1) return;
        player.Reach("ready");
        // The exchange returns the old value, so the first ready move presses back and leaves the
        // flag set, and the next one taps play.
        if (!std::exchange(triedToQuit_, true)) return player.PressBack();
        player.Tap(play);
    }

private:
    bool triedToQuit_ = false;
};
PAVOLIA_SCRIPT(HomeScript, "HomePage");

// Waits for each line to be typed in full, and skips the story after the first complete line
// unless the goal is to hear it.
class StoryScript : public Script {
public:
    using Script::Script;

    void Move() override {
        player.Expect("the story to go on");
        const auto bar = SceneObject::FindComponent<BottomText>();
        // The text is copied, to be compared with what the bar shows 0.3 seconds later. "Once"
        // that has grown to "Once upon" is still being typed, and is left for another move.
        const std::string typed = bar->bottomText->text;
        player.Idle(0.3f);
        if (typed.empty() || typed != bar->bottomText->text) return;
        player.Reach("line " + typed);
        if (!goal.hearsStories) player.Tap(PageButton("OnClickSkip"));
    }
};
PAVOLIA_SCRIPT(StoryScript, "StoryPage");

class MapScript : public Script {
public:
    using Script::Script;

    void Move() override {
        const auto map = SceneObject::FindComponent<MapPageViewController>();
        player.Expect("the marker");
        if (map->sign->LocalScale().x < 1) return;
        player.Idle(0.5f);
        player.Reach("ready");
        // The lowest level among the goal's scenes is the one to play. The loop always returns
        // after finding it, so changing `level` below does not disturb the counting.
        for (int level = 1; level <= map->roadLvs->ChildCount(); ++level) {
            if (!goal.scenes.contains(fmt::format("Level{}", level))) continue;
            // A stray tap may have reset the progress.
            level = std::min(level, UnlockManager::instance().GetUnlockMapLevel());
            // Some levels are played with the sound switched off, as a child would have it.
            const Ref<Toggle> muting = SceneObject::FindComponent<MapUIController>()->btnSound;
            // The switch should be on for even levels and off for odd ones: for level 4 it is
            // tapped if off, for level 5 if on. The move ends there, and the next one checks it
            // again before opening the level.
            if (muting->IsOn() != (level % 2 == 0)) {
                player.Expect("the sound switch");
                player.Tap(muting->Object());
                return;
            }
            player.Expect(fmt::format("level {} to open", level));
            // Levels count from 1 and children from 0, so level 3 is child 2.
            const Vec2 node = Player::MiddleOf(map->roadLvs->Child(level - 1));
            if (Player::CanTouchWorld(node)) player.TapAt(node);
            return;
        }
    }
};
PAVOLIA_SCRIPT(MapScript, "MapPage");

}  // namespace
}  // namespace pavolia::playtest
