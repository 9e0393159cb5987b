/*
 * Emits, moves and draws short-lived sprites. Starting a system only sets its state; `LateTick`
 * does the work, moving the living particles, then emitting those that are due, then removing
 * those past their lifetime. `time_` and `owed_` carry the emission from one step to the next.
 * Playing, stopping and clearing reach the systems in the children too, while each system
 * simulates and draws only its own particles.
 */
#include "engine/animation/particle_system.h"

#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "engine/system/random.h"

namespace pavolia {
namespace {

constexpr int kPrewarmSteps = 60;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Around(float width) {
    return Random::Range(-width / 2, width / 2);
}

}  // namespace

// Puts the ends in order, so 5 and 2 read as 2 to 5. Prewarming counts on `max` being the longest
// lifetime.
void ParticleSystem::Range::Read(const Data& data) {
    const Vec2 ends = data.AsVec2();
    min = std::min(ends.x, ends.y);
    max = std::max(ends.x, ends.y);
}

float ParticleSystem::Range::Draw() const {
    return Random::Range(min, max);
}

PAVOLIA_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("sprites", &ParticleSystem::sprites)
        .Field("tints", &ParticleSystem::tints)
        .Field("material", &ParticleSystem::material)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("playOnActivate", &ParticleSystem::playOnActivate)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Field("rate", &ParticleSystem::rate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("area", &ParticleSystem::area)
        .Field("radius", &ParticleSystem::radius)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("speed", &ParticleSystem::speed)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : Object()->GetComponentsInChildren<ParticleSystem>()) system->Start();
}

// Only ends the emission; particles already out live on, and `IsPlaying` stays true until they are
// gone.
void ParticleSystem::Stop() {
    for (const auto& system : Object()->GetComponentsInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Object()->GetComponentsInChildren<ParticleSystem>()) system->particles_.clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Object()->GetComponentsInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->emitting_ || !system->particles_.empty(); });
}

void ParticleSystem::Draw(Batcher& batcher) {
    // Without `worldSpace`, positions are kept relative to the object and follow it when it moves.
    // Its rotation counts only at birth, so turning it leaves living particles as they are.
    const Vec2 origin = worldSpace ? Vec2(0) : Vec2(Object()->Position());
    // Sprite by sprite, so that each takes one draw call.
    for (std::size_t sprite = 0; sprite < sprites.size(); ++sprite) {
        for (const Particle& particle : particles_) {
            if (particle.sprite != sprite || !sprites[sprite]) continue;
            const float life = particle.age / particle.lifetime;
            const Color tint = kWhite.WithAlpha(alphaOverLife.keys.At(life).x);
            const Vec3 grown(particle.size * sizeOverLife.keys.At(life).x);
            batcher.AddSprite(*sprites[sprite], Affine::From({origin + particle.position, 0}, particle.rotation, grown),
                              particle.tint * tint, material.get());
        }
    }
}

std::vector<Vec2> ParticleSystem::ParticlePositions(float pastShareOfLife) const {
    const Vec2 origin = worldSpace ? Vec2(0) : Vec2(Object()->Position());
    std::vector<Vec2> positions;
    positions.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        if (particle.age >= pastShareOfLife * particle.lifetime) positions.push_back(origin + particle.position);
    }
    return positions;
}

void ParticleSystem::OnActivate() {
    if (playOnActivate) Start();
}

void ParticleSystem::OnDeactivate() {
    emitting_ = false;
    particles_.clear();
}

// Nothing is emitted before this, so the object can still be put in its place after `Play`.
void ParticleSystem::LateTick() {
    // Prewarming runs through the longest lifetime once, in equal steps: with a `max` of 3 s, 60
    // steps of 0.05 s. The exchange clears the flag, so it happens once per start.
    if (std::exchange(prewarmDue_, false)) {
        for (int i = 0; i < kPrewarmSteps; ++i) Simulate(lifetime.max / kPrewarmSteps);
    }
    Simulate(Time::Delta());
    // `played_` keeps a system that was never started from destroying its object. The search
    // through the children comes last, so it is made only once this system itself has finished.
    if (destroyWhenDone && played_ && !emitting_ && particles_.empty() && !IsPlaying()) Object()->Destroy();
}

void ParticleSystem::Start() {
    // A loop that is already emitting is left alone, while a system that does not loop starts its
    // time again and keeps the particles it has.
    if (!IsEnabled() || !Object()->IsActiveInHierarchy() || (loop && emitting_)) return;
    emitting_ = played_ = true;
    ++starts_;
    // Only with no particles about, because the prewarm steps would carry living ones forward too.
    prewarmDue_ = prewarm && loop && particles_.empty();
    time_ = owed_ = 0;
}

void ParticleSystem::Simulate(float seconds) {
    // Has to come before the emission: `Emit` already moves a new particle by its age, and it
    // would otherwise move twice in this step.
    for (Particle& particle : particles_) Move(particle, seconds);
    if (emitting_ && seconds > 0) EmitDue(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float before = std::exchange(time_, time_ + seconds);
    for (const auto& [time, count] : bursts.counts) {
        // The step covers its start but not its end, so no burst falls into two steps. From 0.5 to
        // 0.6, a burst at 0.5 goes off now and one at 0.6 waits for the next step.
        if (time < before || time >= time_) continue;
        for (int i = 0; i < count.x && ParticleCount() < maxParticles; ++i) Emit(0);
    }

    // Emitting faster than the limit allows would make the flow come in gusts.
    const auto limit = static_cast<float>(maxParticles);
    const float share = maxParticles < fullCount_ ? limit / static_cast<float>(fullCount_) : 1;
    // The second bound is the flow at which particles of average lifetime just fill the limit.
    // With a limit of 50 and lifetimes of 1 to 3 s, that is 50 / 2 = 25 a second, even if `rate *
    // share` is 30.
    const float flow = std::min(rate * share, limit / Lerp(lifetime.min, lifetime.max, 0.5f));
    // Fractions stay owed: a flow of 20 over steps of 0.02 s adds 0.4 each time, so the third step
    // emits one and keeps 0.2. The random age spreads births over the step instead of bunching
    // them at its end.
    for (owed_ += std::min(flow * seconds, limit); owed_ >= 1; owed_ -= 1) Emit(Random::Range(0, seconds));

    if (time_ < duration) return;
    time_ = 0;
    emitting_ = loop;
}

void ParticleSystem::Emit(float age) {
    // The test for sprites also keeps `Random::Index` below from having to choose among none.
    if (sprites.empty() || ParticleCount() >= maxParticles) return;
    const Vec3 origin = worldSpace ? Object()->Position() : Vec3(0);
    const Affine emitter = Affine::From(origin, Object()->Rotation(), Vec3(1));
    const Vec2 inBox{Around(area.x), Around(area.y)};
    // The square root spreads particles evenly over the disc: a quarter of them land within half
    // the radius, which is a quarter of the area.
    const float reach = radius * std::sqrt(Random::Value());
    const float pace = speed.Draw();
    // The start is a point in the box pushed out by a point in the disc, both turned with the
    // object. `spread` is the full angle: a direction of 90 with a spread of 30 gives 75 to 105
    // degrees.
    particles_.push_back({
        .position = emitter.Point(inBox + Heading(Around(360)) * reach),
        .velocity = emitter.Direction(Heading(direction + Around(spread)) * pace),
        .age = 0,
        .lifetime = lifetime.Draw(),
        .size = size.Draw(),
        .rotation = rotation.Draw(),
        .spin = spin.Draw(),
        .tint = tints.empty() ? kWhite : tints[Random::Index(tints.size())],
        .sprite = Random::Index(sprites.size()),
    });
    Move(particles_.back(), age);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.velocity.y -= gravity * seconds;
    // Dividing slows a particle without ever turning it back, however long the step, as long as
    // `drag` is not negative: a drag of 2 over 0.5 s halves the velocity. The position then uses
    // the new velocity.
    particle.velocity /= 1 + drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

}  // namespace pavolia
