// The page manager of level 4, in which Zuli cooks for her friends.
#pragma once

#include "levels/scaffold/level_page_manager.h"

namespace pavolia {

class MakeFoodPageManager : public LevelPage<MakeFoodPageManager> {
public:
    MakeFoodPageManager() : LevelPage({.opensMapLevel = 5, .hudDelay = 2}) {}

    void OnLoadingRemoved() override { StartMakeFood(); }
    void StartMakeFood() { StartLevel(); }
};

}  // namespace pavolia
