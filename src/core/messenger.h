// The bus of named events, through which components talk without knowing each other.
//
//   Messenger::AddListener(EVENT_SHOW_TIMELINE_TEXT, this, &BottomText::ShowText);
//   Messenger::DispatchEvent(EVENT_SHOW_TIMELINE_TEXT, text, 1.5f);
#pragma once

#include <stdexcept>

#include "core/bus_events.h"
#include "core/event_table.h"
#include "engine/scene/component.h"

namespace pavolia {

class Messenger {
public:
    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };

    /// `handler` is a method of `receiver`, or a lambda that `receiver` owns; either goes when the receiver does.
    template <class Receiver, class Handler>
    static void AddListener(const std::string& eventType, const Receiver& receiver, Handler handler) {
        Refuse(Table().Add(eventType, EventHandler(receiver, std::move(handler))));
    }

    /// Silent when the event has no listeners, as after a scene change has emptied the bus.
    template <class Receiver, class Method>
    static void RemoveListener(const std::string& eventType, const Receiver& receiver, Method method) {
        Refuse(Table().Remove(eventType, EventHandler(receiver, method)));
    }

    /// What a handler throws ends the dispatch and reaches the caller.
    template <class... Args>
    static void DispatchEvent(const std::string& eventType, const Args&... args) {
        OnDispatched().Raise(eventType);
        if (!Table().Dispatch(eventType, args...)) RefuseBroadcast(eventType);
    }

    /// Raised with the name of each event as its dispatch begins, heard or not.
    static Event<const std::string&>& OnDispatched();

    /// Removes the listeners of every event that is not permanent.
    static void Cleanup();
    static void MarkAsPermanent(const std::string& eventType);
    static bool HasEventListener(const std::string& eventType);
    static void PrintEventTable();

private:
    static EventTable& Table();
    static void Refuse(const std::string& complaint);
    [[noreturn]] static void RefuseBroadcast(const std::string& eventType);
};

/// Empties the bus when the application ends.
class MessengerHelper : public Component {
protected:
    void OnCreate() override;
    void OnDeactivate() override;
};

}  // namespace pavolia
