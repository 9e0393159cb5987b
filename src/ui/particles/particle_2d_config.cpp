/*
 * Gives the emitter settings and the emitter types the names by which they are described to the
 * engine. It holds no values of its own: the defaults are the initialisers in the struct.
 */
#include "ui/particles/particle_2d_config.h"

#include "engine/scene/type.h"

namespace pavolia {

// The argument only selects the overload for this enum; its value is not used.
EnumNames<EmitterType> NamesOf(EmitterType) {
    return {{"GRAVITY", EmitterType::GRAVITY}, {"RADIAL", EmitterType::RADIAL}};
}

void Particle2DConfig::Describe(Type<Particle2DConfig>& type) {
    using Self = Particle2DConfig;
    // Every field of the struct is listed once, under its exact spelling, `isLooop` included. A
    // field added to the struct needs its own entry here to be described. The members are bound as
    // they are, with no conversion such as the emitter file readers apply: `emitAngle` is in
    // radians here, about -4.7123 for a quarter turn, where an emitter file has 90 degrees.
    type.Field("sprite", &Self::sprite)
        .Field("texture", &Self::texture)
        .Field("emitterType", &Self::emitterType)
        .Field("maxParticles", &Self::maxParticles)
        .Field("emitterXVariance", &Self::emitterXVariance)
        .Field("emitterYVariance", &Self::emitterYVariance)
        .Field("defaultDuration", &Self::defaultDuration)
        .Field("isLooop", &Self::isLooop)
        .Field("lifespan", &Self::lifespan)
        .Field("lifespanVariance", &Self::lifespanVariance)
        .Field("startSize", &Self::startSize)
        .Field("startSizeVariance", &Self::startSizeVariance)
        .Field("endSize", &Self::endSize)
        .Field("endSizeVariance", &Self::endSizeVariance)
        .Field("emitAngle", &Self::emitAngle)
        .Field("emitAngleVariance", &Self::emitAngleVariance)
        .Field("startRotation", &Self::startRotation)
        .Field("startRotationVariance", &Self::startRotationVariance)
        .Field("enableEndRotation", &Self::enableEndRotation)
        .Field("endRotation", &Self::endRotation)
        .Field("endRotationVariance", &Self::endRotationVariance)
        .Field("speed", &Self::speed)
        .Field("speedVariance", &Self::speedVariance)
        .Field("gravityX", &Self::gravityX)
        .Field("gravityY", &Self::gravityY)
        .Field("radialAcceleration", &Self::radialAcceleration)
        .Field("radialAccelerationVariance", &Self::radialAccelerationVariance)
        .Field("tangentialAcceleration", &Self::tangentialAcceleration)
        .Field("tangentialAccelerationVariance", &Self::tangentialAccelerationVariance)
        .Field("maxRadius", &Self::maxRadius)
        .Field("maxRadiusVariance", &Self::maxRadiusVariance)
        .Field("minRadius", &Self::minRadius)
        .Field("minRadiusVariance", &Self::minRadiusVariance)
        .Field("rotatePerSecond", &Self::rotatePerSecond)
        .Field("rotatePerSecondVariance", &Self::rotatePerSecondVariance)
        .Field("startColor", &Self::startColor)
        .Field("startColorVariance", &Self::startColorVariance)
        .Field("endColor", &Self::endColor)
        .Field("endColorVariance", &Self::endColorVariance)
        .Field("enableLifeColor", &Self::enableLifeColor)
        .Field("lifeColors", &Self::lifeColors);
}

}  // namespace pavolia
