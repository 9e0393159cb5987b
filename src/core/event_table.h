// Handlers by event name, all of one type for each name: the workings of `Messenger` and `MessengerBehaviour`.
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/argument.h"
#include "engine/scene/ref.h"

namespace pavolia {

/// A receiver and what to call on it. Its type is that of its parameters, without const and references.
class EventHandler {
public:
    /// `receiver` is a pointer or a `Ref`.
    template <class Receiver, class Owner, class... Params>
    EventHandler(const Receiver& receiver, void (Owner::*method)(Params...))
        : EventHandler(&*receiver, std::function<void(Params...)>(std::bind_front(method, &*receiver))) {
        method_.resize(sizeof method);
        std::memcpy(method_.data(), &method, sizeof method);
    }

    /// A lambda cannot be named again, so it stays until its owner goes or the table is emptied.
    template <class Lambda>
    requires std::is_class_v<Lambda> EventHandler(Ref<Tracked> owner, Lambda lambda) : owner_(owner) {
        Wrap(std::function(std::move(lambda)));
    }

private:
    friend class EventTable;

    template <class... Params>
    void Wrap(std::function<void(Params...)> function) {
        type_ = &typeid(void(std::remove_cvref_t<Params>...));
        call_ = [function = std::move(function)]([[maybe_unused]] std::span<const Argument> arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                function(*static_cast<const std::remove_cvref_t<Params>*>(arguments[I].value)...);
            }
            (std::index_sequence_for<Params...>());
        };
    }

    Ref<Tracked> owner_;
    /// The bytes of the method pointer; empty for a lambda.
    std::string method_;
    const std::type_info* type_ = nullptr;
    std::function<void(std::span<const Argument>)> call_;
};

/// A handler whose owner is gone counts as removed.
class EventTable {
public:
    /// These give a complaint, and change nothing, when the event's handlers are of another type.
    [[nodiscard]] std::string Add(const std::string& name, EventHandler handler);
    [[nodiscard]] std::string Remove(const std::string& name, const EventHandler& handler);

    /// Calls the handlers as they were when it began. False, and nobody is called, when they are of another type.
    /// A string literal travels as a `std::string`.
    template <class... Args>
    [[nodiscard]] bool Dispatch(const std::string& name, const Args&... args) {
        return Call(name, typeid(void(Carried<Args>...)),
                    std::array<Argument, sizeof...(Args)>{Argument::Of<Carried<Args>>(args)...});
    }

    bool Has(const std::string& name) { return Live(name) != nullptr; }
    void RemoveAllBut(const std::vector<std::string>& keptNames);
    /// Each event with a description of its handlers.
    std::map<std::string, std::string> List() const;

private:
    template <class T>
    using Carried = std::conditional_t<std::is_convertible_v<T, const char*>, std::string, T>;

    bool Call(const std::string& name, const std::type_info& type, std::span<const Argument> arguments);
    /// Never an empty list.
    std::vector<EventHandler>* Live(const std::string& name);

    std::map<std::string, std::vector<EventHandler>> handlers_;
};

}  // namespace pavolia
