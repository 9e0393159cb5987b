// Values on their way to a method that is known only by name.
#pragma once

#include <memory>
#include <typeinfo>

namespace pavolia {

class Relinker;

/// Points at a value of any type, which stays the caller's.
struct Argument {
    template <class T>
    static Argument Of(const T& value) {
        return {&typeid(T), const_cast<T*>(std::addressof(value))};
    }

    const std::type_info* type;
    void* value;
};

/// An argument that a scene file gives with a listener.
class BoundArgument {
public:
    virtual ~BoundArgument() = default;
    virtual Argument Get() const = 0;
    virtual std::shared_ptr<BoundArgument> Copy(const Relinker& relinker) const = 0;
};

}  // namespace pavolia
