// Brings whole trees of objects to life: first the tree, then the fields, and only then the hooks.
#pragma once

#include <span>
#include <vector>

#include "engine/assets/data.h"
#include "engine/scene/component.h"

namespace pavolia {

class Relinker;

class SceneBuilder {
public:
    /// `objects` are expanded (see `Template::Expand`). Any fault is a `ContentError`, and leaves nothing behind.
    static std::vector<Ref<SceneObject>> Build(std::span<const Data> objects, Ref<SceneObject> parent = nullptr);
    static Ref<SceneObject> Copy(const SceneObject& original, Ref<SceneObject> parent);

private:
    struct Unread {
        Ref<Component> component;
        const Data* fields;
    };

    void MakeObject(SceneObject& object, const Data& data);
    void MakeComponent(SceneObject& object, const std::string& key, const Data& fields);
    void CopyObject(const SceneObject& original, SceneObject& copy, Relinker& relinker);
    SceneObject& NewRoot();
    void Wake(Ref<SceneObject> parent);
    void Discard();
    /// Runs a step of loading `component`, and gives whatever it throws a place in the file.
    void Blaming(const Component& component, const std::function<void()>& step) const;

    std::vector<Ref<SceneObject>> roots_;
    std::vector<Unread> unread_;
    std::vector<std::pair<Ref<Component>, Ref<Component>>> copies_;
};

}  // namespace pavolia
