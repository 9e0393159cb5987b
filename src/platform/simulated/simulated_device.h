// The simulated phone with its three ad networks, which let the game's phone paths run on a desktop.
#pragma once

#include "platform/simulated/simulated_networks.h"
#include "platform/simulated/simulated_phone.h"

namespace pavolia {

struct SimulatedDevice {
    /// Puts the device behind the bridge and the ads manager for as long as the engine runs. Call it before the first
    /// scene is loaded. The result is for changing how the device behaves.
    static SimulatedDevice& Install();

    SimulatedPhone phone;
    SimulatedMainNetwork mainNetwork;
    SimulatedVideoNetwork videoNetwork;
    SimulatedCrossPromoNetwork crossPromoNetwork;
};

}  // namespace pavolia
