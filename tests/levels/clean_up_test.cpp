#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/slot.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/image.h"
#include "engine/graphics/display.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/scenes.h"
#include "levels/clean_up/cleanup_game_view_controller.h"
#include "levels/scaffold/level_hud.h"
#include "support/sequence_recorder.h"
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

    /// Works the blower to and fro on the dust until the fragrance comes in its place, and lets go.
    void BlowTheDustAway() {
        Carry("Blower", ScreenPoint("Dust"));
        const Vec2 dust = ScreenPoint("Dust");
        for (int move = 0; !Find("Fragrance")->IsActive() && move < 600; ++move) {
            MoveTo(dust + Vec2(move % 2 ? 6 : -6, 0));
        }
        Release();
    }
};

/// What a child puts where, and what the offset counts from.
enum class Put {
    /// The finger, from the flames.
    Finger,
    /// The finger, from where it holds the extinguisher with its tip on the fire.
    Tip,
    /// The can as drawn, from the flames: a child looks at the can, not at her finger.
    Can,
};

struct Aim {
    std::string how;
    Put put;
    /// Screen pixels.
    Vec2 off;
    bool putsOut;
};

// The can is held by its nozzle end and stands beside what it sprays, so that the finger may be on the fire itself; or
// the child sets the can itself on the fire.
const Aim kAims[] = {
    {"the finger on the flames", Put::Finger, {0, 0}, true},
    {"on the far side, spraying away", Put::Tip, {-260, 0}, false},
    {"right on", Put::Tip, {0, 0}, true},
    {"too near", Put::Tip, {-85, 0}, true},
    {"too far out", Put::Tip, {85, 0}, true},
    {"high", Put::Tip, {0, 85}, true},
    {"low", Put::Tip, {0, -85}, true},
    {"high and far out", Put::Tip, {60, 60}, true},
    {"low and near", Put::Tip, {-60, -60}, true},
    {"the can on the flames", Put::Can, {0, 0}, true},
    {"the can on the flames' left", Put::Can, {-40, 0}, true},
    {"the can on the flames' right", Put::Can, {40, 0}, true},
    {"the can high on the flames", Put::Can, {0, 50}, true},
    {"the can low on the flames", Put::Can, {0, -50}, true},
    {"the can beyond the flames, spraying away", Put::Can, {-150, 0}, false},
};

struct Screen {
    Vec2 size;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.size.x << "x" << screen.size.y;
}

class ExtinguisherAimTest : public ToolTest, public ::testing::WithParamInterface<Screen> {
protected:
    static Rect DrawnCan() {
        const Ref<SceneObject> can = Find("Extinguisher")->FindChild("Picture");
        return BoundsOf(can->LocalRect(), can->WorldMatrix());
    }
};

// A six-year-old puts the extinguisher near the fire, not on the one right spot.
TEST_P(ExtinguisherAimTest, TheFireCatchesTheSprayFromAnywhereNearBesideIt) {
    options.screenSize = GetParam().size;
    // A fresh fire each time, as a few sprays put it out.
    for (const Aim& aim : kAims) {
        Restart();
        SkipStoryOf("Level3");
        const auto fire = Get<ParticleSystem>("Fire");
        const auto drag = Get<UIDrag>("Extinguisher");
        const Vec2 onFlames = ScreenPoint("Flames");
        Vec2 at = onFlames + aim.off;
        if (aim.put == Put::Tip) at = ScreenPoint(Vec2(drag->FingerToReach(Find("Flames")->Position()))) + aim.off;
        Press(ScreenPoint("Extinguisher"));
        Step();
        if (aim.put == Put::Can) {
            // Out of the bar, well below the fire, to see where the can is drawn against the finger.
            const Vec2 below = onFlames + Vec2(0, -300);
            Slide(below, 0.6f);
            RunFor(0.5f);
            at += below - ScreenPoint(DrawnCan().Center());
            Slide(at, 0.4f);
        } else {
            Slide(at, 0.6f);
        }
        RunFor(0.5f);
        // Only what it does where it is held counts, not what it met on the way.
        const int flames = fire->maxParticles;
        for (int rub = 0; rub < 6; ++rub) MoveTo(at + Vec2(rub % 2 ? 4 : -4, 0));
        Release();
        RunFor(1);
        EXPECT_EQ(fire->maxParticles < flames, aim.putsOut) << aim.how << " at " << at.x << ", " << at.y;
    }
}

// A child who presses the can in the bar sees it stay under her finger, and come out ahead of it as she draws it out.
TEST_P(ExtinguisherAimTest, TheCanStaysUnderTheFingerThatTakesItFromTheBar) {
    options.screenSize = GetParam().size;
    Restart();
    SkipStoryOf("Level3");
    const Vec2 press = ScreenPoint("Extinguisher");
    Press(press);
    for (int move = 1; move <= 4; ++move) {
        MoveTo(press + Vec2(3.0f * static_cast<float>(move), 1));
        ASSERT_TRUE(Rect::Between(ScreenPoint(DrawnCan().Min()), ScreenPoint(DrawnCan().Max())).Contains(press))
            << "the can has left the finger " << move << " frames after it was pressed";
    }
    RunFor(0.6f);
    const Vec2 held = press + Vec2(12, 1);
    EXPECT_TRUE(Rect::Between(ScreenPoint(DrawnCan().Min()), ScreenPoint(DrawnCan().Max())).Contains(held))
        << "the can has left the finger still on the bar";
    // Drawn out below the fire, it stands right of the finger, so that a finger on the fire leaves the fire in sight.
    const Vec2 out = ScreenPoint("Flames") + Vec2(0, -300);
    Slide(out, 0.6f);
    RunFor(0.5f);
    EXPECT_GT(ScreenPoint(DrawnCan().Min()).x, out.x) << "the can stands to the right of the finger";
    Release();
}

// A child carries the can to the right edge of the screen and on to it: the can stays in sight all the way, wholly
// while her finger is at x 700 of 768 or nearer the middle, and at least half of it with the finger on the edge itself.
TEST_P(ExtinguisherAimTest, TheCanHeldNearTheRightEdgeStaysInSight) {
    const Vec2 screen = GetParam().size;
    options.screenSize = screen;
    Restart();
    SkipStoryOf("Level3");
    const Rect onScreen{0, 0, screen.x, screen.y};
    const float wholly = screen.x * 700 / 768;
    Vec2 finger = ScreenPoint("Flames") + Vec2(0, -300);
    Press(ScreenPoint("Extinguisher"));
    Step();
    Slide(finger, 0.6f);
    RunFor(0.5f);
    int frames = 0;
    const auto look = [&] {
        const Rect can = Rect::Between(ScreenPoint(DrawnCan().Min()), ScreenPoint(DrawnCan().Max()));
        const Rect seen = Rect::Between(glm::max(can.Min(), onScreen.Min()), glm::min(can.Max(), onScreen.Max()));
        const float inSight =
            seen.width > 0 && seen.height > 0 ? seen.width * seen.height / (can.width * can.height) : 0;
        ++frames;
        if (finger.x <= wholly) {
            ASSERT_GT(inSight, 0.999f) << "with the finger at " << finger.x << ", the can is drawn from " << can.x
                                       << " to " << can.Max().x << ", " << frames << " frames on";
        }
        ASSERT_GE(inSight, 0.5f) << "with the finger at " << finger.x << ", the can is drawn from " << can.x << " to "
                                 << can.Max().x << ", " << frames << " frames on";
    };
    // On to the edge a few pixels a frame, as a finger goes, and held there.
    while (finger.x < screen.x - 1) {
        finger.x = std::min(finger.x + 4, screen.x - 1);
        MoveTo(finger);
        look();
        if (HasFatalFailure()) return;
    }
    for (float held = 0; held < 1; held += frameTime) {
        Step();
        look();
        if (HasFatalFailure()) return;
    }
    // And back to x 700, where all of it shows once it has caught up.
    finger.x = wholly;
    MoveTo(finger);
    RunFor(0.5f);
    look();
    Release();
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

class FragranceTest : public ToolTest {
protected:
    FragranceTest() { SkipStoryOf("Level3"); }
};

// A child may close the choices without picking one; the fragrance counts all the same.
TEST_F(FragranceTest, TheBlowerMakesWayForTheFragranceWhichIsDoneWhenItsChoicesClose) {
    ASSERT_FALSE(Find("Fragrance")->IsActive());
    BlowTheDustAway();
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

// At the first touch on its spot the fragrance hops there for 0.5 s; then it is put down with a chime and a sparkle,
// and the voice that asks for a choice comes 0.3 s later, or as soon as the voice before it ends.
TEST_F(FragranceTest, TheFragranceHopsOntoItsSpotAndIsPutDownToItsSounds) {
    BlowTheDustAway();
    RunFor(2);
    SequenceRecorder record{afterEachFrame};
    record.Watch(Find("FragranceSpot"));
    Carry("Fragrance", ScreenPoint("FragranceSpot"));
    Release();
    RunFor(3);
    const double hop = record.First(Cue::Move, "FragranceSpot");
    // One voice waits for another to end: the tool's own hint, spoken as it was taken up, may still be going.
    const std::string hint = "Sounds/LV3/hint_fragrance";
    const double hintEnd = record.First(Cue::Sound, hint) + Resources::Load<AudioClip>(hint)->Length() - hop;
    ExpectSequence(record,
                   {{0, Cue::Move, "FragranceSpot"},
                    {0.5, Cue::Stop, "FragranceSpot"},
                    {0.5, Cue::Sound, "Sounds/LV3/place"},
                    {0.5, Cue::Sound, "UI/shiny"},
                    {std::max(0.8, hintEnd), Cue::Sound, "Vo/20"}},
                   {hop, -0.1, 2.5}, frameTime + 1e-3);
}

// The last fragrance picked is the one that stands on the table and on the tool's icon, and it stays there as the child
// goes on to another tool.
TEST_F(FragranceTest, TheFragranceLastChosenStandsOnTheTableAndStays) {
    BlowTheDustAway();
    RunFor(2);
    Carry("Fragrance", ScreenPoint("FragranceSpot"));
    Release();
    RunFor(3);
    ASSERT_TRUE(Find("SecondBar")->IsActive());
    Tap("Lemon");
    RunFor(1);
    Tap("Rose");
    RunFor(1);
    // The button that closes the bar takes a tap beside the choices, not over one.
    const Ref<SceneObject> close = Find("SecondBar")->FindChild("CloseBtn");
    const auto onScreen = [](Ref<SceneObject> object) {
        const Rect area = object->LocalRect();
        const Vec2 a = ScreenPoint(Vec2(object->ToWorld(Vec3(area.Min(), 0))));
        const Vec2 b = ScreenPoint(Vec2(object->ToWorld(Vec3(area.Max(), 0))));
        return Rect::Between(glm::min(a, b), glm::max(a, b));
    };
    for (const auto& choice : Find("FragranceIcons")->Children()) {
        EXPECT_FALSE(onScreen(close).Overlaps(onScreen(choice))) << choice->name;
    }
    Tap(ScreenPoint(Vec2(close->Position())));
    ASSERT_EQ(Scenes::ActiveName(), "Level3");
    ASSERT_TRUE(RunUntil([] { return Get<UIToolCompleteCheck>("Fragrance")->Complete(); }, 5));
    const auto view = Get<CleanupGameViewController>("GameView");
    const Ref<SceneObject> tool = view->fragranceTool;
    const auto onTable = view->fragranceTarget->GetComponent<SpriteRenderer>();
    const auto check = [onTable, tool] {
        EXPECT_TRUE(onTable->IsEnabled());
        ASSERT_TRUE(onTable->sprite);
        EXPECT_EQ(onTable->sprite->name, "fragrance_rose");
        EXPECT_EQ(tool->Child(0)->GetComponent<Image>()->sprite->name, "fragrance_rose");
        EXPECT_FALSE(onTable->Object()->Child(0)->GetComponent<SpriteRenderer>()->IsEnabled())
            << "nothing left in flight";
    };
    check();
    Carry("Towel", ScreenPoint("PinkStain"));
    Release();
    RunFor(5);
    check();
}

class BroomTest : public FragranceTest {};

// Swept a little way left, each piece of rubbish goes off and is gone: none is left lying in front of Zuli.
TEST_F(BroomTest, TheBroomSweepsEachPieceOfRubbishAwayAndNoneIsLeftInSight) {
    const auto lies = [](const std::string& name) {
        return std::ranges::any_of(SceneObject::Roots(),
                                   [&](const auto& root) { return root->FindDescendant(name) != nullptr; });
    };
    const std::vector<std::string> rubbish{"Paper", "Banana", "Carton", "Apple", "Plane"};
    Carry("Broom", TipOnto("Broom", rubbish.front()));
    for (const std::string& piece : rubbish) {
        // A piece is swept once it is 3 units left of where the rubbish lies; then the broom no longer catches it.
        const auto swept = [&] { return !lies(piece) || !Find(piece)->GetComponent<Collider2D>(); };
        for (int move = 0; !swept() && move < 400; ++move) {
            MoveTo(TipOnto("Broom", piece) + Vec2(move % 2 ? 6 : -6, 0));
        }
        ASSERT_TRUE(swept()) << piece;
    }
    Release();
    RunFor(1);
    for (const std::string& piece : rubbish) EXPECT_FALSE(lies(piece)) << piece;
}

class FragranceHintTest : public ToolTest, public ::testing::WithParamInterface<Screen> {
protected:
    /// Whether the hand paints any pixel of an edge of the screen.
    static bool PaintsTheEdges(Ref<SceneObject> hand) {
        const auto image = hand->GetComponent<Image>();
        const Bitmap with = Display::ReadScreen();
        const Color shown = image->color;
        image->color.a = 0;
        const Bitmap without = Display::ReadScreen();
        image->color = shown;
        const auto differs = [&](int x, int y) {
            const Color a = with.GetPixel(x, y);
            const Color b = without.GetPixel(x, y);
            constexpr float kSeen = 4.0f / 255;
            return std::abs(a.r - b.r) > kSeen || std::abs(a.g - b.g) > kSeen || std::abs(a.b - b.b) > kSeen;
        };
        const int right = with.Width() - 1;
        const int top = with.Height() - 1;
        for (int y = 0; y <= top; ++y) {
            if (differs(0, y) || differs(right, y)) return true;
        }
        for (int x = 0; x <= right; ++x) {
            if (differs(x, 0) || differs(x, top)) return true;
        }
        return false;
    }
};

// The fragrance's spot stands by the right edge of the screen: the hand that shows the way there stays on the screen,
// ends inside the spot's ring, and a child who copies it puts the fragrance in its place.
TEST_P(FragranceHintTest, TheHandToTheSpotStaysOnTheScreenAndEndsInsideTheSpotsRing) {
    // The ring's radius, in world units: 53 pixels of the design's width.
    constexpr float kRing = 0.53f;
    const Vec2 screen = GetParam().size;
    options.screenSize = screen;
    Restart();
    SkipStoryOf("Level3");
    BlowTheDustAway();
    ASSERT_TRUE(Find("Fragrance")->IsActive());

    const Ref<SceneObject> hand = Find("HandTip");
    const Vec2 tool = ScreenPoint("Fragrance");
    Vec2 end = tool;
    Vec3 endInWorld = hand->Position();
    int framesShown = 0;
    int framesCut = 0;
    int firstCut = 0;
    // One whole pass and the start of the next.
    for (float seen = 0; seen < 4 && framesShown * frameTime < 2.5f; seen += frameTime) {
        Step();
        if (!hand->IsActiveInHierarchy()) continue;
        ++framesShown;
        // What the hand paints is what changes when it is taken out of the picture; the picture's box around it is
        // mostly clear. Cut off by an edge of the screen, it paints that edge's last row of pixels.
        if (PaintsTheEdges(hand) && framesCut++ == 0) firstCut = framesShown;
        const Vec2 at = ScreenPoint(Vec2(hand->Position()));
        if (glm::distance(at, tool) > glm::distance(end, tool)) {
            end = at;
            endInWorld = hand->Position();
        }
    }
    ASSERT_GT(framesShown, 0) << "no hand showed the way to the spot";
    EXPECT_EQ(framesCut, 0) << "of " << framesShown << " frames, the hand ending at " << end.x << ", " << end.y
                            << "; first cut off by the edge of the screen at frame " << firstCut;
    const Vec2 spot = Find("FragranceSpot")->Position();
    EXPECT_LT(glm::distance(Vec2(endInWorld), spot), kRing)
        << "the hand ends at " << endInWorld.x << ", " << endInWorld.y << ", the spot is at " << spot.x << ", "
        << spot.y;

    Carry("Fragrance", end);
    Release();
    EXPECT_TRUE(RunUntil([] { return Find("SecondBar")->IsActive(); }, 2)) << "the fragrance was not put in its place";
}

// The hand that pointed to the fragrance's spot from its other side points the usual way again for the next step: it
// comes from the bar at the left edge of the screen, and stays in sight all the way.
TEST_P(FragranceHintTest, TheNextHandAfterTheSpotsStaysOnTheScreen) {
    const Vec2 screen = GetParam().size;
    options.screenSize = screen;
    Restart();
    SkipStoryOf("Level3");
    BlowTheDustAway();
    const Ref<SceneObject> hand = Find("HandTip");
    ASSERT_TRUE(RunUntil([&] { return hand->IsActiveInHierarchy(); }, 3)) << "no hand showed the way to the spot";
    RunFor(2);
    // A touch on the floor takes the reminder away; left alone, she is shown the next step.
    Tap(screen * Vec2(0.5f, 0.45f));
    ASSERT_TRUE(RunUntil([&] { return !hand->IsActiveInHierarchy(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return hand->IsActiveInHierarchy(); }, kIdleSecondsToHint + 2)) << "no next hand";
    for (int pass = 0; pass < 2; ++pass) {
        int framesCut = 0;
        int framesShown = 0;
        for (float seen = 0; seen < 2.5f; seen += frameTime) {
            Step();
            if (!hand->IsActiveInHierarchy()) continue;
            ++framesShown;
            framesCut += PaintsTheEdges(hand);
        }
        ASSERT_GT(framesShown, 0);
        EXPECT_EQ(framesCut, 0) << "pass " << pass << ": of " << framesShown << " frames, the hand is cut off in "
                                << framesCut;
    }
}

INSTANTIATE_TEST_SUITE_P(Level3, FragranceHintTest, ::testing::Values(Screen{{768, 1024}}, Screen{{720, 1560}}));

/// How far a child takes a tool before she lets go.
enum class Use {
    /// Out of the bar onto the bare floor.
    Floor,
    /// To its first target, which it works on a little.
    Touched,
    /// On its first target until that is finished or the level takes the tool from her finger.
    Finished,
};

struct Drop {
    std::string tool;
    Use use;
};

void PrintTo(const Drop& drop, std::ostream* out) {
    constexpr const char* kUses[] = {"onto the floor", "touched to its target", "until its target is done"};
    *out << drop.tool << " " << kUses[static_cast<int>(drop.use)];
}

class ThanksTest : public ToolTest, public ::testing::WithParamInterface<std::tuple<Screen, Drop>> {};

// Zuli's cheer tells a child that a thing is done: she cheers at a stain wiped away, a fire put out, dust blown off, a
// piece of rubbish swept out or a spill mopped up, and not at a tool put down on a mess that is still there.
TEST_P(ThanksTest, ZuliCheersOnlyWhenTheToolHasFinishedSomething) {
    const auto& [screen, drop] = GetParam();
    options.screenSize = screen.size;
    Restart();
    SkipStoryOf("Level3");
    const auto zuli = Get<Animator>("Zuli");
    const auto tool = Get<CollisionTriggerTool>(drop.tool);
    const auto drag = tool->drager();
    const int targets = tool->targetColliderCount;
    const Ref<SceneObject> target = tool->RemainingTargets().front()->Object();
    const auto done = [&] { return !drag->isDragging() || tool->targetColliderCount < targets; };
    // Where the tool has its working point on the target, which may itself be on the move.
    const auto onTarget = [&] { return ScreenPoint(Vec2(drag->FingerToReach(target->Position()))); };

    if (drop.use == Use::Floor) {
        Carry(drop.tool, ScreenPoint(drop.tool) + Vec2(160, 0));
    } else {
        Carry(drop.tool, onTarget());
        const int rubs = drop.use == Use::Finished ? 600 : 4;
        for (int rub = 0; rub < rubs && !done(); ++rub) MoveTo(onTarget() + Vec2(rub % 2 ? 6 : -6, 0));
        ASSERT_EQ(done(), drop.use == Use::Finished);
    }
    if (drop.use != Use::Finished) {
        ASSERT_EQ(zuli->CurrentState(), "eager");
    }
    Release();
    int framesCheering = 0;
    for (float seen = 0; seen < 3; seen += frameTime) {
        Step();
        if (zuli->CurrentState() == "thanks") ++framesCheering;
    }
    if (drop.use == Use::Finished) {
        EXPECT_GT(framesCheering, 0) << "she did not cheer";
    } else {
        EXPECT_EQ(framesCheering, 0) << "she cheered for nothing";
        EXPECT_EQ(zuli->CurrentState(), "looks_on");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level3, ThanksTest,
    ::testing::Combine(::testing::Values(Screen{{768, 1024}}, Screen{{720, 1560}}),
                       ::testing::Values(Drop{"Towel", Use::Floor}, Drop{"Extinguisher", Use::Floor},
                                         Drop{"Towel", Use::Touched}, Drop{"Extinguisher", Use::Touched},
                                         Drop{"Blower", Use::Touched}, Drop{"Towel", Use::Finished},
                                         Drop{"Broom", Use::Finished}, Drop{"Extinguisher", Use::Finished},
                                         Drop{"Blower", Use::Finished}, Drop{"Bottle", Use::Finished})));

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
