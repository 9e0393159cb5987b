// The shapes that queries find and that report contacts. Their measures are in their object's own space.
#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace pavolia {

class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    /// Where it is now; valid until the next call.
    const Shape& WorldShape() const;
    /// What it covers in the world.
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool OverlapPoint(Vec2 worldPoint) const;

    Vec2 offset{0};
    /// Two colliders get the contact hooks when at least one of them is a trigger.
    bool isTrigger = false;

protected:
    void OnCreate() override;

    /// `toWorld` includes the offset.
    virtual void Outline(const Affine& toWorld, Shape& shape) const = 0;

private:
    mutable Shape worldShape_;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    /// Left at zero, the box is its object's rectangle or, without one, the picture that its object shows.
    Vec2 size{0};

protected:
    void Outline(const Affine& toWorld, Shape& shape) const override;
};

/// Stays round when it is stretched: the larger scale counts.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float radius = 0.5f;

protected:
    void Outline(const Affine& toWorld, Shape& shape) const override;
};

class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);

    std::vector<Vec2> points;

protected:
    void Outline(const Affine& toWorld, Shape& shape) const override;
};

}  // namespace pavolia
