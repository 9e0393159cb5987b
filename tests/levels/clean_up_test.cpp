#include "engine/animation/particle_system.h"
#include "support/stage_test.h"

namespace pavolia {
namespace {

class CleanUpTest : public StageTest {
protected:
    CleanUpTest() {
        LoadScene("Level3");
        RunFor(1);
        Tap("SkipBtn");
        RunFor(5);
        fire = Get<ParticleSystem>("Fire");
    }

    /// Flames of the fire and of all that burns with it, on average over a while.
    float FlamesFor(float seconds) {
        int sum = 0;
        int frames = 0;
        for (; frames * frameTime < seconds; ++frames) {
            Step();
            for (const auto& flames : fire->Object()->GetComponentsInChildren<ParticleSystem>()) {
                sum += flames->ParticleCount();
            }
        }
        return static_cast<float>(sum) / static_cast<float>(frames);
    }

    Ref<ParticleSystem> fire;
};

// A child who sees the fire out stops spraying, and waits for a tool that is not done.
TEST_F(CleanUpTest, TheFireShrinksButStaysInSightUntilTheHoverThatPutsItOut) {
    const float atFirst = FlamesFor(2);
    Carry("Extinguisher", ScreenPoint("Flames"));
    const Vec2 flames = ScreenPoint("Flames");
    for (int move = 0; fire->maxParticles > 13 && move < 400; ++move) MoveTo(flames + Vec2(move % 2 ? 6 : -6, 0));
    ASSERT_EQ(fire->maxParticles, 13) << "the next hover puts it out";
    Release();

    const float atLast = FlamesFor(2);
    EXPECT_GE(atLast, 8);
    EXPECT_LT(atLast, atFirst / 2);

    Carry("Extinguisher", ScreenPoint("Flames"));
    EXPECT_FALSE(fire->IsEmitting());
    Release();
    RunFor(1.1f);
    EXPECT_FALSE(fire->IsPlaying()) << "all of it has gone out";
}

}  // namespace
}  // namespace pavolia
