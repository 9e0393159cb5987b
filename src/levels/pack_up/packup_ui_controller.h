// The HUD of the pack-up level: the panel of things to find comes in where other levels have a tool bar.
#pragma once

#include "levels/scaffold/level_hud.h"

namespace pavolia {

class PackupUIController : public LevelHud {
public:
    static void Describe(Type<PackupUIController>& type);

    Routine ShowUI(float delay) override;

    Ref<SceneObject> bottomUI;
};

}  // namespace pavolia
