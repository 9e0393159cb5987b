/*
 * Gives clips and sways one way to read and write seven different properties as a Vec4. The
 * constructor finds what holds the property, and Get and Set go through it. Each Set remembers
 * what it wrote, and Rest compares that with the present value to notice writes by other code.
 * Check Exists() before the other calls, since they follow the stored pointers unchecked.
 */
#include "engine/animation/animated_property.h"

#include "engine/animation/slot.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/graphics/sprite_renderer.h"

namespace pavolia {

AnimatedProperty::AnimatedProperty(Ref<SceneObject> object, Property property) : property_(property), object_(object) {
    if (!object) return;
    if (property == Property::Display) {
        if (const auto slot = object->GetComponent<Slot>()) {
            owner_ = slot;
            display_ = &slot->displayIndex;
        }
    } else if (const auto group = object->GetComponent<CanvasGroup>(); group && property == Property::Alpha) {
        owner_ = group;
        alpha_ = &group->alpha;
    } else if (property == Property::Alpha || property == Property::Color) {
        TakeColorOf<Graphic>(*object);
        TakeColorOf<SpriteRenderer>(*object);
        TakeColorOf<Slot>(*object);
    } else {
        owner_ = object;
    }
    if (owner_) rest_ = written_ = Get();
}

template <class T>
void AnimatedProperty::TakeColorOf(const SceneObject& object) {
    const Ref<T> colored = object.GetComponent<T>();
    if (!colored) return;
    // Owning the component rather than the object makes Exists() turn false when the component
    // goes, as the two pointers lead into it.
    owner_ = colored;
    color_ = &colored->color;
    alpha_ = &colored->color.a;
}

Vec4 AnimatedProperty::Get() const {
    switch (property_) {
        case Property::Move:
            return {object_->AnchoredPosition(), 0, 0};
        case Property::Turn:
            return Vec4(object_->LocalRotation());
        case Property::Scale:
            return {Vec2(object_->LocalScale()), 0, 0};
        case Property::Alpha:
            return Vec4(*alpha_);
        case Property::Color:
            return {color_->r, color_->g, color_->b, 0};
        case Property::Display:
            return Vec4(static_cast<float>(*display_));
        case Property::Active:
            return Vec4(object_->IsActive() ? 1.0f : 0.0f);
    }
    return {};
}

// Each component is compared alone. With rest (10, 0) and (13, 0) written last, finding (50, 0)
// makes the rest (50, 0), while finding (13, 0) leaves it at (10, 0).
Vec4 AnimatedProperty::Rest() {
    const Vec4 now = Get();
    for (int i = 0; i < Vec4::length(); ++i) {
        if (now[i] != written_[i]) rest_[i] = written_[i] = now[i];
    }
    return rest_;
}

// A rest of 10 and a key of 3 give 13 for a move; a rest of 2 and a key of 1.5 give 3 for a scale.
Vec4 AnimatedProperty::ValueOf(Vec4 key) {
    const Vec4 rest = Rest();
    if (property_ == Property::Move || property_ == Property::Turn) return rest + key;
    return property_ == Property::Scale ? rest * key : key;
}

void AnimatedProperty::Set(Vec4 value) {
    switch (property_) {
        case Property::Move:
            object_->SetAnchoredPosition(value);
            break;
        case Property::Turn:
            object_->SetLocalRotation(value.x);
            break;
        case Property::Scale:
            object_->SetLocalScale({value.x, value.y, object_->LocalScale().z});
            break;
        case Property::Alpha:
            *alpha_ = Clamp01(value.x);
            break;
        case Property::Color:
            *color_ = {value.r, value.g, value.b, color_->a};
            break;
        case Property::Display:
            *display_ = static_cast<int>(value.x);
            break;
        case Property::Active:
            if (object_->IsActive() != (value.x != 0)) object_->SetActive(value.x != 0);
            break;
    }
    // Read back, not copied from `value`: an alpha of 1.2 is stored as 1 and a display of 2.7 as
    // 2, and Rest would take the difference for a write by other code.
    if (owner_) written_ = Get();
}

}  // namespace pavolia
