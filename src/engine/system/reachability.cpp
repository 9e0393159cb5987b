/*
 * Rates each entry in the system's list of interfaces and keeps the best, so it tells that a link
 * is up, not that anything answers over it.
 */
#include "engine/system/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace pavolia {
namespace {

Reachability Through(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    if (!hasAddress || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK))
        return Reachability::NotReachable;
    // Wi-Fi and Ethernet can broadcast; a mobile data link cannot.
    return link.ifa_flags & IFF_BROADCAST ? Reachability::LocalNetwork : Reachability::CarrierNetwork;
}

}  // namespace

Reachability CurrentReachability() {
    Reachability best = Reachability::NotReachable;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return best;
    // `std::max` goes by the order of the enumerators: with mobile data and Wi-Fi both up, the
    // answer is LocalNetwork.
    for (const ifaddrs* link = links; link; link = link->ifa_next) best = std::max(best, Through(*link));
    freeifaddrs(links);
    return best;
}

}  // namespace pavolia
