// Asks which colliders lie at a place in the world, and tells them of contacts and presses. Nothing is simulated.
#pragma once

#include <limits>

#include "engine/physics/collider_2d.h"

namespace pavolia {

/// Which colliders a query may find: by their object's layer and world z.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    float minDepth = std::numeric_limits<float>::lowest();
    float maxDepth = std::numeric_limits<float>::max();
};

/// Queries see transforms as they are now, and give the enabled colliders of active objects, nearest first by z and
/// then in the order they were made.
class Physics2D {
public:
    using Hits = std::vector<Ref<Collider2D>>;

    /// The nearest; null if there is none.
    static Ref<Collider2D> OverlapPoint(Vec2 point, const QueryFilter& filter = {});
    static Hits OverlapPointAll(Vec2 point, const QueryFilter& filter = {});
    static Hits OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter = {});
    /// The box is turned anticlockwise about its centre.
    static Hits OverlapBoxAll(Vec2 center, Vec2 size, float degrees, const QueryFilter& filter = {});
    /// A ray in the plane of the screen; one of no length is a point.
    static Hits RaycastAll(Vec2 origin, Vec2 direction, float length, const QueryFilter& filter = {});

    /// The engine's step for `OnContactEnter`, `OnContactStay` and `OnContactExit`. A destroyed collider leaves
    /// without an exit.
    static void SendContacts();
    /// The engine's step for `OnColliderPress`, on the nearest collider under the pointer, and `OnColliderRelease`.
    static void SendPresses();
};

}  // namespace pavolia
