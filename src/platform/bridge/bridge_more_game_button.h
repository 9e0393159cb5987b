// The native SDK's own more-games button. The SDK has no more-games view to open, so the button removes itself.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class BridgeMoreGameButton : public Component {
protected:
    void OnFirstFrame() override;
};

}  // namespace pavolia
