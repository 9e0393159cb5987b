/*
 * Builds object trees from scene data or from an existing object, in stages. The roots are made
 * dormant, so nothing beneath them is active while objects and components are created; then the
 * fields are read or copied, when the whole tree exists to be linked to. `Wake` puts the roots
 * under their parent, calls `OnLoaded`, lifts the dormancy and runs the activation hooks. If a
 * stage throws, the roots made so far are destroyed and the error goes on to the caller.
 */
#include "engine/scene/scene_builder.h"

#include <set>

#include "engine/graphics/background_load.h"
#include "engine/scene/field_error.h"
#include "engine/scene/type.h"
#include "engine/system/main_thread.h"

namespace pavolia {
namespace {

/// Every text in `data` that could name a picture, which always lies in a folder.
void CollectPaths(const Data& data, std::set<std::string>& texts) {
    if (data.IsScalar()) {
        if (data.AsString().find('/') != std::string::npos) texts.insert(data.AsString());
    } else if (data.IsList()) {
        for (const Data& item : data.Items()) CollectPaths(item, texts);
    } else if (data.IsMap()) {
        for (const auto& [key, value] : data.Entries()) CollectPaths(value, texts);
    }
}

void ReadPlacement(SceneObject& object, const Data& data) {
    if (const Data* anchor = data.Find("anchor")) {
        // Two numbers name a point and serve as both corners: [0.5, 1] sets minimum and maximum
        // alike to (0.5, 1). Four give the minimum and then the maximum.
        const Vec4 box = anchor->Items().size() == 2 ? Vec4(anchor->AsVec2(), anchor->AsVec2()) : anchor->AsVec4();
        object.SetAnchors({box[0], box[1]}, {box[2], box[3]});
    }
    if (const Data* pivot = data.Find("pivot")) object.SetPivot(pivot->AsVec2());
    if (const Data* size = data.Find("size")) object.SetSizeDelta(size->AsVec2());
    if (const Data* position = data.Find("position")) {
        // This call is here for z. The x and y it derives from the anchors are overwritten by the
        // next call, so (10, 20, 5) ends as z 5 and an anchored position of (10, 20).
        object.SetLocalPosition(position->AsVec3());
        object.SetAnchoredPosition(position->AsVec3());
    }
    if (const Data* rotation = data.Find("rotation")) object.SetLocalRotation(rotation->AsFloat());
    if (const Data* scale = data.Find("scale")) object.SetLocalScale(scale->AsVec3(1));
}

// Depth first, so of several equal texts the first in file order is found; keys are not compared.
const Data* FindText(const Data& data, const std::string& text) {
    if (data.IsList()) {
        for (const Data& item : data.Items()) {
            if (const Data* found = FindText(item, text)) return found;
        }
    } else if (data.IsMap()) {
        for (const auto& [key, value] : data.Entries()) {
            if (const Data* found = FindText(value, text)) return found;
        }
    }
    return data.IsScalar() && data.AsString() == text ? &data : nullptr;
}

const Data& PlaceOf(const FieldError& error, const Data& fields) {
    const Data* field = fields.Find(error.field);
    const Data* value = field ? FindText(*field, error.value) : nullptr;
    // Falls back from the exact value to its field, and then to the component's fields as a whole.
    return value ? *value : field ? *field : fields;
}

}  // namespace

std::vector<Ref<SceneObject>> SceneBuilder::Build(std::span<const Data> objects, Ref<SceneObject> parent) {
    std::set<std::string> paths;
    for (const Data& data : objects) CollectPaths(data, paths);
    // Built-in pictures are read as their fields are, one after another, so what a build names is fetched side by side
    // first; the window waits for them as long as for any picture it needs at once. Paths that name no picture are
    // passed over, and pictures that the build leaves alone are let go at its end.
    const std::vector<Shared<Texture>> fetched = LoadSideBySide({paths.begin(), paths.end()});
    SceneBuilder builder;
    try {
        // `MakeComponent` only notes the fields in `unread_`. They are read in the next loop, when
        // the objects and components of every root exist, so a field may refer to something later
        // in the file.
        for (const Data& data : objects) builder.MakeObject(builder.NewRoot(), data);
        for (const Unread& unread : builder.unread_) {
            Component& component = *unread.component;
            builder.Blaming(component, [&] {
                const Linker linker{component.Object(), builder.roots_};
                // Casting to `void*` with `dynamic_cast` gives the address of the most derived
                // object, whatever the offset of its `Component` base.
                TypeInfo::Of(component).ReadFields(dynamic_cast<void*>(&component), *unread.fields, linker);
            });
        }
        builder.Wake(parent);
    } catch (...) {
        builder.Discard();
        throw;
    }
    return builder.roots_;
}

Ref<SceneObject> SceneBuilder::Copy(const SceneObject& original, Ref<SceneObject> parent) {
    SceneBuilder builder;
    Relinker relinker;
    try {
        builder.CopyObject(original, builder.NewRoot(), relinker);
        // Fields follow once the whole tree is copied, because by then the relinker has been given
        // each original together with its copy.
        for (const auto& [from, to] : builder.copies_) {
            TypeInfo::Of(*from).CopyFields(dynamic_cast<void*>(from.Get()), dynamic_cast<void*>(to.Get()), relinker);
        }
        builder.Wake(parent);
    } catch (...) {
        builder.Discard();
        throw;
    }
    return builder.roots_.front();
}

void SceneBuilder::Discard() {
    for (const auto& root : roots_) {
        // Hooks that ran during `Wake` may have destroyed a root already.
        if (root) root->DestroyNow();
    }
}

void SceneBuilder::Blaming(const Component& component, const std::function<void()>& step) const {
    try {
        step();
    } catch (const std::exception& error) {
        const auto source = std::ranges::find_if(unread_, [&](const Unread& u) { return u.component == &component; });
        // `Copy` leaves `unread_` empty, so its errors have no place in a file and pass through
        // unchanged.
        if (source == unread_.end()) throw;
        // `FieldError` is itself a `ContentError`, so it has to be tested first or it would go on
        // without its place.
        if (const auto* inField = dynamic_cast<const FieldError*>(&error)) {
            PlaceOf(*inField, *source->fields).Fail(error.what());
        }
        if (dynamic_cast<const ContentError*>(&error)) throw;
        // Other exceptions know nothing of the file, so the component's type is put before their
        // message and the place is that of its fields.
        source->fields->Fail(fmt::format("{}: {}", ReadableName(typeid(component)), error.what()));
    }
}

SceneObject& SceneBuilder::NewRoot() {
    SceneObject& root = *roots_.emplace_back(SceneObject::Create(""));
    // Activity needs an active parent, so this one flag keeps everything later created under the
    // root inactive until `Wake` clears it.
    root.dormant_ = true;
    root.RefreshActive();
    return root;
}

void SceneBuilder::MakeObject(SceneObject& object, const Data& data) {
    data.AllowOnly({"name", "active", "tag", "layer", "position", "rotation", "scale", "size", "pivot", "anchor",
                    "components", "children"});
    if (const Data* name = data.Find("name")) object.name = name->AsString();
    // Set directly, since `SetActive` would go on to refresh the hierarchy and might run hooks.
    if (const Data* active = data.Find("active")) object.active_ = active->AsBool();
    if (const Data* tag = data.Find("tag")) object.tag = tag->AsString();
    if (const Data* layer = data.Find("layer")) {
        const auto index = LayerByName(layer->AsString());
        if (!index) layer->Fail(fmt::format("unknown layer '{}'", layer->AsString()));
        object.layer = *index;
    }
    ReadPlacement(object, data);
    if (const Data* components = data.Find("components")) {
        for (const auto& [key, fields] : components->Entries()) MakeComponent(object, key, fields);
    }
    if (const Data* children = data.Find("children")) {
        for (const Data& child : children->Items()) MakeObject(*SceneObject::Create("", &object), child);
    }
}

void SceneBuilder::MakeComponent(SceneObject& object, const std::string& key, const Data& fields) {
    // What follows '#' only tells keys apart: "Button#2" looks up "Button". Without a '#',
    // `substr` takes the whole key.
    const TypeInfo* type = TypeInfo::ByName(key.substr(0, key.find('#')));
    if (!type || !type->create) fields.Fail(fmt::format("unknown component '{}'", key));
    object.Attach(type->create());
    // Points into the caller's data, which has to stay in place until the build ends.
    unread_.push_back({object.components_.back(), &fields});
}

void SceneBuilder::CopyObject(const SceneObject& original, SceneObject& copy, Relinker& relinker) {
    relinker.Pair(original, copy);
    copy.name = original.name;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.active_ = original.active_;
    copy.SetAnchors(original.anchorMin_, original.anchorMax_);
    copy.SetPivot(original.pivot_);
    copy.SetSizeDelta(original.sizeDelta_);
    copy.SetAnchoredPosition(original.anchoredPosition_);
    // Together with the anchored position this stands in for the local position, which would
    // depend on the size and pivot of a parent.
    copy.z_ = original.z_;
    copy.SetLocalRotation(original.rotation_);
    copy.SetLocalScale(original.scale_);
    for (const auto& component : original.components_) {
        const TypeInfo& type = TypeInfo::Of(*component);
        // A type that has no way to create an instance is left out of the copy.
        if (!type.create) continue;
        copy.Attach(type.create());
        relinker.Pair(*component, *copy.components_.back());
        copies_.emplace_back(component, copy.components_.back());
    }
    for (const auto& child : original.children_) CopyObject(*child, *SceneObject::Create("", &copy), relinker);
}

void SceneBuilder::Wake(Ref<SceneObject> parent) {
    std::vector<Ref<Component>> components;
    for (const auto& root : roots_) {
        // The root is still dormant, so moving it changes no activity and runs no hooks.
        // `LocalPose` keeps its numbers, which now count from the new parent.
        root->SetParent(parent, Keep::LocalPose);
        root->CollectComponents(components, true);
    }
    for (const auto& component : components) {
        // The `OnLoaded` of one component may have destroyed another that was collected.
        if (component) Blaming(*component, [&] { component->OnLoaded(); });
    }
    // Dormancy is lifted from all the roots before any hook runs, so a hook in the first tree
    // finds the later ones marked active too. `MarkActive` sets flags only.
    for (const auto& root : roots_) {
        if (!root) continue;
        root->dormant_ = false;
        root->MarkActive();
    }
    SceneObject::RunActivationHooks(components);
}

}  // namespace pavolia
