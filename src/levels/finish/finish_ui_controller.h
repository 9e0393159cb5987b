// The HUD of the finale: only the top buttons.
#pragma once

#include "levels/scaffold/level_hud.h"

namespace pavolia {

class FinishUIController : public LevelHud {
public:
    Routine ShowUI(float delay) override;
};

}  // namespace pavolia
