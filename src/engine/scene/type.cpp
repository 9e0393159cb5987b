/*
 * Links the text of data files to C++ classes. Register fills a table of getters by name and by
 * type, and the other TypeInfo functions look up descriptions there or search a class and its
 * bases for fields and methods. ReadFields goes through the keys of a file and has the matching
 * fields read their values, with object paths resolved through the Linker. CopyFields does the
 * same work for copies, with a Relinker for the references.
 */
#include "engine/scene/type.h"

#include <cxxabi.h>

#include <typeindex>

namespace pavolia {
namespace {

struct Registry {
    std::unordered_map<std::string, TypeInfo::Getter> byName;
    std::unordered_map<std::type_index, TypeInfo::Getter> byType;
};

// Built on the first call, so a Register call during static initialisation finds it ready,
// whatever order the source files are initialised in.
Registry& KnownTypes() {
    static Registry registry;
    return registry;
}

/// The first method of that name that `fits`, looking from the class up through its bases.
template <class Fits>
const MethodInfo* FirstMethod(const TypeInfo& type, std::string_view name, const Fits& fits) {
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const MethodInfo& method : level->methods) {
            if (method.name == name && fits(method)) return &method;
        }
    }
    return nullptr;
}

/// Picks a listener's method for the argument that the file gives with it, if any, or else for the event's own.
const MethodInfo* MethodForListener(const Tracked& target, const Data& listener, const Signature& signature) {
    const TypeInfo& type = TypeInfo::Of(target);
    const std::string& name = listener["call"].AsString();
    // The argument's type is not compared here: the first method of that name that can read one
    // from a file wins.
    if (listener.Find("with")) return FirstMethod(type, name, [](const MethodInfo& m) { return m.readArgument; });
    std::vector<Argument> arguments;
    for (const std::type_info* parameter : signature) arguments.push_back({parameter, nullptr});
    return type.FindMethod(name, arguments);
}

Bindable::Listener ReadListener(const Data& data, const Signature& signature, const Linker& linker) {
    data.AllowOnly({"target", "call", "with", "component", "enabled"});
    SceneObject& object = linker.Resolve(data["target"]);
    const Data* component = data.Find("component");
    const Data* with = data.Find("with");
    const Data* enabled = data.Find("enabled");

    // The object itself comes first, then its components in order, and the first fit is taken; a
    // component entry narrows this to one exact class name.
    std::vector<Ref<Tracked>> candidates{&object};
    candidates.insert(candidates.end(), object.Components().begin(), object.Components().end());
    for (const auto& target : candidates) {
        if (component && TypeInfo::Of(*target).name != component->AsString()) continue;
        if (const MethodInfo* method = MethodForListener(*target, data, signature)) {
            return {target, method, with ? method->readArgument(*with, linker) : nullptr,
                    !enabled || enabled->AsBool()};
        }
    }
    data.Fail(fmt::format("nothing on {} has a method '{}' that takes {}", object.Path(), data["call"].AsString(),
                          with ? "one argument" : "this event's arguments or none"));
}

/// The object of that name nearest to the holder: in its own tree first, then in each ancestor's.
SceneObject* Nearest(const Linker& linker, std::string_view name) {
    // From Bar in Canvas, a name is sought below Bar, then on Bar itself, then below Canvas, then
    // on Canvas itself.
    for (SceneObject* around = linker.holder; around; around = around->Parent()) {
        if (SceneObject* found = around->FindDescendant(name)) return found;
        if (around->name == name) return around;
    }
    // Only the linker's roots are searched, with the names of all roots tried before anything
    // below them. A path reaches other roots by starting with a slash.
    for (const auto& root : linker.roots) {
        if (root->name == name) return root;
    }
    for (const auto& root : linker.roots) {
        if (SceneObject* found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

SceneObject* RootNamed(const Linker& linker, std::string_view name) {
    for (const auto roots : {linker.roots, std::span(SceneObject::Roots())}) {
        for (const auto& root : roots) {
            if (root->name == name) return root;
        }
    }
    return nullptr;
}

// Canvas/Bar yields Canvas and leaves Bar; then Bar yields Bar, where the cut of 4 is capped at
// the 3 characters left.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

}  // namespace

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    std::string name = plain ? plain.get() : type.name();
    for (const std::string_view scope : {"pavolia::", "(anonymous namespace)::"}) {
        for (std::size_t at; (at = name.find(scope)) != name.npos;) name.erase(at, scope.size());
    }
    return name;
}

// A leading slash starts at a root, a leading dot at the holder, and a bare name at the nearest
// match. So ../Bar goes to the holder's parent and then to its child Bar. A step that finds
// nothing ends the walk with null, and the path fails.
SceneObject& Linker::Resolve(const Data& path) const {
    std::string_view rest = path.AsString();
    SceneObject* object = holder;
    if (rest.starts_with('/')) {
        rest.remove_prefix(1);
        object = RootNamed(*this, TakeStep(rest));
    } else if (!rest.starts_with('.')) {
        object = Nearest(*this, TakeStep(rest));
    }
    while (object && !rest.empty()) {
        const std::string_view step = TakeStep(rest);
        if (step != ".") object = step == ".." ? object->Parent() : object->FindChild(step);
    }
    if (!object) path.Fail(fmt::format("no object '{}' is found from {}", path.AsString(), holder->Path()));
    return *object;
}

bool TypeInfo::Register(const std::type_info& type, const char* name, Getter getter) {
    KnownTypes().byType[type] = getter;
    // A second class of the same name throws, as ByName could give only one of them.
    if (!KnownTypes().byName.emplace(name, getter).second) throw std::logic_error(fmt::format("two classes {}", name));
    return true;
}

const TypeInfo* TypeInfo::ByName(const std::string& name) {
    const auto known = KnownTypes().byName.find(name);
    return known == KnownTypes().byName.end() ? nullptr : &known->second();
}

const TypeInfo& TypeInfo::Of(const Tracked& thing) {
    // Here typeid sees the object's real class. One that was not registered is described as a
    // plain Component, even when a base nearer to it is registered.
    const auto known = KnownTypes().byType.find(typeid(thing));
    return known == KnownTypes().byType.end() ? TypeOf<Component>() : known->second();
}

// An exact match anywhere up the bases beats a method without parameters, even one in the class
// itself. Types must be equal, so an int does not fit a float.
const MethodInfo* TypeInfo::FindMethod(std::string_view method, std::span<const Argument> arguments) const {
    const MethodInfo* exact = FirstMethod(*this, method, [arguments](const MethodInfo& candidate) {
        return std::ranges::equal(candidate.parameters, arguments,
                                  [](const std::type_info* wanted, Argument given) { return *wanted == *given.type; });
    });
    return exact ? exact : FirstMethod(*this, method, [](const MethodInfo& m) { return m.parameters.empty(); });
}

void TypeInfo::ReadFields(void* owner, const Data& data, const Linker& linker) const {
    for (const auto& [key, value] : data.Entries()) {
        void* self = owner;
        // In the step, toBase must run before level moves on, as it shifts the pointer from this
        // level to its base, which can lie at another address.
        for (const TypeInfo* level = this;; self = level->toBase(self), level = level->base) {
            const auto field = std::ranges::find(level->fields, key, &FieldInfo::name);
            if (field != level->fields.end()) {
                field->read(self, value, linker);
                break;
            }
            if (!level->base) value.Fail(fmt::format("{} has no field '{}'", name, key));
        }
    }
}

void TypeInfo::CopyFields(const void* from, void* to, const Relinker& relinker) const {
    if (base) base->CopyFields(toBase(const_cast<void*>(from)), toBase(to), relinker);
    for (const FieldInfo& field : fields) field.copy(from, to, relinker);
}

namespace detail {

void ReadValue(const Data& data, bool& value, const Linker&) {
    value = data.AsBool();
}

void ReadValue(const Data& data, int& value, const Linker&) {
    value = data.AsInt();
}

void ReadValue(const Data& data, float& value, const Linker&) {
    value = data.AsFloat();
}

void ReadValue(const Data& data, std::string& value, const Linker&) {
    value = data.AsString();
}

void ReadValue(const Data& data, Vec2& value, const Linker&) {
    value = data.AsVec2();
}

void ReadValue(const Data& data, Vec3& value, const Linker&) {
    value = data.AsVec3();
}

void ReadValue(const Data& data, Color& value, const Linker&) {
    value = data.AsColor();
}

void ReadValue(const Data& data, Rect& value, const Linker&) {
    value = data.AsRect();
}

void ReadValue(const Data& data, LayerMask& value, const Linker&) {
    // Cleared first, so the listed layers replace the field's default, and an empty list gives
    // none.
    value.bits = 0;
    for (const Data& name : data.Items()) {
        const auto layer = LayerByName(name.AsString());
        if (!layer) name.Fail(fmt::format("unknown layer '{}'", name.AsString()));
        value.bits |= LayerMask::Only(*layer).bits;
    }
}

void ReadListeners(const Data& data, Bindable& event, const Signature& signature, const Linker& linker) {
    // Collected apart, so a listener that fails to read leaves the event as it was.
    std::vector<Bindable::Listener> listeners;
    for (const Data& item : data.Items()) listeners.push_back(ReadListener(item, signature, linker));
    event.SetListeners(std::move(listeners));
}

void CopyListeners(const Bindable& from, Bindable& to, const Relinker& relinker) {
    std::vector<Bindable::Listener> listeners;
    // Taken by value, so that relinking the target does not touch the source's listener.
    for (Bindable::Listener listener : from.Listeners()) {
        listener.target = relinker(listener.target);
        // An argument may hold references of its own, so it gets the relinker too; it is null when
        // the file gave none.
        if (listener.argument) listener.argument = listener.argument->Copy(relinker);
        listeners.push_back(std::move(listener));
    }
    to.SetListeners(std::move(listeners));
}

}  // namespace detail
}  // namespace pavolia
