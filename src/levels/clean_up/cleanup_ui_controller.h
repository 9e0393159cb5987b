// The HUD of the clean-up level, whose second bar offers the fragrances.
#pragma once

#include "levels/scaffold/tool_level_hud.h"

namespace pavolia {

class CleanupUIController : public ToolLevelHud {
public:
    static void Describe(Type<CleanupUIController>& type);

    void OnCreate() override;

    Ref<SceneObject> FragranceIcons;

private:
    void OnFirstBarBack() override;
};

}  // namespace pavolia
