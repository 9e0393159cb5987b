// The events by which the listeners hand scene objects to what a scene has bound.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

using QuorelEventExt1 = Event<Ref<SceneObject>>;
using QuorelEventExt2 = Event<Ref<SceneObject>, Ref<SceneObject>>;

}  // namespace pavolia
