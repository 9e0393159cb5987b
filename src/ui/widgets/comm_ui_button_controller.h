// What the home and map buttons of a HUD do.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class CommUIButtonController : public Component {
public:
    static void Describe(Type<CommUIButtonController>& type);

    void OnClickHomeButton();
    /// Asks first.
    void OnClickMapButton();
};

}  // namespace pavolia
