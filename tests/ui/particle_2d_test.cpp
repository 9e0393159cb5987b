/*
 * Steps a particle emitter by hand and compares its mesh and particle count with values worked out
 * from the config. The fixture's config holds one motionless particle without variance, so each
 * test sets just what it is about and then calls Start, which hands the config to the emitter. The
 * last test instead runs whole Particle2DSystem components in a scene and looks at the pixels they
 * draw.
 */
#include "ui/particles/particle_2d_hosts.h"
#include "ui/widgets_fixture.h"

namespace pavolia {
namespace {

class Particles2D : public WidgetTest {
protected:
    /// One resting particle at a time, which lives for a second.
    Particles2D() {
        config.texture = std::make_shared<Texture>(Bitmap(8, 4, kWhite));
        config.maxParticles = 1;
        config.lifespan = 1;
        config.startSize = config.endSize = 2;
        config.lifespanVariance = config.startSizeVariance = config.endSizeVariance = 0;
        config.speed = config.speedVariance = config.emitAngle = config.emitAngleVariance = 0;
    }

    // Settings made on config after this call need another Start, as the tests that loop over
    // several cases do.
    void Start() {
        emitter.Init(host, true);
        emitter.SetParticle2DConfigVO(config, false);
    }
    Rect Drawn() const { return emitter.mesh()->Bounds(); }

    Ref<SceneObject> host = SceneObject::Create("Host");
    Particle2DConfig config;
    Particle2D emitter;
};

TEST_F(Particles2D, AParticleFliesFallsGrowsTurnsAndFades) {
    config.speed = 10;
    config.gravityY = -4;
    config.endSize = 6;
    config.endRotation = glm::radians(180.0f);
    config.startColor = kWhite;
    config.endColor = kClear;
    emitter.color = {1, 0, 1, 1};
    Start();
    emitter.AdvanceTime(0.5f);
    // Speed is updated before position: gravity makes it -4 * 0.5 = -2, and half a second at that
    // speed gives y = -1. Halfway from 2 to 6 the size is 4, so the 8 by 4 texture draws 4 by 2,
    // and a quarter turn makes that 2 by 4.
    EXPECT_THAT(Drawn().Center(), IsAt(5, -1));
    EXPECT_THAT(Drawn().Size(), IsAt(2, 4));
    EXPECT_EQ(emitter.mesh()->vertices[0].color, (Color{0.5f, 0, 0.5f, 0.5f}));
}

TEST_F(Particles2D, ALifeColourTintsAParticleByItsAgeThroughItsWholeLife) {
    // Whole until 0.65 of its life, then fading to nothing at its end, as the stars do.
    config.startColor = config.endColor = kWhite;
    config.enableLifeColor = true;
    config.lifeColors.keys = Keyframes(std::vector<Keyframes::Key>{{0.65f, Vec4(1)}, {1, Vec4(1, 1, 1, 0)}});
    Start();
    float before = 1;
    // Stops at 0.9 because the only particle dies at 1, and a successor would be sampled with a
    // fresh age.
    for (int tenth = 1; tenth <= 9; ++tenth) {
        emitter.AdvanceTime(0.1f);
        const float age = 0.1f * static_cast<float>(tenth);
        const float alpha = emitter.mesh()->vertices[0].color.a;
        if (age < 0.65f) {
            EXPECT_NEAR(alpha, 1, 0.01f) << "at " << age << " of its life";
        } else {
            EXPECT_LT(alpha, before) << "at " << age << " of its life";
        }
        before = alpha;
    }
    EXPECT_LT(before, 0.25f);
}

TEST_F(Particles2D, ARadialParticleSpiralsInwards) {
    config.emitterType = EmitterType::RADIAL;
    config.rotatePerSecond = glm::radians(180.0f);
    Start();
    emitter.AdvanceTime(0.5f);
    // Half a second at 180 degrees a second is a quarter turn, which brings the particle onto the
    // vertical axis. The distance of 50 rests on the config's default radii, as none are set here.
    EXPECT_THAT(Drawn().Center(), IsAt(0, -50));
}

TEST_F(Particles2D, OnlyInWorldSpaceTheyStayBehindAMovingHost) {
    for (const auto& [space, x] : {std::pair{SimulationSpace::World, 1}, {SimulationSpace::Self, 5}}) {
        emitter.simulationSpace = space;
        host->SetPosition(Vec2(1, 0));
        Start();
        emitter.AdvanceTime(0.1f);
        host->SetPosition(Vec2(5, 0));
        emitter.AdvanceTime(0.1f);
        // The mesh is in the host's space, so its centre goes through the host's matrix to be
        // compared in the world.
        EXPECT_THAT(host->WorldMatrix().Point(Drawn().Center()), IsAt(x, 0));
    }
}

TEST_F(Particles2D, StoppedItDrainsCompletesOnceAndLeavesNoQuad) {
    config.maxParticles = 50;
    const int& completed = Count(emitter.OnComplete);
    Start();
    emitter.AdvanceTime(0.49f);
    emitter.Stop(false);
    // 50 particles living 1 s come at one every 0.02 s; from 0 to 0.48 s that makes 25.
    EXPECT_EQ(emitter.numParticles(), 25);
    for (int i = 0; i < 20; ++i) emitter.AdvanceTime(0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(Drawn().Size(), IsAt(0, 0));

    emitter.Populate(80);
    EXPECT_EQ(emitter.numParticles(), 50);
    emitter.AdvanceTime(0);
    emitter.Stop(true);
    // Stop(true) must empty the mesh at once, with no further step, where Stop(false) let the live
    // particles run out.
    EXPECT_THAT(Drawn().Size(), IsAt(0, 0));
}

TEST_F(Particles2D, ExtremeSettingsStayWithinThePool) {
    const struct {
        int maxParticles;
        float lifespan;
        // At maxParticles over lifespan, the third case asks for 1e13 particles a second, far more
        // than an int can count in one step, yet the pool must hold exactly 10.
        int live;
    } cases[] = {{-5, 1, 0}, {10, 0, 0}, {10, 1e-12f, 10}, {1 << 30, 0.01f, Particle2D::MAX_NUM_PARTICLES}};
    for (const auto& [maxParticles, lifespan, live] : cases) {
        config.maxParticles = maxParticles;
        config.lifespan = lifespan;
        Start();
        emitter.AdvanceTime(0.1f);
        EXPECT_EQ(emitter.numParticles(), live) << maxParticles << " living " << lifespan;
    }
}

TEST_F(Particles2D, AHostWaitsDrawsOutlastsGapsAndRemovesItself) {
    const auto sparkle = Build(R"(
- components:
    Particle2DSystem:
      material: Fx/Particle
      delayPlay: 0.5
      autoRemove: true
      configValues: {sprite: UI/disc, isLooop: false, defaultDuration: 5, maxParticles: 1, lifespan: 0.5,
                     lifespanVariance: 0.4, speed: 0, speedVariance: 0}
- {name: Bare, components: {Particle2DSystem: {configValues: {sprite: UI/disc}}}}
)");
    RunFor(0.4f);
    EXPECT_EQ(ColorAt({0, 0}), kBlack);
    RunFor(0.15f);
    EXPECT_GT(ColorAt({0, 0}).r, 0.5f);
    // Lives range from 0.1 to 0.9 s, so the single particle can leave gaps. At 5.35 s the host
    // must still be there, since emission runs from 0.5 to 5.5 s; the last particle is gone by 6.4
    // s, within the wait that follows.
    RunFor(4.8f);
    EXPECT_TRUE(sparkle);
    EXPECT_TRUE(RunUntil([&] { return !sparkle; }, 1.5f));
    EXPECT_FALSE(Get<Particle2DSystem>("Bare")->Emitter());
}

}  // namespace
}  // namespace pavolia
