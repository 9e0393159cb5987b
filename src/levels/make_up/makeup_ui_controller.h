// The HUD of the make-up level: it opens the potion popup and offers the ointments.
#pragma once

#include "levels/scaffold/tool_level_hud.h"

namespace pavolia {

class MakeupUIController : public ToolLevelHud {
public:
    static void Describe(Type<MakeupUIController>& type);

    void OnCreate() override;
    /// Comes in at once, whatever the delay.
    Routine ShowUI(float delay) override;
    void ShowMagicBottlePopup(Ref<SceneObject> btn);

    Ref<SceneObject> ointmentIcons;

private:
    void OnFirstBarBack() override;

    bool popupOpened_ = false;
};

}  // namespace pavolia
