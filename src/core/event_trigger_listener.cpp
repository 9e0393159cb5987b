/*
 * Registers the component and lets `Get` fetch an object's listener, adding one if needed.
 */
#include "core/event_trigger_listener.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(EventTriggerListener);

Ref<EventTriggerListener> EventTriggerListener::Get(Ref<SceneObject> go) {
    return go->GetOrAddComponent<EventTriggerListener>();
}

}  // namespace pavolia
