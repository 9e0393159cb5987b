// Plays the popups in which the menu card and the bandage are designed.
#pragma once

#include "player.h"

namespace pavolia::playtest {

/// Makes one move in whichever design popup is open, and tells whether one is.
bool PlayDesignPopup(Player& player);

}  // namespace pavolia::playtest
