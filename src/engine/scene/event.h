// A multicast callback. Code adds handlers; a scene file binds listeners, which are called first.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <span>

#include "engine/scene/argument.h"
#include "engine/scene/ref.h"
#include "engine/system/guard.h"

namespace pavolia {

struct MethodInfo;

/// The part of an event that scene files fill.
class Bindable {
public:
    struct Listener {
        Ref<Tracked> target;
        const MethodInfo* method;
        std::shared_ptr<BoundArgument> argument;
        bool enabled;
    };

    std::span<const Listener> Listeners() const { return listeners_ ? *listeners_ : std::span<const Listener>{}; }
    void SetListeners(std::vector<Listener> listeners);
    /// An index that the scene has not bound is ignored.
    void SetListenerEnabled(std::size_t index, bool enabled);

protected:
    void CallListeners(std::span<const Argument> arguments) const;

private:
    std::shared_ptr<const std::vector<Listener>> listeners_;
};

/// Raised in the order added, and as it was when the raise began. A handler goes when its owner does.
template <class... Args>
class Event : public Bindable {
public:
    /// `handler` takes the event's arguments, or none.
    template <class Handler>
    requires(!std::is_member_function_pointer_v<Handler>) void Add(Ref<Tracked> owner, Handler handler) {
        Append(owner, {}, std::move(handler));
    }

    /// `receiver` is a pointer or a `Ref`.
    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(const Receiver& receiver, Method method) {
        auto* target = &*receiver;
        Append(target, KeyOf(method), std::bind_front(method, target));
    }

    /// Takes off the latest handler that was added with the same two.
    template <class Method>
    void Remove(Ref<Tracked> receiver, Method method) {
        auto handlers = LiveHandlers();
        for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
            if (handler->owner != receiver || handler->key != KeyOf(method)) continue;
            handlers.erase(std::next(handler).base());
            break;
        }
        handlers_ = std::make_shared<const std::vector<Entry>>(std::move(handlers));
    }

    /// Drops what code has added; the scene's listeners stay.
    void Clear() { handlers_.reset(); }
    bool HasHandlers() const { return !LiveHandlers().empty(); }

    void Raise(Args... args) const {
        const auto handlers = handlers_;
        CallListeners(std::array<Argument, sizeof...(Args)>{Argument::Of(args)...});
        if (!handlers) return;
        for (const Entry& handler : *handlers) {
            if (handler.owner) Guarded([&] { handler.call(args...); });
        }
    }

private:
    using MethodKey = std::array<char, sizeof(&Tracked::Expire)>;
    struct Entry {
        Ref<Tracked> owner;
        MethodKey key;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    template <class Handler>
    void Append(Ref<Tracked> owner, MethodKey key, Handler handler) {
        auto handlers = LiveHandlers();
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            handlers.push_back({owner, key, std::move(handler)});
        } else {
            handlers.push_back({owner, key, [handler = std::move(handler)](Args...) mutable { handler(); }});
        }
        handlers_ = std::make_shared<const std::vector<Entry>>(std::move(handlers));
    }

    std::vector<Entry> LiveHandlers() const {
        std::vector<Entry> live;
        if (handlers_) live = *handlers_;
        std::erase_if(live, [](const Entry& handler) { return !handler.owner; });
        return live;
    }

    // Replaced whole on each change, so that a raise needs no copy.
    std::shared_ptr<const std::vector<Entry>> handlers_;
};

}  // namespace pavolia
