// The page manager of level 1, in which Zuli gets ready for school on the beach.
#pragma once

#include "levels/scaffold/level_page_manager.h"

namespace pavolia {

class MakeupPageManager : public LevelPage<MakeupPageManager> {
public:
    MakeupPageManager() : LevelPage({.opensMapLevel = 2}) {}

    void OnLoadingRemoved() override { StartMakeup(); }
    void StartMakeup() { StartLevel(); }
};

}  // namespace pavolia
