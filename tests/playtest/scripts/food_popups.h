// How to cook in the cupcake, pizza and salad popups.
#pragma once

#include "player.h"

namespace pavolia::playtest {

/// Makes one move in the cooking popup that is open, and tells whether one is. Once in a run it closes a popup in the
/// middle of a step, so that its dish has to be started again.
bool PlayFoodPopup(Player& player);

}  // namespace pavolia::playtest
