#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/graphics/mesh.h"
#include "levels/hand_trail.h"
#include "levels/make_up/makeup_game_view_controller.h"
#include "support/engine_test.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia {
namespace {

/// Where a child puts her finger, and whether the spray does its work there.
enum class Finger { OnTarget, OnTheOtherTarget, WhereTheHandEnds, FarBeside, FarAbove, ToolOnTarget };

struct Reach {
    Finger finger;
    bool works;
};

struct SprayCase {
    Vec2 screen;
    Reach reach;
};

void PrintTo(const SprayCase& at, std::ostream* out) {
    constexpr const char* kNames[] = {"on the target", "on the other target", "where the hand ends",
                                      "far beside",    "far above",           "with the tool on the target"};
    *out << kNames[static_cast<int>(at.reach.finger)] << " at " << at.screen.x << "x" << at.screen.y;
}

std::vector<SprayCase> Cases(std::initializer_list<Reach> reaches) {
    std::vector<SprayCase> cases;
    for (const Vec2 screen : {Vec2(768, 1024), Vec2(720, 1560)}) {
        for (const Reach& reach : reaches) cases.push_back({screen, reach});
    }
    return cases;
}

class SprayByTouch : public EngineTest, public ::testing::WithParamInterface<SprayCase> {
protected:
    SprayByTouch() {
        options.screenSize = GetParam().screen;
        Restart();
    }

    /// The farthest the hand goes from the tool that it shows, over two glides, as the child sees it.
    Vec2 WhereTheHandEnds(const Ref<SceneObject>& hand, const std::string& tool) {
        const Vec3 from = Find(tool)->Position();
        HandTrail trail{afterEachFrame, hand};
        RunFor(7);
        return ScreenPoint(Vec2(trail.FarthestFrom(from)));
    }

    /// Takes the tool out of its bar to `point`, as a finger does.
    void Take(const std::string& tool, Vec2 point) {
        Press(ScreenPoint(tool));
        Step();
        Slide(point, 0.6f);
    }

    /// Rubs to and fro about `point`, a move a frame, for `seconds`.
    void Scrub(Vec2 point, float seconds) {
        for (int move = 0; move * frameTime < seconds; ++move) {
            MoveTo(point + Vec2(move % 2 ? 8 : -8, move % 4 < 2 ? 4 : -4));
        }
    }

    static Rect Drawn(const SceneObject& object) { return BoundsOf(object.LocalRect(), object.WorldMatrix()); }
};

class FireByTouch : public SprayByTouch {
protected:
    FireByTouch() { SkipStoryOf("Level3"); }

    Vec2 FingerFor(Finger finger) {
        const Vec2 flames = ScreenPoint("Flames");
        switch (finger) {
            case Finger::OnTarget:
            case Finger::OnTheOtherTarget:
                return flames;
            case Finger::WhereTheHandEnds:
                return WhereTheHandEnds(Find("DragHint")->FindChild("Finger"), "Extinguisher");
            case Finger::FarBeside:
                // On the open side: toward the right edge of the screen the can comes back to stay in sight, and so
                // within reach of the flames.
                return flames + Vec2(-190, 0);
            case Finger::FarAbove:
                return flames + Vec2(0, 260);
            case Finger::ToolOnTarget:  // first carried out well below the fire
                return flames + Vec2(0, -300);
        }
        return flames;
    }

    /// The flames as they are drawn, before any spray.
    Rect FireSeen() {
        Vec2 low = ScreenPoint("Flames");
        Vec2 high = low;
        for (float seen = 0; seen < 1; seen += frameTime) {
            Step();
            for (const Vec2 flame : Get<ParticleSystem>("Fire")->ParticlePositions()) {
                low = glm::min(low, ScreenPoint(flame));
                high = glm::max(high, ScreenPoint(flame));
            }
        }
        return Rect::Between(low, high);
    }

    /// Flames of the fire and of all that burns with it.
    static int Flames() {
        int count = 0;
        for (const auto& part : Find("Fire")->GetComponentsInChildren<ParticleSystem>()) count += part->ParticleCount();
        return count;
    }
};

// A child drags the extinguisher onto the flames and scrubs, copies the hand, or sets the can itself on the flames;
// each way the fire goes out within a few seconds and the foam lands on it and nowhere else. Held by the finger on
// the flames, the can stands beside them so that they stay in sight.
TEST_P(FireByTouch, AFingerOrTheCanOnTheFlamesPutsTheFireOutWithFoamOnItAndFarAwayDoesNot) {
    // Foam has landed when it has flown most of its way, slowed to a stop.
    constexpr float kLanded = 0.9f;
    constexpr float kOutOfTheNozzle = 0.25f;
    const Reach reach = GetParam().reach;
    const Rect flames = FireSeen();
    Vec2 finger = FingerFor(reach.finger);
    const auto fire = Get<ParticleSystem>("Fire");
    const auto foam = Find("Extinguisher")->FindChild("Foam")->GetComponent<ParticleSystem>();
    const Ref<SceneObject> can = Find("Extinguisher")->FindChild("Picture");
    const Rect zuli = Get<Armature>("Zuli")->Bounds();

    // Carried out of the bar past Zuli, and held where the child holds it, the foam never falls on her.
    int foamOnZuli = 0;
    int foamOnFire = 0;
    int framesFoaming = 0;
    int foamInSight = 0;
    int foamAstray = 0;
    Vec2 firstAstray{0};
    int flamesSeen = 0;
    int flamesHidden = 0;
    bool held = false;
    afterEachFrame = [&] {
        // Out of the nozzle: set on the left of the flames, the nozzle is just inside the box around her raised arms.
        for (const Vec2 speck : foam->ParticlePositions(kOutOfTheNozzle)) foamOnZuli += zuli.Contains(speck);
        for (const Vec2 speck : foam->ParticlePositions(kLanded)) {
            if (flames.Contains(ScreenPoint(speck))) {
                ++foamOnFire;
            } else if (foamAstray++ == 0) {
                firstAstray = ScreenPoint(speck);
            }
        }
        if (!held || !foam->IsEmitting()) return;
        ++framesFoaming;
        for (const Vec2 speck : foam->ParticlePositions()) foamInSight += flames.Contains(ScreenPoint(speck));
        const Rect drawn = Drawn(*can);
        for (const Vec2 flame : fire->ParticlePositions()) {
            ++flamesSeen;
            flamesHidden += drawn.Contains(flame);
        }
    };
    Take("Extinguisher", finger);
    if (reach.finger == Finger::ToolOnTarget) {
        // The child looks at the can, not at her finger: she sets its body on the flames.
        RunFor(0.5f);
        finger += ScreenPoint("Flames") - ScreenPoint(Drawn(*can).Center());
        Slide(finger, 0.4f);
    }
    held = true;
    Scrub(finger, 3);
    const bool foaming = foam->IsEmitting();
    Release();
    RunFor(1);
    afterEachFrame = nullptr;

    EXPECT_EQ(!fire->IsPlaying(), reach.works) << "the fire is out";
    EXPECT_EQ(Get<UIToolCompleteCheck>("Extinguisher")->Complete(), reach.works);
    EXPECT_EQ(foamOnZuli, 0) << "foam flew onto Zuli";
    if (reach.works) {
        EXPECT_GT(foamOnFire, 0) << "no foam landed on the fire";
        // A child sees the foam pile on the fire, not a flash.
        EXPECT_GE(foamInSight, 3 * framesFoaming) << "puffs on the fire over " << framesFoaming << " frames";
    } else {
        EXPECT_FALSE(foaming) << "it foams where the fire is not reached";
    }
    EXPECT_EQ(foamAstray, 0) << "foam landed beside the fire, first at " << firstAstray.x << ", " << firstAstray.y
                             << "; the fire is drawn in " << flames.x << ", " << flames.y << " + " << flames.width
                             << "x" << flames.height;
    if (reach.finger != Finger::ToolOnTarget) {
        EXPECT_LE(flamesHidden, flamesSeen / 10) << "the can hides the fire it sprays";
    }
}

INSTANTIATE_TEST_SUITE_P(Level3, FireByTouch,
                         ::testing::ValuesIn(Cases({{Finger::OnTarget, true},
                                                    {Finger::WhereTheHandEnds, true},
                                                    {Finger::ToolOnTarget, true},
                                                    {Finger::FarBeside, false},
                                                    {Finger::FarAbove, false}})));

using FireShrinks = FireByTouch;

// A child who stops after a moment must see that the spray did something: from the first hovers, every 3 taken from
// the fire's limit are 3 flames fewer in sight.
TEST_P(FireShrinks, EachSprayTakesFlamesFromSightFromTheFirst) {
    const auto fire = Get<ParticleSystem>("Fire");
    const auto average = [this](float seconds) {
        int sum = 0;
        int frames = 0;
        for (; frames * frameTime < seconds; ++frames) {
            Step();
            sum += Flames();
        }
        return static_cast<float>(sum) / static_cast<float>(frames);
    };
    const float atFirst = average(1);
    const int limit = fire->maxParticles;
    constexpr int kHovers = 10;

    const Vec2 finger = FingerFor(Finger::OnTarget);
    Take("Extinguisher", finger);
    for (int move = 0; fire->maxParticles > limit - 3 * kHovers && move < 100; ++move) {
        MoveTo(finger + Vec2(move % 2 ? 8 : -8, 0));
    }
    ASSERT_LE(fire->maxParticles, limit - 3 * kHovers);
    ASSERT_TRUE(fire->IsEmitting()) << "still burning after " << kHovers << " hovers";
    // Held still, the flames in the air burn out and are not all replaced.
    RunFor(1);
    const float after = average(0.5f);
    Release();
    EXPECT_LE(after, atFirst - 2.5f * kHovers) << "of " << atFirst << " flames";
}

INSTANTIATE_TEST_SUITE_P(Level3, FireShrinks, ::testing::ValuesIn(Cases({{Finger::OnTarget, true}})));

/// The spray of the make-up level, misting the scales on her cheeks.
class PerfumeByTouch : public SprayByTouch {
protected:
    PerfumeByTouch() {
        frameTime = 1.0f / 30;
        SkipStoryOf("Level1", 0.3f, 3);
        // The potion and the tweezer come first; how they are done is not what this shows.
        MakeupGameViewController::Current()->ShowMagicBottleToolDrag(0.5f);
        RunFor(1);
        Drag(ScreenPoint("PotionTool"), ScreenPoint("ForPotion"), 0.6f);
        RunFor(5);
        const Vec2 stroke = Vec2(Find("TouchBody")->Position()) - Vec2(0, 0.5f);
        for (int twice = 0; twice < 2; ++twice) Drag(ScreenPoint(stroke), ScreenPoint(stroke + Vec2(0, -2.2f)));
        RunFor(2);
        MakeupGameViewController::Current()->SetToolDone(Find("TweezerTool"));
        const Vec3 spray = Find("LaserTool")->Position();
        const auto handAtSpray = [spray] {
            return Find("HandTip")->IsActive() && glm::distance(Find("HandTip")->Position(), spray) < 0.05f;
        };
        EXPECT_TRUE(RunUntil(handAtSpray, 5)) << "the spray's turn";
    }

    Vec2 FingerFor(Finger finger) {
        const Vec2 cheek = ScreenPoint("RightScale");
        switch (finger) {
            case Finger::OnTarget:
            case Finger::ToolOnTarget:  // the spray is held by its middle
                return cheek;
            case Finger::OnTheOtherTarget:
                return ScreenPoint("LeftScale");
            case Finger::WhereTheHandEnds:
                return WhereTheHandEnds(Find("HandTip"), "LaserTool");
            case Finger::FarBeside:  // on the way there from the bar, it would cross her cheeks
            case Finger::FarAbove:
                return cheek + Vec2(0, 260);
        }
        return cheek;
    }
};

// As for the fire: the finger on either cheek, or where the hand ends, mists it; held high above her head it does not.
TEST_P(PerfumeByTouch, AFingerOnTheCheekOrWhereTheHandEndsMistsItAndFarAwayDoesNot) {
    const Reach reach = GetParam().reach;
    const Vec2 finger = FingerFor(reach.finger);
    const auto spray = Get<CollisionTriggerTool>("LaserTool");

    Take("LaserTool", finger);
    Scrub(finger, 1);
    RunFor(0.5f);
    EXPECT_EQ(spray->hoverParticle->IsEmitting(), reach.works);
    Release();
}

INSTANTIATE_TEST_SUITE_P(Level1, PerfumeByTouch,
                         ::testing::ValuesIn(Cases({{Finger::OnTarget, true},
                                                    {Finger::OnTheOtherTarget, true},
                                                    {Finger::WhereTheHandEnds, true},
                                                    {Finger::FarAbove, false}})));

}  // namespace
}  // namespace pavolia
