// The page manager of level 2, in which Zuli packs her school bag.
#pragma once

#include "levels/scaffold/level_page_manager.h"

namespace pavolia {

class PackupPageManager : public LevelPage<PackupPageManager> {
public:
    PackupPageManager() : LevelPage({.opensMapLevel = 3}) {}

    void OnLoadingRemoved() override { StartPackup(); }
    void StartPackup() { StartLevel(); }
};

}  // namespace pavolia
