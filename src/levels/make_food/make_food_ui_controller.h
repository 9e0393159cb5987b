// The HUD controller of the make-food level, which also opens its four popups.
#pragma once

#include <vector>

#include "levels/scaffold/tool_level_hud.h"

namespace pavolia {

class MakeFoodUIController : public ToolLevelHud {
public:
    static void Describe(Type<MakeFoodUIController>& type);

    void OnCreate() override;

    /// Each popup grows out of `startPos`.
    void ShowMakeMenuPopup(Ref<SceneObject> startPos);
    void ShowMakeSaladPopup(Ref<SceneObject> startPos);
    void ShowMakePizzaPopup(Ref<SceneObject> startPos);
    void ShowMakeCupcakePopup(Ref<SceneObject> startPos);

    std::vector<Ref<SceneObject>> SecondIcons;
};

}  // namespace pavolia
