/*
 * Checks what progress survives a restart. NextRun restarts the engine, loads the manager again
 * and returns its four values as one tuple, so each expectation states the whole saved progress.
 */
#include "core/unlock_manager.h"

#include "engine/system/settings.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

class UnlockManagerTest : public EngineTest {
protected:
    /// As the next run finds it: current level, open levels, completions and the rating.
    std::tuple<int, int, int, bool> NextRun() {
        Restart();
        UnlockManager& progress = UnlockManager::instance();
        progress.Init();
        return {progress.currentLv, progress.GetUnlockMapLevel(), progress.GetLvCompleteCount(),
                progress.GetRateused()};
    }
};

TEST_F(UnlockManagerTest, ProgressOutlastsTheRunAndAResetTakesOnlyTheLevels) {
    // Holds the accessor, not the object, so each progress() asks for the manager anew after a
    // restart.
    const auto progress = &UnlockManager::instance;
    EXPECT_EQ(NextRun(), std::tuple(1, 1, 0, false));

    progress().currentLv = 3;
    progress().SaveCurrentlv();
    progress().SetMapLevel(4);
    // A lower level does not close a higher one: 4 stays the highest open.
    progress().SetMapLevel(3);
    progress().SaveLvCompleteCount();
    progress().SaveLvCompleteCount();
    progress().SaveRateused();
    EXPECT_EQ(NextRun(), std::tuple(3, 4, 2, true));

    progress().ResetMapLevel();
    EXPECT_EQ(progress().currentLv, 1);
    // The completions and the rating stay.
    EXPECT_EQ(NextRun(), std::tuple(1, 1, 2, true));

    progress().ResetLvCompleteCount();
    EXPECT_EQ(NextRun(), std::tuple(1, 1, 0, true));

    Settings::SetInt("rate_us", 2);
    EXPECT_FALSE(progress().GetRateused()) << "only a 1 means rated";
}

}  // namespace
}  // namespace pavolia
