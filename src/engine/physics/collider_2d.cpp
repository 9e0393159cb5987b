/*
 * Turns each kind of collider into a `Shape` in world space, which queries and contacts then
 * compare. `WorldShape` passes the object's matrix to the `Outline` of the concrete class, which
 * fills a buffer owned by the collider. Nothing is cached between calls, so a moved object needs
 * no notice.
 */
#include "engine/physics/collider_2d.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/roster.h"
#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {

PAVOLIA_COMPONENT(BoxCollider2D);
PAVOLIA_COMPONENT(CircleCollider2D);
PAVOLIA_COMPONENT(PolygonCollider2D);

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Field("offset", &Collider2D::offset).Field("isTrigger", &Collider2D::isTrigger);
}

const Shape& Collider2D::WorldShape() const {
    // The offset is applied first, so it turns and scales with the object.
    Outline(Object()->WorldMatrix() * Affine{.origin = {offset, 0}}, worldShape_);
    return worldShape_;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return WorldShape().Overlaps({{worldPoint}});
}

void Collider2D::OnCreate() {
    // `OnCreate` waits for the object's first activation, so until then the collider is not in the
    // roster.
    Global<Roster<Collider2D>>().Add(this);
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

void BoxCollider2D::Outline(const Affine& toWorld, Shape& shape) const {
    Rect box = Rect::Between(size * -0.5f, size * 0.5f);
    // Only a box with both sides zero falls back; a size of (0, 3) stays a line.
    if (box.Size() == Vec2(0)) box = Object()->LocalRect();
    if (box.Size() == Vec2(0)) {
        if (const auto renderer = GetComponent<Renderer>()) box = renderer->LocalBounds();
    }
    shape.SetBox(box, toWorld);
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::Outline(const Affine& toWorld, Shape& shape) const {
    shape.points = {Vec2(toWorld.origin)};
    // With axes of length 2 and 3, a radius of 0.5 becomes 1.5.
    shape.radius = radius * std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::Outline(const Affine& toWorld, Shape& shape) const {
    shape.points = points;
    for (Vec2& point : shape.points) point = toWorld.Point(point);
}

}  // namespace pavolia
