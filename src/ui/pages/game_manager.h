// The names of the bus events that belong to no one page.
#pragma once

#include "core/bus_events.h"
#include "engine/system/global.h"

namespace pavolia {

class GameManager {
public:
    /// Raised when an alert, a tip or a photo popup opens.
    static constexpr const char* EVENT_POPUP = pavolia::EVENT_POPUP;
    static constexpr const char* EVENT_UIEVENT_SET_PROGRESS = "EVENT_UIEVENT_SET_PROGRESS";

    static GameManager& Instance() { return Global<GameManager>(); }
};

}  // namespace pavolia
