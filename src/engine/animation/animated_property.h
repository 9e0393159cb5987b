// One thing about an object that clips and sways may move away from its rest value, and give back.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

enum class Property { Move, Turn, Scale, Alpha, Color, Display, Active };

/// Whatever other code writes to the property becomes its rest value, so an object can be tweened while it bobs.
class AnimatedProperty {
public:
    /// Alpha is that of a canvas group, and alpha and colour those of a slot, a sprite or a graphic.
    AnimatedProperty(Ref<SceneObject> object, Property property);

    /// False when the object is gone or has no such property.
    bool Exists() const { return owner_; }
    bool IsStepped() const { return property_ == Property::Display || property_ == Property::Active; }

    Vec4 Get() const;
    Vec4 Rest();
    /// The value that a key stands for: moves and turns add to the rest value, scales multiply it, others replace it.
    Vec4 ValueOf(Vec4 key);
    void Set(Vec4 value);

private:
    template <class T>
    void TakeColorOf(const SceneObject& object);

    Property property_;
    /// The object, or the component that the pointers below lead into.
    Ref<Tracked> owner_;
    SceneObject* object_;
    Color* color_ = nullptr;
    float* alpha_ = nullptr;
    int* display_ = nullptr;

    Vec4 rest_{0};
    Vec4 written_{0};
};

}  // namespace pavolia
