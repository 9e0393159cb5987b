// An object template from `templates/`, from which any number of objects can be made.
#pragma once

#include <string>

#include "engine/assets/data.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"

namespace pavolia {

class Template {
public:
    /// None when there is no such file; throws a `ContentError` when it is wrong.
    static Shared<Template> Load(const std::string& path);

    /// Turns an object of a file into one without `template`, `rig` and `overrides`, at any depth.
    static Data Expand(const Data& object);

    explicit Template(Data object) : object_(std::move(object)) {}

    /// The new object has its local pose from the template, and its `OnCreate` hooks have run.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const;

private:
    Data object_;
};

/// Makes an object from the template of that name. A missing or wrong template is logged and gives none.
Ref<SceneObject> Instantiate(const std::string& templateName, Ref<SceneObject> parent = nullptr);

}  // namespace pavolia
