// An emitter that moves a fixed pool of particles and writes one quad for each into a mesh, which a host draws.
#pragma once

#include <limits>
#include <optional>

#include "ui/particles/particle_2d_config.h"

namespace pavolia {

/// Whether particles stay behind or follow when their host moves. Radial ones always follow.
enum class SimulationSpace { World, Self };
EnumNames<SimulationSpace> NamesOf(SimulationSpace);

class Particle2D {
public:
    using EmitterType = pavolia::EmitterType;

    static constexpr int MAX_NUM_PARTICLES = 16383;
    static constexpr float kEndless = std::numeric_limits<float>::max();

    /// A particle as it is drawn.
    struct ParticleVO {
        Vec2 position{0};
        float scale = 1;
        float rotation = 0;
        Color color;
        float currentTime = 0;
        float totalTime = 1;
    };

    /// A particle with its motion; a delta is the change in a second.
    struct PDParticle : ParticleVO {
        Vec2 start{0};
        Vec2 velocity{0};
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float emitRadius = 0, emitRadiusDelta = 0;
        float emitRotation = 0, emitRotationDelta = 0;
        float rotationDelta = 0;
        float scaleDelta = 0;
        Color colorDelta = kClear;
    };

    virtual ~Particle2D() = default;

    void Init(Ref<SceneObject> trans, bool isPlayOnAwake);
    /// With `prewarm`, a loop starts as if it had been running.
    void SetParticle2DConfigVO(const Particle2DConfig& config, bool prewarm);
    /// Lets go of the pool, the mesh and the pictures.
    void Destroy();

    /// Without a duration it emits as long as the config says.
    void Play(std::optional<float> duration = std::nullopt);
    void Stop(bool clearParticles);
    void Clear();
    /// Adds particles of random ages, as many as there is room for.
    void Populate(int count);
    void AdvanceTime(float passedTime);

    /// Keeps the pool just full.
    void UpdateEmissionRate();
    void UpdateMesh();
    void UpdateUV();
    void SetVertex(int index, float x, float y) { m_Mesh->vertices.at(index).position = {x, y}; }

    int capacity() const { return static_cast<int>(m_Particles.size()); }
    /// Makes a new, empty pool.
    void SetCapacity(int count);
    int numParticles() const { return m_NumParticles; }
    /// Nothing is left to draw.
    bool isOver() const { return m_isOver; }
    /// It has been played, however long ago.
    bool isPlaying() const { return m_IsPlayed; }
    bool isEmitting() const { return emissionTime > 0 && emissionRate > 0; }
    float textureWidth() const { return TextureSize().x; }
    float textureHeight() const { return TextureSize().y; }
    Particle2DConfig& config() { return m_particleConfigVO; }
    /// Four vertices for each place in the pool: left top, left bottom, right bottom, right top.
    const Shared<Mesh>& mesh() const { return m_Mesh; }

    /// Particles a second.
    float emissionRate = kDefaultRate;
    /// The seconds left to emit, or `kEndless`.
    float emissionTime = 0;
    float emitterX = 0, emitterY = 0;
    Color color;
    SimulationSpace simulationSpace = SimulationSpace::World;
    /// Emission has ended and the last particle has died.
    Event<> OnComplete;

protected:
    virtual PDParticle CreateParticle() { return {}; }
    virtual void InitParticle(PDParticle& p);
    virtual void AdvanceParticle(PDParticle& p, float passedTime);

private:
    static constexpr float kDefaultRate = 10;

    Vec2 TextureSize() const;
    float ConfiguredDuration() const {
        return m_particleConfigVO.isLooop ? kEndless : m_particleConfigVO.defaultDuration;
    }
    bool StaysInWorld() const;
    void Age(float passedTime);
    void Emit(float passedTime);
    void WriteQuads();
    void HideQuad(int slot);

    Particle2DConfig m_particleConfigVO;
    Ref<SceneObject> m_transform;
    Shared<Mesh> m_Mesh = std::make_shared<Mesh>();
    /// The live ones come first.
    std::vector<PDParticle> m_Particles;
    int m_NumParticles = 0;
    /// How long ago the next birth was due.
    float m_FrameTime = 0;
    bool m_isOver = true;
    bool m_IsPlayed = false;
};

}  // namespace pavolia
