// A bus of one object's own, with the rules of `Messenger`. A mismatch of types throws `std::logic_error`.
#pragma once

#include <stdexcept>

#include "core/event_table.h"
#include "engine/scene/component.h"

namespace pavolia {

// Each component owns its table, so the same event name on two objects reaches separate listeners.
// Unlike on `Messenger`, no name is permanent and nothing announces a dispatch.
class MessengerBehaviour : public Component {
public:
    template <class Receiver, class Handler>
    void AddListener(const std::string& eventType, const Receiver& receiver, Handler handler) {
        Refuse(eventTable.Add(eventType, EventHandler(receiver, std::move(handler))));
    }

    template <class Receiver, class Method>
    void RemoveListener(const std::string& eventType, const Receiver& receiver, Method method) {
        Refuse(eventTable.Remove(eventType, EventHandler(receiver, method)));
    }

    template <class... Args>
    void DispatchEvent(const std::string& eventType, const Args&... args) {
        // The exception carries only the event name.
        if (!eventTable.Dispatch(eventType, args...)) throw std::logic_error(eventType);
    }

    bool HasEventListener(const std::string& eventType) { return eventTable.Has(eventType); }
    void RemoveAllListeners() { eventTable = {}; }

protected:
    // Empties the table at teardown, so that lambdas and what they captured are not held for as
    // long as something still refers to the component.
    void OnTeardown() override { RemoveAllListeners(); }

private:
    static void Refuse(const std::string& complaint);

    EventTable eventTable;
};

}  // namespace pavolia
