// The page manager of level 3, in which Zuli cleans up the science classroom.
#pragma once

#include "levels/scaffold/level_page_manager.h"

namespace pavolia {

class CleanupPageManager : public LevelPage<CleanupPageManager> {
public:
    CleanupPageManager() : LevelPage({.opensMapLevel = 4, .hudDelay = 2}) {}

    void OnLoadingRemoved() override { StartCleanup(); }
    void StartCleanup() { StartLevel(); }
};

}  // namespace pavolia
