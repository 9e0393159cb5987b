// The tools that wipe marks away a little at each touch: how much goes, when a mark is gone, what the bar shows.
#include <cmath>

#include "core/bus_events.h"
#include "core/messenger.h"
#include "engine/animation/slot.h"
#include "engine/physics/collider_2d.h"
#include "support/engine_test.h"
#include "support/sequence_recorder.h"
#include "tools/drag/collision_trigger_tool.h"

namespace pavolia {
namespace {

using testing::FloatNear;
using testing::Pointwise;

struct Wiper {
    std::string level, tool;
    /// The alpha each hover takes from a mark.
    float perHover;
    /// A mark that comes to this alpha or below is gone.
    float goneAt;
    /// The bar follows the mark at each hover, rather than counting the marks that have gone.
    bool followsTheMark;
    /// The voice heard half a second after the last mark has gone, if any.
    const char* doneVoice = nullptr;
};

void PrintTo(const Wiper& wiper, std::ostream* out) {
    *out << wiper.level << " " << wiper.tool;
}

class WipingTest : public EngineTest, public testing::WithParamInterface<Wiper> {
protected:
    WipingTest() {
        SkipStoryOf(GetParam().level);
        tool = Get<CollisionTriggerTool>(GetParam().tool);
        Messenger::AddListener(EVENT_SET_PROGRESS, tool,
                               [this](std::string name, float share) { progress[name].push_back(share); });
    }

    /// Rubs the mark until it is gone, and gives the alpha it was left with at each hover before the last.
    std::vector<float> RubAway(Ref<Collider2D> mark) {
        const Vec2 point = ScreenPoint(Vec2(mark->Object()->Position()));
        std::vector<float> left{mark->GetComponent<Slot>()->color.a};
        for (int frame = 0; frame < 1000 && std::ranges::count(tool->RemainingTargets(), mark); ++frame) {
            MoveTo(point + Vec2(frame % 2 * 4, 0));
            if (!mark) break;
            const float alpha = mark->GetComponent<Slot>()->color.a;
            if (alpha != left.back()) left.push_back(alpha);
        }
        EXPECT_FALSE(mark) << "it is wiped away";
        return left;
    }

    Ref<CollisionTriggerTool> tool;
    SequenceRecorder record{afterEachFrame};
    std::map<std::string, std::vector<float>> progress;
};

TEST_P(WipingTest, EachHoverTakesItsShareAndTheBarShowsWhatIsDone) {
    const Wiper& wiper = GetParam();
    const std::vector<Ref<Collider2D>> marks = tool->RemainingTargets();
    ASSERT_FALSE(marks.empty());
    std::vector<float> expected;
    Press(ScreenPoint(wiper.tool));
    for (std::size_t done = 1; done <= marks.size(); ++done) {
        const std::string name = marks[done - 1]->Object()->name;
        const std::vector<float> left = RubAway(marks[done - 1]);
        for (std::size_t hover = 1; hover < left.size(); ++hover) {
            EXPECT_NEAR(left[hover - 1] - left[hover], wiper.perHover, 0.0001f) << name << " at hover " << hover;
            EXPECT_GT(left[hover], wiper.goneAt) << name << " at hover " << hover;
            if (wiper.followsTheMark) expected.push_back(1 - left[hover]);
        }
        EXPECT_LE(left.back() - wiper.perHover, wiper.goneAt + 0.0001f) << name << " is gone at the next";
        expected.push_back(wiper.followsTheMark ? 1 : static_cast<float>(done) / static_cast<float>(marks.size()));
    }
    const double clean = Time::Now();
    Release();
    EXPECT_THAT(progress[wiper.tool], Pointwise(FloatNear(0.0001f), expected));
    RunFor(1);
    if (wiper.doneVoice) ExpectSequence(record, {{0.5, Cue::Sound, wiper.doneVoice}}, {clean}, frameTime + 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Levels, WipingTest,
                         testing::Values(Wiper{"Level3", "Towel", 0.03f, 0, false},
                                         Wiper{"Level5", "Paper", 0.01f, 0.1f, true},
                                         Wiper{"Level5", "Towel", 0.01f, 0.2f, false, "Vo/21"}));

}  // namespace
}  // namespace pavolia
