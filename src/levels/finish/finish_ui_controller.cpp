/*
 * Waits out the delay, then drops in the top buttons and nothing else.
 */
#include "levels/finish/finish_ui_controller.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(FinishUIController);

Routine FinishUIController::ShowUI(float delay) {
    co_await Wait(delay);
    co_await DropInTopButtons();
}

}  // namespace pavolia
