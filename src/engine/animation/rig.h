// Turns a rig file, the short form that artists write, into the object template that it stands for.
#pragma once

#include "engine/assets/data.h"

namespace pavolia {

/// The template for `rigs/<name>.yaml`: an object with an `Armature` and an `Animator`, whose child "Bones" holds the
/// bones, measured in pixels. `where` is blamed when there is no such rig.
Data ExpandRig(const Data& where, const std::string& name);

}  // namespace pavolia
