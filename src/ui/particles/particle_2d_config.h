// The settings of a `Particle2D` emitter.
#pragma once

#include "engine/animation/particle_system.h"

namespace pavolia {

enum class EmitterType { GRAVITY, RADIAL };
EnumNames<EmitterType> NamesOf(EmitterType);

/// Angles are radians and lengths are the host's local units. Each particle draws a value that is off by up to its
/// variance, either way.
struct Particle2DConfig {
    static void Describe(Type<Particle2DConfig>& type);

    Shared<Sprite> sprite;
    Shared<Texture> texture;
    EmitterType emitterType = EmitterType::GRAVITY;
    int maxParticles = 500;
    float emitterXVariance = 0, emitterYVariance = 0;
    float defaultDuration = 1;
    bool isLooop = true;
    float lifespan = 2, lifespanVariance = 1.9f;
    float startSize = 70, startSizeVariance = 49.53f;
    float endSize = 10, endSizeVariance = 5;
    float emitAngle = -4.7123f, emitAngleVariance = -0.0349f;
    float startRotation = 0, startRotationVariance = 0;
    bool enableEndRotation = true;
    float endRotation = 0, endRotationVariance = 0;

    // Gravity mode
    float speed = 100, speedVariance = 30;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radial mode: from `maxRadius` at birth to `minRadius` at death
    float maxRadius = 100, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    Color startColor{1, 0.3593508f, 0, 0.61960787f};
    Color startColorVariance = kClear;
    Color endColor{1, 0.3593508f, 0, 1};
    Color endColorVariance = kClear;
    bool enableLifeColor = false;
    ParticleSystem::OverLife<ColorKey> lifeColors;
};

}  // namespace pavolia
