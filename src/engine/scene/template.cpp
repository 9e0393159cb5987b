/*
 * Objects from files are flattened here until no reference to a template or rig is left. Expand
 * starts from the template, the rig or an empty map, and Apply lays the object's own entries over
 * that, sending its children through Expand again. Load expands a template's file in the same way,
 * so one template can build on another.
 */
#include "engine/scene/template.h"

#include "engine/animation/rig.h"
#include "engine/assets/content.h"
#include "engine/scene/scene_builder.h"
#include "engine/system/global.h"
#include "engine/system/guard.h"

namespace pavolia {
namespace {

/// Marks a template as being read, to catch one that contains itself.
class Reading {
public:
    explicit Reading(const std::string& name) { Global<Names>().names.push_back(name); }
    // Runs on an exception too, so a template that fails to load does not stay marked.
    ~Reading() { Global<Names>().names.pop_back(); }

    static bool Includes(const std::string& name) { return std::ranges::count(Global<Names>().names, name) > 0; }

private:
    struct Names {
        std::vector<std::string> names;
    };
};

// Maps merge key by key, while lists and single values replace the old ones. A key ending in +
// appends instead: [a] under tags and [b] under tags+ give [a, b].
void Merge(Data& base, const Data& change) {
    for (const auto& [key, value] : change.Entries()) {
        const bool adds = key.ends_with('+');
        const std::string name = adds ? key.substr(0, key.size() - 1) : key;
        Data* old = base.Find(name);
        if (adds && old) {
            std::ranges::copy(value.Items(), std::back_inserter(old->Items()));
        } else if (value.IsMap()) {
            // Even without an old map the value is merged, into an empty one, so that nested keys
            // lose their + too.
            Merge(old && old->IsMap() ? *old : base.Set(name, value.NewMap()), value);
        } else {
            base.Set(name, value);
        }
    }
}

/// The least deep object of that name below `object`; only among its children when not `deep`.
Data* FindBelow(Data& object, std::string_view name, bool deep) {
    std::vector<Data*> queue{&object};
    // By index, because push_back may move the queue's elements.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Data* children = queue[i]->Find("children");
        if (!children) continue;
        for (Data& child : children->Items()) {
            const Data* childName = child.Find("name");
            if (childName && childName->AsString() == name) return &child;
            if (deep) queue.push_back(&child);
        }
    }
    return nullptr;
}

// The first step is sought at any depth, the later ones only among direct children. For
// Panel/Title, Panel is taken from 0 to 5, then Title from 6 to 11, and start becomes 12, past the
// size of 11.
Data& FindOverridden(Data& object, std::string_view path, const Data& where) {
    Data* found = &object;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        found = FindBelow(*found, path.substr(start, end - start), start == 0);
        if (!found) where.Fail(fmt::format("there is no object '{}' to override", path));
        start = end + 1;
    }
    return *found;
}

// Overrides change the base at once, but the object's own children join only in the final Merge,
// so an override reaches objects of the base and not those added beside it, whatever the order of
// the keys.
void Apply(Data& object, const Data& change) {
    Data own = change.NewMap();
    for (const auto& [key, value] : change.Entries()) {
        if (key == "overrides") {
            for (const auto& [path, inner] : value.Entries()) {
                for (const char* source : {"template", "rig"}) {
                    if (inner.Find(source)) inner.Fail(fmt::format("an override cannot have a '{}'", source));
                }
                Apply(FindOverridden(object, path, inner), inner);
            }
        } else if (key == "children") {
            Data& children = own.Set("children+", value.NewList());
            for (const Data& child : value.Items()) children.Items().push_back(Template::Expand(child));
        } else if (key != "template" && key != "rig") {
            own.Set(key, value);
        }
    }
    Merge(object, own);
}

}  // namespace

Shared<Template> Template::Load(const std::string& path) {
    auto file = Content::ReadYaml("templates/" + path + ".yaml");
    if (!file) return nullptr;
    // The path ui/Button gives Button; without a slash, rfind gives npos and adding 1 wraps to 0,
    // which keeps the whole path.
    if (!file->Find("name")) file->Set("name", file->NewScalar(path.substr(path.rfind('/') + 1)));
    const Reading reading(path);
    auto loaded = std::make_shared<Template>(Expand(*file));
    Resources::KeepForNow(loaded);
    return loaded;
}

Data Template::Expand(const Data& object) {
    Data expanded = object.NewMap();
    if (const Data* source = object.Find("template")) {
        const std::string& name = source->AsString();
        // Must come before the load, which would otherwise expand the same template without end.
        if (Reading::Includes(name)) source->Fail(fmt::format("the template '{}' contains itself", name));
        const auto base = Resources::Load<Template>(name);
        if (!base) source->Fail(fmt::format("there is no template '{}'", name));
        expanded = base->object_;
        if (object.Find("rig")) source->Fail("an object starts from a template or from a rig, not from both");
    } else if (const Data* rig = object.Find("rig")) {
        expanded = ExpandRig(*rig, rig->AsString());
    }
    Apply(expanded, object);
    return expanded;
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const {
    return SceneBuilder::Build({&object_, 1}, parent).front();
}

Ref<SceneObject> Instantiate(const std::string& templateName, Ref<SceneObject> parent) {
    Ref<SceneObject> object;
    Guarded([&] {
        const auto source = Resources::Load<Template>(templateName);
        if (!source) throw ContentError(fmt::format("there is no template '{}'", templateName));
        object = source->Instantiate(parent);
    });
    return object;
}

}  // namespace pavolia
