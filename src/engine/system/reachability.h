// Whether the device has a network connection, going by its interfaces; nothing is sent.
#pragma once

namespace pavolia {

enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

Reachability CurrentReachability();

}  // namespace pavolia
