// Weak handles. The game destroys things that others still point at, so nothing keeps a plain pointer to them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace pavolia {

namespace detail {
/// For each slot, how many things have ended in it.
inline std::vector<std::uint32_t> generations;
[[noreturn]] void ThrowDeadRef(const std::type_info& refType, bool wasSet);
}  // namespace detail

/// Anything that a `Ref` can point at, and that can own a callback.
class Tracked {
public:
    Tracked();
    virtual ~Tracked() { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return detail::generations[slot_] == generation_; }
    /// Turns every `Ref` to this false; the memory may be released later.
    void Expire();

private:
    template <class>
    friend class Ref;

    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// Reads as a null pointer once its target is gone. Reaching through an empty one throws.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (const Tracked* tracked = target) {
            slot_ = tracked->slot_;
            generation_ = tracked->generation_;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return target_ && detail::generations[slot_] == generation_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowDeadRef(typeid(Ref), target_ != nullptr);
        return target;
    }

    /// The same target as a more derived class, or none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// An order that outlasts the target, for maps and sets.
    bool operator<(const Ref& other) const {
        return slot_ != other.slot_ ? slot_ < other.slot_ : generation_ < other.generation_;
    }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = UINT32_MAX;
    std::uint32_t generation_ = 0;
};

}  // namespace pavolia
