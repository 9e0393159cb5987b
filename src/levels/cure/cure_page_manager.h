// The page manager of level 5, in which Zuli has her hand looked after in the nurse's room.
#pragma once

#include "levels/scaffold/level_page_manager.h"

namespace pavolia {

class CurePageManager : public LevelPage<CurePageManager> {
public:
    CurePageManager() : LevelPage({.opensMapLevel = 6, .hudDelay = 1}) {}

    void OnLoadingRemoved() override { StartCure(); }
    void StartCure() { StartLevel(); }

private:
    void OnStoryEnd() override;
};

}  // namespace pavolia
