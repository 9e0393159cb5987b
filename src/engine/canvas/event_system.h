// Finds what lies under the pointers on the canvases, and sends it the pointer events.
#pragma once

#include "engine/canvas/pointer_event.h"

namespace pavolia {

class EventSystem {
public:
    /// The object that a press at this screen point would hit now: the topmost raycast target, clear or not.
    static Ref<SceneObject> Raycast(Vec2 screenPoint);

    /// Whether that pointer was over a raycast target when this frame began, also if the frame released it.
    static bool IsPointerOverUI(PointerId id = kMousePointer);

    /// The pointer-event step of a frame.
    static void Step();
};

}  // namespace pavolia
