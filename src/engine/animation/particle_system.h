// A plain emitter of sprites, for sparkles, smoke, rain and confetti.
#pragma once

#include "engine/animation/keyframes.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace pavolia {

/// Lengths are world units wherever it hangs, also on a canvas or a bone: it follows its object's position and
/// rotation, but not its scale. Deactivated, it stops and loses its particles.
class ParticleSystem : public Renderer {
public:
    /// Each particle draws a number between the two. A file gives one number or two.
    struct Range {
        void Read(const Data& data);
        float Draw() const;

        float min = 0, max = 0;
    };

    /// Keys from 0, birth, to 1, death.
    template <Vec4 (*ReadKey)(const Data&)>
    struct OverLife {
        void Read(const Data& data) { keys = Keyframes(data, ReadKey); }

        Keyframes keys{std::vector<Keyframes::Key>{{0, Vec4(1)}}};
    };

    /// Numbers of particles by the second of the cycle at which they come. One number comes at the start.
    struct Bursts {
        void Read(const Data& data) { counts = Keyframes(data, NumberKey).Keys(); }

        std::vector<Keyframes::Key> counts;
    };

    static void Describe(Type<ParticleSystem>& type);

    // These four take in the systems on the active objects below.

    /// Starts from the beginning, unless it is a loop that already emits. Does nothing while it is inactive.
    void Play();
    /// Emits no more; the particles live on.
    void Stop();
    void Clear();
    /// Whether it emits or has particles alive.
    bool IsPlaying() const;

    bool IsEmitting() const { return emitting_; }
    /// How many times it has begun to emit.
    int Starts() const { return starts_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Where the live particles are drawn, in the world: all of them, or those past a share of their lifetime.
    std::vector<Vec2> ParticlePositions(float pastShareOfLife = 0) const;

    void Draw(Batcher& batcher) override;

    /// Each particle takes one of each at random.
    std::vector<Shared<Sprite>> sprites;
    std::vector<Color> tints;
    Shared<Material> material;

    float duration = 1;
    bool loop = false;
    /// A loop starts as if it had been running.
    bool prewarm = false;
    bool playOnActivate = true;
    bool destroyWhenDone = false;
    /// Particles a second.
    float rate = 0;
    Bursts bursts;
    /// Lowering it thins the flow in proportion.
    int maxParticles = 200;

    /// Particles start anywhere in a box of this size, widened by `radius`.
    Vec2 area{0};
    float radius = 0;
    /// Degrees anticlockwise from the right, and the width of the fan around that.
    float direction = 90;
    float spread = 360;
    Range speed{1, 1};
    /// Downwards, in units a second squared.
    float gravity = 0;
    /// How quickly speed is lost: after 1 / `drag` seconds about a third is left.
    float drag = 0;
    /// Off, the particles move along with the object.
    bool worldSpace = true;

    Range lifetime{1, 1};
    /// Times the size of the sprite.
    Range size{1, 1};
    Range rotation;
    Range spin;
    OverLife<NumberKey> sizeOverLife;
    OverLife<NumberKey> alphaOverLife{Keyframes(std::vector<Keyframes::Key>{{0.6f, Vec4(1)}, {1, Vec4(0)}})};

protected:
    void OnCreate() override { fullCount_ = maxParticles; }
    void OnActivate() override;
    void OnDeactivate() override;
    void LateTick() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color tint;
        std::size_t sprite;
    };

    void Start();
    void Simulate(float seconds);
    void EmitDue(float seconds);
    void Emit(float age);
    void Move(Particle& particle, float seconds) const;

    std::vector<Particle> particles_;
    int fullCount_ = 0;
    float time_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool played_ = false;
    bool prewarmDue_ = false;
    int starts_ = 0;
};

}  // namespace pavolia
