// The page manager of level 6, the finale, which is all story.
#pragma once

#include "levels/scaffold/level_page_manager.h"

namespace pavolia {

class FinishPageManager : public LevelPage<FinishPageManager> {
public:
    static void Describe(Type<FinishPageManager>& type);
    FinishPageManager() : LevelPage({.opensMapLevel = 6, .hudDelay = 2, .celebration = 2, .mapDelay = 0}) {}

    void OnLoadingRemoved() override { StartFinish(); }
    void StartFinish() { StartLevel(); }

    Ref<ParticleSystem> toolDoneParticle;
};

}  // namespace pavolia
