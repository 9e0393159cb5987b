/*
 * Holds the listeners that a scene binds as an immutable shared list. A change copies the list and
 * swaps the copy in, so a call under way finishes over the list it began with.
 */
#include "engine/scene/event.h"

#include "engine/scene/type.h"

namespace pavolia {

void Bindable::SetListeners(std::vector<Listener> listeners) {
    listeners_ = std::make_shared<const std::vector<Listener>>(std::move(listeners));
}

void Bindable::SetListenerEnabled(std::size_t index, bool enabled) {
    if (index >= Listeners().size()) return;
    std::vector<Listener> listeners = *listeners_;
    listeners[index].enabled = enabled;
    SetListeners(std::move(listeners));
}

void Bindable::CallListeners(std::span<const Argument> arguments) const {
    const auto listeners = listeners_;
    if (!listeners) return;
    for (const Listener& listener : *listeners) {
        if (!listener.enabled || !listener.target) continue;
        Guarded([&] {
            if (!listener.argument) return listener.method->call(*listener.target, arguments);
            // The argument is read afresh for each call and replaces those the event was raised
            // with.
            const Argument bound = listener.argument->Get();
            return listener.method->call(*listener.target, {&bound, 1});
        });
    }
}

}  // namespace pavolia
