/*
 * Destroys the button's whole scene object, not just this component, on its first frame.
 */
#include "platform/bridge/bridge_more_game_button.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(BridgeMoreGameButton);

void BridgeMoreGameButton::OnFirstFrame() {
    Object()->Destroy();
}

}  // namespace pavolia
