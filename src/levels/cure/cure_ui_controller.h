// The HUD of the cure level: its second bar offers the ice bags or the patches, and it opens the bandage popup.
#pragma once

#include <vector>

#include "levels/scaffold/tool_level_hud.h"

namespace pavolia {

class CureUIController : public ToolLevelHud {
public:
    /// The order of `SecondIcons`.
    enum Panel { kIceBags, kPatches };

    static void Describe(Type<CureUIController>& type);

    void OnCreate() override;

    using ToolLevelHud::ShowSecondBar;
    void ShowSecondBar(int index) { ShowSecondBar(SecondIcons.at(index)); }
    void ShowBandagePopup(Ref<SceneObject> startPos);

    std::vector<Ref<SceneObject>> SecondIcons;

private:
    void OnSecondBarLeaving(Ref<SceneObject> panel) override;
    void OnSecondBarGone() override;
};

}  // namespace pavolia
