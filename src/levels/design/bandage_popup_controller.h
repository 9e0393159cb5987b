// The design popup of the cure level, for Zuli's bandage.
#pragma once

#include "levels/design/design_popup.h"

namespace pavolia {

class BandagePopupController : public DesignPopup {
public:
    static void Describe(Type<BandagePopupController>& type);

    BandagePopupController()
        : DesignPopup({.patternPrefix = "Level5/shading/shading_", .blank = {0, 0, 1.18f}, .strokeEndsAtEdge = true}) {}

    void OnFirstFrame() override;

private:
    void HandBack(const Design& design) override;
};

}  // namespace pavolia
