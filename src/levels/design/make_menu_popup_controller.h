// The design popup of the make-food level, for the menu card.
#pragma once

#include "levels/design/design_popup.h"

namespace pavolia {

class MakeMenuPopupController : public DesignPopup {
public:
    static void Describe(Type<MakeMenuPopupController>& type);

    MakeMenuPopupController()
        : DesignPopup({.patternPrefix = "Level4/pattern/pattern", .blank = {0, 0, 3}, .strokeEndsAtEdge = false}) {}

    void OnFirstFrame() override;

    /// The card; its child "Stickers" takes the stickers.
    Ref<SceneObject> menuContainer;

private:
    void HandBack(const Design& design) override;
};

}  // namespace pavolia
