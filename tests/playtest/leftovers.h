// What a scene must not leave behind.
#pragma once

#include <string>

namespace pavolia::playtest {

/// For the loading page, with no ad up. Names each thing that is wrong; empty when all is well.
std::string FindLeftovers();

}  // namespace pavolia::playtest
