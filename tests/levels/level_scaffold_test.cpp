#include "core/loading.h"
#include "core/unlock_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "levels/scaffold/tool_level_view.h"
#include "support/engine_test.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "ui/popups/block_layer.h"

namespace pavolia {
namespace {

/// The clean-up level stands for all.
class LevelScaffoldTest : public EngineTest {
protected:
    void EnterLevel() {
        LoadScene("Level3");
        RunFor(1);
        Tap("SkipBtn");
        RunFor(5);
        ASSERT_TRUE(BlockLayer::blocks().empty());
    }
};

TEST_F(LevelScaffoldTest, TheFifthToolCompletesOnceAndOnlyAFirstCompletionOpensALevel) {
    for (const int completion : {1, 2}) {
        EnterLevel();
        const auto view = Get<ToolLevelView>("GameView");
        for (const auto& tool : view->tools) {
            EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), completion - 1);
            view->SetToolDone(tool->Object());
            view->SetToolDone(tool->Object());
            RunFor(1);
        }
        RunFor(1);
        EXPECT_TRUE(LevelPageManager::Current()->STEP_5);
        EXPECT_EQ(BasePageManager::sharedData().contains(kUnlockedMap), completion == 1);
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MapPage" && !Loading::current; }));
        EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), completion);
        EXPECT_EQ(UnlockManager::instance().GetUnlockMapLevel(), 4);
    }
}

TEST_F(LevelScaffoldTest, LeavingInTheMiddleOfAStepLeavesOnlyTheMusic) {
    EnterLevel();
    Press(ScreenPoint("Broom"));
    ASSERT_EQ(AudioSource::PlayingLoops().size(), 2u);
    LoadScene("MapPage");
    Step();
    EXPECT_EQ(AudioSource::PlayingLoops().size(), 1u);
}

}  // namespace
}  // namespace pavolia
