/*
 * Makes one device and hands it out through aliasing pointers, which point at its members but
 * share one reference count.
 */
#include "platform/simulated/simulated_device.h"

#include "engine/system/global.h"
#include "platform/bridge/android_helper.h"

namespace pavolia {

SimulatedDevice& SimulatedDevice::Install() {
    // Each pointer keeps the whole device alive.
    const auto device = std::make_shared<SimulatedDevice>();
    AndroidHelper::SetRuntime({device, &device->phone});
    Global<AdNetworks>() = {
        .main = {device, &device->mainNetwork},
        .video = {device, &device->videoNetwork},
        .crossPromo = {device, &device->crossPromoNetwork},
    };
    // The reference stays valid while one of those pointers is held.
    return *device;
}

}  // namespace pavolia
