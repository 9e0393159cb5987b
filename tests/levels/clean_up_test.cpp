#include "engine/animation/particle_system.h"
#include "engine/animation/slot.h"
#include "support/stage_test.h"
#include "tools/drag/collision_trigger_tool.h"

namespace pavolia {
namespace {

struct Mess {
    std::string tool, target, particles;
    /// The maximum at which the next hover clears it.
    int last;
    /// How many particles must be in sight before that hover.
    float fewest;
};

void PrintTo(const Mess& mess, std::ostream* out) {
    *out << mess.particles;
}

class CleanUpTest : public StageTest, public ::testing::WithParamInterface<Mess> {
protected:
    CleanUpTest() {
        LoadScene("Level3");
        RunFor(1);
        Tap("SkipBtn");
        RunFor(5);
        mess = Get<ParticleSystem>(GetParam().particles);
    }

    /// Where to carry the tool's middle so that the point of it that works, its tip, comes to the target.
    Vec2 TipOnto(const std::string& target) const {
        const auto tool = Get<CollisionTriggerTool>(GetParam().tool);
        const Vec2 tipToMiddle =
            ScreenPoint(tool->Object()->Position()) - ScreenPoint(tool->drager()->Trigger()->Position());
        return ScreenPoint(target) + tipToMiddle;
    }

    /// Particles of the mess and of all that goes with it, on average over a while.
    float ParticlesFor(float seconds) {
        int sum = 0;
        int frames = 0;
        for (; frames * frameTime < seconds; ++frames) {
            Step();
            for (const auto& part : mess->Object()->GetComponentsInChildren<ParticleSystem>()) {
                sum += part->ParticleCount();
            }
        }
        return static_cast<float>(sum) / static_cast<float>(frames);
    }

    Ref<ParticleSystem> mess;
};

// A child who sees the fire out, or the dust gone, stops, and waits for a tool that is not done.
TEST_P(CleanUpTest, TheMessShrinksButStaysInSightUntilTheHoverThatClearsIt) {
    const Mess& param = GetParam();
    const float atFirst = ParticlesFor(2);
    const Vec2 target = TipOnto(param.target);
    Carry(param.tool, target);
    for (int move = 0; mess->maxParticles > param.last && move < 400; ++move) {
        MoveTo(target + Vec2(move % 2 ? 6 : -6, 0));
    }
    ASSERT_EQ(mess->maxParticles, param.last) << "the next hover clears it";
    Release();

    const float atLast = ParticlesFor(2);
    EXPECT_GE(atLast, param.fewest);
    EXPECT_LT(atLast, atFirst / 2);
    if (param.particles == "Dust") {
        EXPECT_GE(Get<Slot>("TableDust")->color.a, 0.2f) << "the dirt on the table";
    }

    Carry(param.tool, target);
    EXPECT_FALSE(mess->IsEmitting());
    Release();
    RunFor(2);
    EXPECT_FALSE(mess->IsPlaying()) << "all of it has gone";
}

INSTANTIATE_TEST_SUITE_P(Level3, CleanUpTest,
                         ::testing::Values(Mess{"Extinguisher", "Flames", "Fire", 13, 8},
                                           Mess{"Blower", "Dust", "Dust", 23, 4}));

/// The tools that spray at a mess small enough to be covered by the tool.
using SprayTest = CleanUpTest;

// A tool that sprays works from beside its target, nozzle toward it: laid on the mess it does nothing.
TEST_P(SprayTest, ItWorksFromBesideTheMessAndNotFromOnTopOfIt) {
    const Mess& param = GetParam();
    const int full = mess->maxParticles;
    Carry(param.tool, ScreenPoint(param.target));
    for (int move = 0; move < 20; ++move) MoveTo(ScreenPoint(param.target) + Vec2(move % 2 ? 6 : -6, 0));
    EXPECT_EQ(mess->maxParticles, full);
    Release();
    RunFor(1);

    Carry(param.tool, TipOnto(param.target));
    EXPECT_LT(mess->maxParticles, full);
    const Vec2 nozzle = Get<CollisionTriggerTool>(param.tool)->dragingParticle->Object()->Position();
    const Vec2 spot = Find(param.target)->Position();
    const float aim = glm::radians(Get<CollisionTriggerTool>(param.tool)->dragingParticle->direction);
    EXPECT_GT(glm::dot(Vec2(std::cos(aim), std::sin(aim)), glm::normalize(spot - nozzle)), 0.9f)
        << "the spray leaves the nozzle toward the mess";
    Release();
}

INSTANTIATE_TEST_SUITE_P(Level3, SprayTest, ::testing::Values(Mess{"Extinguisher", "Flames", "Fire", 13, 8}));

}  // namespace
}  // namespace pavolia
