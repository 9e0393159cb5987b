/*
 * Runs the life of a fixed pool of particles and keeps a mesh in step with it. The live particles
 * fill the first `m_NumParticles` slots, and slot n owns the four vertices from 4n on, so every
 * change of the count has to keep the two together. `SetCapacity` builds the pool, the mesh and
 * the emission rate from the stored config. After that, `AdvanceTime` drives everything: it ages
 * the live particles, lets new ones be born, writes the quads and reports the end.
 */
#include "ui/particles/particle_2d.h"

#include "engine/system/random.h"

namespace pavolia {
namespace {

constexpr int kCorners = 4;
// In half sizes from the middle, in the vertex order that `mesh()` promises; the triangles and the
// texture coordinates rely on the same order.
constexpr std::array<Vec2, kCorners> kCornerDirections{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};
constexpr std::array<std::uint32_t, 6> kCornerTriangles{2, 1, 0, 0, 3, 2};
constexpr float kSmallestSize = 0.1f;
// Stands in for the distance of a particle that is still at its start, where the division would
// otherwise be by zero.
constexpr float kSmallestDistance = 0.01f;
constexpr Vec2 kSizeWithoutTexture{2};

// A lifespan of 2 with a variance of 1.9 falls between 0.1 and 3.9.
float Varied(float base, float variance) {
    return base + variance * Random::Range(-1, 1);
}

// Each channel draws its own random number, so the hue can shift. The result may leave the range
// from 0 to 1; `WriteQuads` clamps it when it writes the vertices.
Color Varied(Color base, Color variance) {
    return {Varied(base.r, variance.r), Varied(base.g, variance.g), Varied(base.b, variance.b),
            Varied(base.a, variance.a)};
}

Color Clamped(Color color) {
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
}

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

}  // namespace

EnumNames<SimulationSpace> NamesOf(SimulationSpace) {
    return {{"World", SimulationSpace::World}, {"Self", SimulationSpace::Self}};
}

void Particle2D::Init(Ref<SceneObject> trans, bool isPlayOnAwake) {
    m_transform = trans;
    m_FrameTime = emitterX = emitterY = 0;
    // The rate has to be set before `Play`, which leaves the emission time alone while the rate is
    // 0.
    emissionRate = kDefaultRate;
    if (isPlayOnAwake) Play(kEndless);
}

void Particle2D::SetParticle2DConfigVO(const Particle2DConfig& config, bool prewarm) {
    // Stored first, because the duration, the emission rate and the texture coordinates set below
    // all read it.
    m_particleConfigVO = config;
    emissionTime = ConfiguredDuration();
    SetCapacity(config.maxParticles);
    // One step as long as one drawn life is enough: `Emit` gives each birth in it the age it would
    // have by now.
    if (prewarm && config.isLooop) AdvanceTime(std::max(0.0f, Varied(config.lifespan, config.lifespanVariance)));
}

void Particle2D::Destroy() {
    // Comes first, as hiding the quads writes to vertices that the mesh must still have. The mesh
    // is then emptied in place, so whoever shares it sees it empty too.
    Stop(true);
    m_Particles = std::vector<PDParticle>();
    *m_Mesh = {};
    m_particleConfigVO = {};
    m_transform = nullptr;
}

void Particle2D::SetCapacity(int count) {
    // The old quads are hidden while the mesh still matches the old pool.
    Clear();
    m_Particles.resize(std::clamp(count, 0, MAX_NUM_PARTICLES));
    for (PDParticle& particle : m_Particles) particle = CreateParticle();
    UpdateMesh();
    UpdateEmissionRate();
}

void Particle2D::UpdateEmissionRate() {
    // 500 places and a lifespan of 2 seconds give 250 births a second. Without a positive lifespan
    // the former rate stays.
    if (m_particleConfigVO.lifespan > 0) emissionRate = static_cast<float>(capacity()) / m_particleConfigVO.lifespan;
}

void Particle2D::Play(std::optional<float> duration) {
    m_IsPlayed = true;
    if (emissionRate != 0) emissionTime = duration.value_or(ConfiguredDuration());
}

void Particle2D::Stop(bool clearParticles) {
    // Without `clearParticles`, the live ones play out and `AdvanceTime` raises `OnComplete` after
    // the last.
    emissionTime = 0;
    if (clearParticles) Clear();
}

void Particle2D::Clear() {
    while (m_NumParticles > 0) HideQuad(--m_NumParticles);
}

void Particle2D::Populate(int count) {
    // With 480 of 500 places taken, a request for 50 adds 20. Their quads are written by the next
    // `AdvanceTime`.
    for (count = std::min(count, capacity() - m_NumParticles); count > 0; --count) {
        PDParticle& particle = m_Particles[m_NumParticles++];
        InitParticle(particle);
        AdvanceParticle(particle, Random::Value() * particle.totalTime);
    }
}

void Particle2D::AdvanceTime(float passedTime) {
    // Taken before anything changes, so that `OnComplete` is raised in the step that ends the
    // activity and not again in idle steps.
    const bool wasBusy = m_NumParticles > 0 || emissionTime > 0;
    // Ageing comes before the births, as `Emit` already gives the newborn their share of this
    // step.
    Age(passedTime);
    if (emissionTime > 0) Emit(passedTime);
    WriteQuads();
    m_isOver = m_NumParticles == 0;
    if (wasBusy && m_isOver && emissionTime <= 0) OnComplete.Raise();
}

void Particle2D::Age(float passedTime) {
    for (int slot = 0; slot < m_NumParticles;) {
        PDParticle& particle = m_Particles[slot];
        if (particle.currentTime < particle.totalTime) {
            AdvanceParticle(particle, passedTime);
            ++slot;
        } else {
            // The last live particle takes the place of the dead one, and `slot` stays put so that
            // it gets its turn as well. With 5 live and slot 1 dead, slot 4 moves to 1 and quad 4
            // is hidden.
            std::swap(particle, m_Particles[--m_NumParticles]);
            HideQuad(m_NumParticles);
        }
    }
}

void Particle2D::Emit(float passedTime) {
    // `kEndless` is a mark and is not counted down.
    if (emissionTime != kEndless) emissionTime = std::max(emissionTime - passedTime, 0.0f);
    if (emissionRate <= 0) return;
    const float interval = 1 / emissionRate;
    // At 10 births a second, a step of 0.25 from 0 gives births aged 0.25, 0.15 and 0.05 and
    // leaves -0.05: the next is due in 0.05 seconds.
    for (m_FrameTime += passedTime; m_FrameTime > 0; m_FrameTime -= interval) {
        if (m_NumParticles == capacity()) {
            // The births that find no room are dropped in one step: at a very high rate, counting them would not end.
            m_FrameTime = std::fmod(m_FrameTime, interval) - interval;
            break;
        }
        PDParticle& particle = m_Particles[m_NumParticles];
        InitParticle(particle);
        // A life of zero uses up its turn but takes no slot.
        if (particle.totalTime <= 0) continue;
        AdvanceParticle(particle, m_FrameTime);
        ++m_NumParticles;
    }
}

void Particle2D::InitParticle(PDParticle& p) {
    const Particle2DConfig& c = m_particleConfigVO;
    const float life = Varied(c.lifespan, c.lifespanVariance);
    p.currentTime = 0;
    p.totalTime = std::max(life, 0.0f);
    // The changes per second below are divided by the life.
    if (life <= 0) return;

    // In the world, a place is kept as seen from the world's origin, which `WriteQuads` adds back wherever it then is.
    p.start = {emitterX, emitterY};
    if (StaysInWorld()) p.start = -Vec2(m_transform->ToLocal(Vec3(p.start, 0)));
    // `start` keeps the emitter's own place, without the variance, so radial acceleration pushes
    // away from the emitter and not from the place of birth.
    p.position = {Varied(p.start.x, c.emitterXVariance), Varied(p.start.y, c.emitterYVariance)};
    p.velocity = Heading(Varied(c.emitAngle, c.emitAngleVariance));
    p.velocity *= Varied(c.speed, c.speedVariance);
    p.radialAcceleration = Varied(c.radialAcceleration, c.radialAccelerationVariance);
    p.tangentialAcceleration = Varied(c.tangentialAcceleration, c.tangentialAccelerationVariance);

    p.emitRadius = Varied(c.maxRadius, c.maxRadiusVariance);
    // From radius 100 to 0 in 2 seconds is -50 a second.
    p.emitRadiusDelta = (Varied(c.minRadius, c.minRadiusVariance) - p.emitRadius) / life;
    p.emitRotation = Varied(c.emitAngle, c.emitAngleVariance);
    p.emitRotationDelta = Varied(c.rotatePerSecond, c.rotatePerSecondVariance);

    // A scale is the wanted width over the picture's width: size 32 on a picture 64 wide gives
    // 0.5. Without a texture it is 1 at both ends, so the size does not change.
    const auto scaleOf = [&](float size, float variance) {
        return c.texture ? std::max(Varied(size, variance), kSmallestSize) / textureWidth() : 1;
    };
    p.scale = scaleOf(c.startSize, c.startSizeVariance);
    p.scaleDelta = (scaleOf(c.endSize, c.endSizeVariance) - p.scale) / life;

    p.color = Varied(c.startColor, c.startColorVariance);
    p.colorDelta = (Varied(c.endColor, c.endColorVariance) - p.color) * (1 / life);
    p.rotation = Varied(c.startRotation, c.startRotationVariance);
    p.rotationDelta = c.enableEndRotation ? (Varied(c.endRotation, c.endRotationVariance) - p.rotation) / life : 0;
}

void Particle2D::AdvanceParticle(PDParticle& p, float passedTime) {
    // The step is cut at the end of life: at 0.9 of 1 second, a step of 0.25 counts as 0.1. `Age`
    // then removes the particle in the next step.
    const float dt = std::min(passedTime, p.totalTime - p.currentTime);
    p.currentTime += dt;

    if (m_particleConfigVO.emitterType == EmitterType::RADIAL) {
        p.emitRotation += p.emitRotationDelta * dt;
        p.emitRadius += p.emitRadiusDelta * dt;
        // Worked out anew from the emitter each time, so the particle follows when the emitter
        // moves.
        p.position = Vec2(emitterX, emitterY) - Heading(p.emitRotation) * p.emitRadius;
    } else {
        const Vec2 away = p.position - p.start;
        const Vec2 outwards = away / std::max(glm::length(away), kSmallestDistance);
        const Vec2 gravity{m_particleConfigVO.gravityX, m_particleConfigVO.gravityY};
        // The velocity changes before the position does, so this step's acceleration already moves
        // the particle.
        p.velocity +=
            dt * (gravity + outwards * p.radialAcceleration + Perpendicular(outwards) * p.tangentialAcceleration);
        p.position += p.velocity * dt;
    }

    p.scale += p.scaleDelta * dt;
    p.rotation += p.rotationDelta * dt;
    p.color = p.color + p.colorDelta * dt;
}

void Particle2D::WriteQuads() {
    // For a host without turn or scale and an emitter at 0: born with the host at 5, a particle
    // keeps 5. When the host is at 8 the offset is -8, so it is drawn at -3, which is still 5 in
    // the world.
    const Vec2 offset = StaysInWorld() ? Vec2(m_transform->ToLocal(Vec3(0))) : Vec2(0);
    const Vec2 halfTexture = TextureSize() / 2.0f;
    for (int slot = 0; slot < m_NumParticles; ++slot) {
        const PDParticle& p = m_Particles[slot];
        Color tint = p.color * color;
        if (m_particleConfigVO.enableLifeColor && p.totalTime > 0) {
            const Vec4 key = m_particleConfigVO.lifeColors.keys.At(p.currentTime / p.totalTime);
            tint = tint * Color{key.r, key.g, key.b, key.a};
        }
        const Vec2 right = Heading(p.rotation);
        for (int corner = 0; corner < kCorners; ++corner) {
            // A picture 64 wide at scale 0.5 reaches 16 to each side.
            const Vec2 reach = kCornerDirections[corner] * halfTexture * p.scale;
            Vertex& vertex = m_Mesh->vertices[slot * kCorners + corner];
            vertex.position = p.position + offset + right * reach.x + Perpendicular(right) * reach.y;
            vertex.color = Clamped(tint);
        }
    }
}

void Particle2D::HideQuad(int slot) {
    // All four corners in one point leave the triangles without area, so the mesh can keep its
    // triangles for the whole pool.
    for (int corner = 0; corner < kCorners; ++corner) SetVertex(slot * kCorners + corner, 0, 0);
}

void Particle2D::UpdateMesh() {
    m_Mesh->Clear();
    m_Mesh->vertices.resize(m_Particles.size() * kCorners);
    for (std::uint32_t first = 0; first < m_Mesh->vertices.size(); first += kCorners) {
        // The second quad gets 6, 5, 4 and 4, 7, 6.
        for (const std::uint32_t corner : kCornerTriangles) m_Mesh->triangles.push_back(first + corner);
    }
    UpdateUV();
}

void Particle2D::UpdateUV() {
    const Rect cell = m_particleConfigVO.sprite ? m_particleConfigVO.sprite->Uv() : kWholeTexture;
    // A sprite shows mirrored from left to right; a plain texture does not.
    const Vec2 halfCell = cell.Size() / Vec2(m_particleConfigVO.sprite ? -2 : 2, 2);
    for (std::size_t i = 0; i < m_Mesh->vertices.size(); ++i) {
        m_Mesh->vertices[i].uv = cell.Center() + kCornerDirections[i % kCorners] * halfCell;
    }
}

Vec2 Particle2D::TextureSize() const {
    // The sprite goes first, with the size of its own rectangle and not of the whole texture.
    if (m_particleConfigVO.sprite) return m_particleConfigVO.sprite->rect.Size();
    return m_particleConfigVO.texture ? m_particleConfigVO.texture->Size() : kSizeWithoutTexture;
}

bool Particle2D::StaysInWorld() const {
    // `InitParticle` and `WriteQuads` must get the same answer for a particle, or it is drawn out
    // of place. Radial particles are placed from the emitter in every step, so they need no world
    // offset.
    return m_transform && simulationSpace == SimulationSpace::World &&
           m_particleConfigVO.emitterType != EmitterType::RADIAL;
}

}  // namespace pavolia
