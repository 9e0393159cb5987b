/*
 * Answers overlap queries and sends contact and press hooks, all from the roster of running
 * colliders. Queries come down to `Query`, which filters, tests and sorts by depth. `SendContacts`
 * builds a sorted list of touching pairs and compares it with that of the previous call to tell
 * enter, stay and exit apart. `SendPresses` remembers the pressed object until its release; both
 * steps share one `PhysicsState`.
 */
#include "engine/physics/physics_2d.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/roster.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

using Contact = std::pair<Ref<Collider2D>, Ref<Collider2D>>;

// `shape` points into the collider's own buffer, which its next `WorldShape` call overwrites, so
// an entry is good only within `FindContacts`.
struct Placed {
    Collider2D* collider;
    const Shape* shape;
    Rect bounds;
};

struct PhysicsState {
    /// Both sorted.
    std::vector<Contact> contacts;
    std::vector<Contact> lastContacts;
    std::vector<Placed> placed;
    Ref<SceneObject> pressed;
};

/// Unlike `Rect::Overlaps`, true for edges that touch and for boxes without an area.
bool Meet(Rect a, Rect b) {
    return a.x <= b.Max().x && b.x <= a.Max().x && a.y <= b.Max().y && b.y <= a.Max().y;
}

float Depth(const Collider2D* collider) {
    return collider->Object()->Position().z;
}

Physics2D::Hits Query(const Shape& area, const QueryFilter& filter) {
    const Rect bounds = area.Bounds();
    Physics2D::Hits hits;
    Global<Roster<Collider2D>>().ForEachRunning([&](Collider2D& collider) {
        if (!filter.layers.Has(collider.Object()->layer)) return;
        // Both limits are inclusive.
        if (const float depth = Depth(&collider); depth < filter.minDepth || depth > filter.maxDepth) return;
        const Shape& shape = collider.WorldShape();
        // The cheap test of the bounds spares most distant shapes the edge-by-edge one.
        if (Meet(bounds, shape.Bounds()) && area.Overlaps(shape)) hits.push_back(&collider);
    });
    // Smallest z first; the stable sort leaves equal depths in roster order.
    std::ranges::stable_sort(hits, {}, Depth);
    return hits;
}

template <class... Args>
void CallHook(Ref<SceneObject> object, void (Component::*hook)(Args...), Args... args) {
    // By index, because a hook may add components or destroy the object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        // `Run` catches a fault, so the components after this one still get the hook.
        if (component.IsRunning()) component.Run([&] { (component.*hook)(args...); });
    }
}

void TellBoth(const Contact& contact, void (Component::*hook)(Ref<Collider2D>)) {
    const auto [first, second] = contact;
    if (first && second) CallHook(first->Object(), hook, second);
    // Tested again, because the first hook may have destroyed either collider.
    if (first && second) CallHook(second->Object(), hook, first);
}

// Orders by the first collider, then by the second. The sort and the binary searches must share
// this order.
bool Earlier(const Contact& a, const Contact& b) {
    return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
}

void FindContacts(PhysicsState& state) {
    state.contacts.clear();
    state.placed.clear();
    Global<Roster<Collider2D>>().ForEachRunning([&](Collider2D& collider) {
        const Shape& shape = collider.WorldShape();
        state.placed.push_back({&collider, &shape, shape.Bounds()});
    });
    for (auto a = state.placed.begin(); a != state.placed.end(); ++a) {
        // Starting after `a` visits each pair once: four colliders give six pairs, and none meets
        // itself.
        for (auto b = std::next(a); b != state.placed.end(); ++b) {
            if (!a->collider->isTrigger && !b->collider->isTrigger) continue;
            if (!Meet(a->bounds, b->bounds) || a->collider->Object() == b->collider->Object()) continue;
            if (a->shape->Overlaps(*b->shape)) state.contacts.emplace_back(a->collider, b->collider);
        }
    }
    std::ranges::sort(state.contacts, Earlier);
}

}  // namespace

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 point, const QueryFilter& filter) {
    const Hits hits = OverlapPointAll(point, filter);
    return hits.empty() ? nullptr : hits.front();
}

Physics2D::Hits Physics2D::OverlapPointAll(Vec2 point, const QueryFilter& filter) {
    return OverlapCircleAll(point, 0, filter);
}

Physics2D::Hits Physics2D::OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter) {
    return Query({{center}, radius}, filter);
}

Physics2D::Hits Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, const QueryFilter& filter) {
    Shape box;
    // The box is built around the origin and then placed, so it turns about its own centre.
    box.SetBox(Rect::Between(size * -0.5f, size * 0.5f), Affine::From({center, 0}, degrees, Vec3(1)));
    return Query(box, filter);
}

Physics2D::Hits Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float length, const QueryFilter& filter) {
    // A zero direction cannot be normalized. Otherwise, direction (3, 4) with length 10 reaches
    // (6, 8).
    const Vec2 reach = direction == Vec2(0) ? direction : glm::normalize(direction) * length;
    return Query({{origin, origin + reach}}, filter);
}

void Physics2D::SendContacts() {
    PhysicsState& state = Global<PhysicsState>();
    // The old list must be set aside before `FindContacts` clears and refills `contacts`. Exits
    // are then sent before stays and enters.
    std::swap(state.contacts, state.lastContacts);
    FindContacts(state);
    for (const Contact& contact : state.lastContacts) {
        if (!std::ranges::binary_search(state.contacts, contact, Earlier)) TellBoth(contact, &Component::OnContactExit);
    }
    for (const Contact& contact : state.contacts) {
        const bool known = std::ranges::binary_search(state.lastContacts, contact, Earlier);
        TellBoth(contact, known ? &Component::OnContactStay : &Component::OnContactEnter);
    }
}

void Physics2D::SendPresses() {
    Ref<SceneObject>& pressed = Global<PhysicsState>().pressed;
    if (!Input::PointerHeld() || Input::PointerPressed()) {
        // `pressed` is emptied before the hook runs, so a release is told once. It goes to the
        // object that took the press, even if the pointer has since slid off it.
        CallHook(std::exchange(pressed, nullptr), &Component::OnColliderRelease);
    }
    const Ref<Camera> camera = Input::PointerPressed() ? Camera::Main() : nullptr;
    if (!camera) return;
    // The camera's mask limits the hits, so a collider on a layer outside it neither takes the
    // press nor blocks one behind it.
    if (const auto hit = OverlapPoint(camera->ScreenToWorld(Input::PointerPosition()), {camera->cullingMask})) {
        pressed = hit->Object();
        CallHook(pressed, &Component::OnColliderPress);
    }
}

}  // namespace pavolia
