/*
 * Moves a phase round once per `period` and feeds its sine to up to four properties of the object.
 * Each frame's key comes from the phase alone, not from the last key, so the swings don't add up.
 */
#include "engine/animation/sway.h"

#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {

PAVOLIA_COMPONENT(Sway);

void Sway::Describe(Type<Sway>& type) {
    type.Field("move", &Sway::move)
        .Field("turn", &Sway::turn)
        .Field("scale", &Sway::scale)
        .Field("alpha", &Sway::alpha)
        .Field("period", &Sway::period)
        .Field("phase", &Sway::phase);
}

void Sway::OnCreate() {
    for (const Property property : {Property::Move, Property::Turn, Property::Scale, Property::Alpha}) {
        // LateTick finds these by casting the enum to an index, so the order here must match that
        // of Property.
        properties_.emplace_back(Object(), property);
    }
}

void Sway::LateTick() {
    if (period <= 0) return;
    phase = glm::fract(phase + Time::Delta() / period);
    const float swing = std::sin(glm::radians(phase * 360));

    const auto apply = [this](Property which, Vec4 key) {
        AnimatedProperty& property = properties_[static_cast<std::size_t>(which)];
        if (property.Exists()) property.Set(which == Property::Alpha ? property.Rest() * key : property.ValueOf(key));
    };
    if (move != Vec2(0)) apply(Property::Move, {move * swing, 0, 0});
    if (turn != 0) apply(Property::Turn, Vec4(turn * swing));
    if (scale != Vec2(0)) apply(Property::Scale, {1.0f + scale * swing, 0, 0});
    // With `alpha` 0.4 the factor is 1 at swing 1, 0.8 at 0 and 0.6 at -1.
    if (alpha != 0) apply(Property::Alpha, Vec4(1 - alpha * (1 - swing) / 2));
}

}  // namespace pavolia
