// How a class says, once, what content may set and call on it. Scene files, copies, listeners and by-name messages all
// use that description. Include this in source files only.
//
//   PAVOLIA_COMPONENT(Towel);
//
//   void Towel::Describe(Type<Towel>& type) {
//       type.Base<BaseTool>().Field("stains", &Towel::stains).Method("Wring", &Towel::Wring);
//   }
//
// A field may be a bool, int, float, string, vector, `Color`, `Rect`, `LayerMask`, an enumeration with `NamesOf`, a
// `Ref` to an object or component, a `Shared` asset, an `Event`, a record with its own `Describe`, a class with
// `void Read(const Data&)`, or a `std::vector` or `std::optional` of these.
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/assets/data.h"
#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace pavolia {

/// "Towel" for `typeid(Towel)`.
std::string ReadableName(const std::type_info& type);

/// Resolves the references that a file gives for a component of `holder`.
struct Linker {
    SceneObject& Resolve(const Data& path) const;

    SceneObject* holder;
    /// The top objects of what is being built.
    std::span<const Ref<SceneObject>> roots;
};

/// Leads from each object and component of an original to its copy.
class Relinker {
public:
    void Pair(const Tracked& original, Tracked& copy) { copies_[&original] = &copy; }

    /// What lies outside the original stays as it is.
    template <class T>
    Ref<T> operator()(Ref<T> original) const {
        const auto copy = copies_.find(original.Get());
        return copy == copies_.end() ? original : Ref<T>(static_cast<T*>(copy->second));
    }

private:
    std::unordered_map<const Tracked*, Tracked*> copies_;
};

using Signature = std::vector<const std::type_info*>;

struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const Data&, const Linker&)> read;
    std::function<void(const void* from, void* to, const Relinker&)> copy;
};

struct MethodInfo {
    std::string name;
    Signature parameters;
    std::function<std::any(Tracked& receiver, std::span<const Argument>)> call;
    /// Set when the method has one parameter, and a file can give it.
    std::shared_ptr<BoundArgument> (*readArgument)(const Data&, const Linker&) = nullptr;
};

struct TypeInfo {
    using Getter = const TypeInfo& (*)();

    static bool Register(const std::type_info& type, const char* name, Getter getter);
    static const TypeInfo* ByName(const std::string& name);
    /// A component of a class that is not registered passes for a plain `Component`.
    static const TypeInfo& Of(const Tracked& thing);

    /// Prefers a method that takes these arguments to one that takes none.
    const MethodInfo* FindMethod(std::string_view method, std::span<const Argument> arguments) const;
    void ReadFields(void* owner, const Data& data, const Linker& linker) const;
    void CopyFields(const void* from, void* to, const Relinker& relinker) const;

    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

template <class T>
concept Described = requires {
    &T::Describe;
};

void ReadValue(const Data& data, bool& value, const Linker&);
void ReadValue(const Data& data, int& value, const Linker&);
void ReadValue(const Data& data, float& value, const Linker&);
void ReadValue(const Data& data, std::string& value, const Linker&);
void ReadValue(const Data& data, Vec2& value, const Linker&);
void ReadValue(const Data& data, Vec3& value, const Linker&);
void ReadValue(const Data& data, Color& value, const Linker&);
void ReadValue(const Data& data, Rect& value, const Linker&);
void ReadValue(const Data& data, LayerMask& value, const Linker&);
void ReadListeners(const Data& data, Bindable& event, const Signature& signature, const Linker& linker);
void CopyListeners(const Bindable& from, Bindable& to, const Relinker& relinker);

template <class... Args>
void ReadValue(const Data& data, Event<Args...>& event, const Linker& linker) {
    ReadListeners(data, event, {&typeid(Args)...}, linker);
}

template <class T>
void ReadValue(const Data& data, Ref<T>& value, const Linker& linker) {
    if (data.IsNull()) {
        value = nullptr;
    } else if constexpr (std::same_as<T, SceneObject>) {
        value = &linker.Resolve(data);
    } else {
        value = linker.Resolve(data).GetComponent<T>();
        if (!value) data.Fail(fmt::format("'{}' has no {}", data.AsString(), ReadableName(typeid(T))));
    }
}

template <class T>
requires requires {
    T::Load("");
}
void ReadValue(const Data& data, Shared<T>& value, const Linker&) {
    value = data.IsNull() ? nullptr : Resources::Load<T>(data.AsString());
    if (!value && !data.IsNull()) LogError("{}: no {} '{}'", data.Place(), ReadableName(typeid(T)), data.AsString());
}

template <class E>
requires requires(E value) {
    NamesOf(value);
}
void ReadValue(const Data& data, E& value, const Linker&) {
    std::string choices;
    for (const auto& [name, member] : NamesOf(value)) {
        if (data.AsString() == name) return void(value = member);
        choices += fmt::format(" {}", name);
    }
    data.Fail(fmt::format("'{}' is none of:{}", data.AsString(), choices));
}

template <class T>
requires(!std::derived_from<T, Tracked> && (Described<T> || requires(T value, Data data) {
    value.Read(data);
})) void ReadValue(const Data& data, T& value, const Linker& linker) {
    if constexpr (requires { value.Read(data); }) {
        value.Read(data);
    } else {
        TypeOf<T>().ReadFields(&value, data, linker);
    }
}

template <class T>
concept Readable = requires(const Data& data, T& value, const Linker& linker) {
    ReadValue(data, value, linker);
};

template <Readable T>
void ReadValue(const Data& data, std::optional<T>& value, const Linker& linker) {
    data.IsNull() ? value.reset() : ReadValue(data, value.emplace(), linker);
}

template <Readable T>
void ReadValue(const Data& data, std::vector<T>& values, const Linker& linker) {
    values.clear();
    for (const Data& item : data.Items()) {
        T value{};
        ReadValue(item, value, linker);
        values.push_back(std::move(value));
    }
}

template <class T>
void CopyValue(const T& from, T& to, const Relinker& relinker) {
    if constexpr (kIsA<T, Ref>) {
        to = relinker(from);
    } else if constexpr (std::derived_from<T, Bindable>) {
        CopyListeners(from, to, relinker);
    } else if constexpr (kIsA<T, std::vector> && !std::same_as<T, std::vector<bool>>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], relinker);
    } else if constexpr (Described<T>) {
        TypeOf<T>().CopyFields(&from, &to, relinker);
    } else {
        to = from;
    }
}

template <class T>
struct Bound final : BoundArgument {
    static std::shared_ptr<BoundArgument> Read(const Data& data, const Linker& linker) {
        auto bound = std::make_shared<Bound>();
        ReadValue(data, bound->value, linker);
        return bound;
    }
    Argument Get() const override { return Argument::Of(value); }
    std::shared_ptr<BoundArgument> Copy(const Relinker& relinker) const override {
        auto copy = std::make_shared<Bound>();
        CopyValue(value, copy->value, relinker);
        return copy;
    }

    T value{};
};

template <class Owner>
Owner* OwnerOfDescription(void (*)(Type<Owner>&));

}  // namespace detail

template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    /// Takes over the description of a base class. `Component` goes without saying.
    template <class Parent>
    Type& Base() {
        info_.base = &TypeOf<Parent>();
        info_.toBase = [](void* self) -> void* { return static_cast<Parent*>(static_cast<T*>(self)); };
        return *this;
    }

    template <class Value, class Owner>
    Type& Field(const char* name, Value Owner::*member) {
        info_.fields.push_back({name,
                                [member](void* owner, const Data& data, const Linker& linker) {
                                    detail::ReadValue(data, static_cast<T*>(owner)->*member, linker);
                                },
                                [member](const void* from, void* to, const Relinker& relinker) {
                                    detail::CopyValue(static_cast<const T*>(from)->*member,
                                                      static_cast<T*>(to)->*member, relinker);
                                }});
        return *this;
    }

    /// A field that also notes in `given` whether a file named a value for it, found or not.
    template <class Value, class Owner>
    Type& Field(const char* name, Value Owner::*member, bool Owner::*given) {
        info_.fields.push_back({name,
                                [member, given](void* owner, const Data& data, const Linker& linker) {
                                    detail::ReadValue(data, static_cast<T*>(owner)->*member, linker);
                                    static_cast<T*>(owner)->*given = !data.IsNull();
                                },
                                [member, given](const void* from, void* to, const Relinker& relinker) {
                                    detail::CopyValue(static_cast<const T*>(from)->*member,
                                                      static_cast<T*>(to)->*member, relinker);
                                    static_cast<T*>(to)->*given = static_cast<const T*>(from)->*given;
                                }});
        return *this;
    }

    /// A method that returns a `Routine` is started on the component.
    template <class Result, class Owner, class... Params>
    Type& Method(const char* name, Result (Owner::*method)(Params...)) {
        return AddMethod<Result, std::remove_cvref_t<Params>...>(name, method);
    }

    template <class Result, class Owner, class... Params>
    Type& Method(const char* name, Result (Owner::*method)(Params...) const) {
        return AddMethod<Result, std::remove_cvref_t<Params>...>(name, method);
    }

private:
    template <class Result, class... Params, class Pointer>
    Type& AddMethod(const char* name, Pointer method) {
        const auto call = [method]<std::size_t... I>(std::index_sequence<I...>, Tracked & receiver,
                                                     [[maybe_unused]] std::span<const Argument> arguments) {
            T& self = static_cast<T&>(receiver);
            const auto invoke = [&] { return (self.*method)(*static_cast<Params*>(arguments[I].value)...); };
            if constexpr (std::is_void_v<Result>) {
                invoke();
                return std::any();
            } else if constexpr (std::same_as<Result, Routine>) {
                return std::any(self.StartRoutine(invoke()));
            } else {
                return std::any(invoke());
            }
        };
        MethodInfo info{name, {&typeid(Params)...}, std::bind_front(call, std::index_sequence_for<Params...>())};
        if constexpr (sizeof...(Params) == 1 && (detail::Readable<Params> && ...)) {
            info.readArgument = &detail::Bound<Params...>::Read;
        }
        info_.methods.push_back(std::move(info));
        return *this;
    }

    TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info;
        info.name = ReadableName(typeid(T));
        Type<T> type(info);
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
            type.template Base<Component>();
            if constexpr (std::default_initializable<T>) {
                info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            }
        }
        // A class without a description of its own has the one it inherits.
        using Owner = std::remove_pointer_t<decltype(detail::OwnerOfDescription(&T::Describe))>;
        if constexpr (std::same_as<Owner, T>) {
            T::Describe(type);
        } else {
            type.template Base<Owner>();
        }
        return info;
    }();
    return described;
}

}  // namespace pavolia

/// Makes a class known by its name.
#define PAVOLIA_COMPONENT(Name)                         \
    [[maybe_unused]] static const bool k##Name##Known = \
        ::pavolia::TypeInfo::Register(typeid(Name), #Name, &::pavolia::TypeOf<Name>)
