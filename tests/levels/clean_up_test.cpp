#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/slot.h"
#include "support/stage_test.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_drag.h"
#include "tools/drag/ui_tool_complete_check.h"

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

class ToolTest : public StageTest {
protected:
    /// Where to carry the tool's middle so that the point of it that works, its tip, comes to the target.
    static Vec2 TipOnto(const std::string& toolName, const std::string& target) {
        return ScreenPoint(
            Vec2(Get<CollisionTriggerTool>(toolName)->drager()->FingerToReach(Find(target)->Position())));
    }
};

struct Aim {
    std::string how;
    /// Screen pixels from where the finger holds the extinguisher with its tip on the fire.
    Vec2 off;
    bool putsOut;
};

// The can is held by its nozzle end and stands beside what it sprays, so that the finger may be on the fire itself.
const Aim kAims[] = {
    {"the finger on the flames", {0, 0}, true},
    {"on the far side, spraying away", {-260, 0}, false},
    {"right on", {0, 0}, true},
    {"too near", {-85, 0}, true},
    {"too far out", {85, 0}, true},
    {"high", {0, 85}, true},
    {"low", {0, -85}, true},
    {"high and far out", {60, 60}, true},
    {"low and near", {-60, -60}, true},
};

struct Screen {
    Vec2 size;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.size.x << "x" << screen.size.y;
}

class ExtinguisherAimTest : public ToolTest, public ::testing::WithParamInterface<Screen> {};

// A six-year-old puts the extinguisher near the fire, not on the one right spot.
TEST_P(ExtinguisherAimTest, TheFireCatchesTheSprayFromAnywhereNearBesideIt) {
    options.screenSize = GetParam().size;
    // A fresh fire each time, as a few sprays put it out.
    for (const Aim& aim : kAims) {
        Restart();
        SkipStoryOf("Level3");
        const auto fire = Get<ParticleSystem>("Fire");
        const auto drag = Get<UIDrag>("Extinguisher");
        const Vec2 aimed = ScreenPoint(Vec2(drag->FingerToReach(Find("Flames")->Position())));
        const Vec2 at = aim.how == "the finger on the flames" ? ScreenPoint("Flames") : aimed + aim.off;
        Press(ScreenPoint("Extinguisher"));
        Step();
        Slide(at, 0.6f);
        RunFor(0.5f);
        // Only what it does where it is held counts, not what it met on the way.
        const int flames = fire->maxParticles;
        for (int rub = 0; rub < 6; ++rub) MoveTo(at + Vec2(rub % 2 ? 4 : -4, 0));
        Release();
        RunFor(1);
        EXPECT_EQ(fire->maxParticles < flames, aim.putsOut) << aim.how << " at " << at.x << ", " << at.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Level3, ExtinguisherAimTest, ::testing::Values(Screen{{768, 1024}}, Screen{{720, 1560}}));

class CleanUpTest : public ToolTest, public ::testing::WithParamInterface<Mess> {
protected:
    CleanUpTest() {
        SkipStoryOf("Level3");
        mess = Get<ParticleSystem>(GetParam().particles);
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
    const int hovers = (mess->maxParticles - param.last) / 3;
    const float dirt = Get<Slot>("TableDust")->color.a;
    const Vec2 target = TipOnto(param.tool, param.target);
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
        EXPECT_NEAR(Get<Slot>("TableDust")->color.a, dirt - 0.01f * hovers, 0.001f) << "the dirt on the table";
        EXPECT_GE(Get<Slot>("TableDust")->color.a, 0.2f);
    }

    Carry(param.tool, target);
    EXPECT_FALSE(mess->IsEmitting());
    Release();
    RunFor(2);
    EXPECT_FALSE(mess->IsPlaying()) << "all of it has gone";
    if (param.particles == "Dust") {
        EXPECT_EQ(Get<Slot>("TableDust")->color, kClear);
    }
}

INSTANTIATE_TEST_SUITE_P(Level3, CleanUpTest,
                         ::testing::Values(Mess{"Extinguisher", "Flames", "Fire", 13, 8},
                                           Mess{"Blower", "Dust", "Dust", 23, 4}));

class FragranceTest : public StageTest {
protected:
    FragranceTest() { SkipStoryOf("Level3"); }
};

// A child may close the choices without picking one; the fragrance counts all the same.
TEST_F(FragranceTest, TheBlowerMakesWayForTheFragranceWhichIsDoneWhenItsChoicesClose) {
    ASSERT_FALSE(Find("Fragrance")->IsActive());
    Carry("Blower", ScreenPoint("Dust"));
    const Vec2 dust = ScreenPoint("Dust");
    for (int move = 0; !Find("Fragrance")->IsActive() && move < 600; ++move) {
        MoveTo(dust + Vec2(move % 2 ? 6 : -6, 0));
    }
    Release();
    ASSERT_TRUE(Find("Fragrance")->IsActive());
    EXPECT_FALSE(Find("Blower")->IsActive());
    RunFor(2);

    Carry("Fragrance", ScreenPoint("FragranceSpot"));
    Release();
    RunFor(1.5f);
    ASSERT_TRUE(Find("SecondBar")->IsActive());
    const auto fragrance = Get<UIToolCompleteCheck>("Fragrance");
    EXPECT_FALSE(fragrance->Complete());
    Tap(ScreenPoint(Vec2(Find("SecondBar")->FindChild("CloseBtn")->Position())));
    EXPECT_TRUE(RunUntil([fragrance] { return fragrance->Complete(); }, 5));
}

struct Drop {
    std::string tool, onto;
    bool thanked;
};

void PrintTo(const Drop& drop, std::ostream* out) {
    *out << drop.tool << " onto " << drop.onto;
}

class ThanksTest : public ToolTest, public ::testing::WithParamInterface<Drop> {};

// She rejoices at what was done, not at every tool that comes back.
TEST_P(ThanksTest, ZuliThanksOnlyForADropThatDidSomething) {
    SkipStoryOf("Level3");
    const auto zuli = Get<Animator>("Zuli");
    const Drop& drop = GetParam();

    // Just out of the bar, where there is nothing to clean.
    Carry(drop.tool, drop.onto.empty() ? ScreenPoint(drop.tool) + Vec2(160, 0) : TipOnto(drop.tool, drop.onto));
    ASSERT_EQ(zuli->CurrentState(), "eager");
    Release();
    RunFor(1);
    EXPECT_EQ(zuli->CurrentState(), drop.thanked ? "thanks" : "looks_on");
}

INSTANTIATE_TEST_SUITE_P(Level3, ThanksTest,
                         ::testing::Values(Drop{"Towel", "", false}, Drop{"Towel", "PinkStain", true},
                                           Drop{"Broom", "", false}, Drop{"Broom", "Paper", true},
                                           Drop{"Extinguisher", "", false}, Drop{"Extinguisher", "Flames", true}));

/// The tools that spray at a mess small enough to be covered by the tool.
using SprayTest = CleanUpTest;

// A tool that sprays works from beside its target, nozzle toward it.
TEST_P(SprayTest, ItWorksFromBesideTheMessWithItsNozzleTowardIt) {
    const Mess& param = GetParam();
    const int full = mess->maxParticles;
    Carry(param.tool, TipOnto(param.tool, param.target));
    EXPECT_LT(mess->maxParticles, full);
    // It sprays while it is on its mess.
    const auto spray = Get<CollisionTriggerTool>(param.tool)->hoverParticle;
    EXPECT_TRUE(spray->IsEmitting());
    const Vec2 nozzle = spray->Object()->Position();
    const Vec2 spot = Find(param.target)->Position();
    const float aim = glm::radians(spray->direction);
    EXPECT_GT(glm::dot(Vec2(std::cos(aim), std::sin(aim)), glm::normalize(spot - nozzle)), 0.9f)
        << "the spray leaves the nozzle toward the mess";
    Release();
}

INSTANTIATE_TEST_SUITE_P(Level3, SprayTest, ::testing::Values(Mess{"Extinguisher", "Flames", "Fire", 13, 8}));

}  // namespace
}  // namespace pavolia
