/*
 * Plays rigs, inline clips, sways and particle effects in a running engine and compares bones,
 * counts and screen pixels with values worked out by hand. The fixture writes a white 100-pixel
 * picture and the doll rig into the test's files, and most rig tests build that doll and play its
 * clips. Its frame of 0.02 s turns step counts into times: 25 steps are half a second. Two helper
 * components ask for a clip from chosen points within a frame, to show that the moment of asking
 * does not matter.
 */
#include <optional>

#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/graphics/display.h"
#include "engine/physics/collider_2d.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Places are pixels of one picture with y downwards, for children too: against the origin the body
// is 100 up, and the arm 60 right and 100 up. Turns run opposite to the engine's rotation, so turn
// 90 becomes -90. Code plays clips by their index in animations: 0 idle, 1 wave, 2 lift.
constexpr const char* kDoll = R"(
pictures: Test
origin: [200, 300]
bones:
  - name: body
    at: [200, 200]
    show: [white]
    color: "#ff0000"
    order: 2
    children:
      - {name: arm, at: [260, 200], turn: 90, show: [white, white], color: "#0000ff", order: 1}
layers: [blink]
animations: [idle, wave, lift]
clips:
  blink: {length: 1, loop: true, keys: {arm: {display: {0: 0, 0.5: 1}}}}
  idle: {length: 1, loop: true}
  bob: {length: 0.4, loop: true, linear: true, keys: {body: {move: {0: [0, 0], 0.4: [0, 40]}}, arm: {turn: 5}}}
  wave: {length: 1, next: idle, blend: 0.2, with: [bob], keys: {arm: {turn: 30, display: -1}}}
  lift: {length: 1, keys: {arm: {scale: {0: 1, 1: 3}}}}
  hop: {length: 1, keys: {body: {move: {0: [200, 0], 0.5: [200, 0], 1: [0, 0]}}}}
)";

/// Asks for "hop" on the doll that it is put on, from one of its hooks.
class Starter : public Component {
public:
    enum class Hook { Create, FirstFrame, Tick, Routine };
    static inline Hook hook = Hook::Create;
    /// Whether the doll is at no size until it is played, and then played as a figure is, easing in.
    static inline bool reveal = false;
    // Static, so it outlives a restart and has to be cleared before each round.
    static inline bool played = false;

protected:
    void OnCreate() override {
        if (hook == Hook::Create) Start();
        if (hook == Hook::Routine) StartRoutine(StartNextFrame());
    }
    void OnFirstFrame() override {
        if (hook == Hook::FirstFrame) Start();
    }
    void Tick() override {
        // Tick comes every frame, so without the flag the clip would be asked for again each time.
        if (hook == Hook::Tick && !played) Start();
    }

private:
    Routine StartNextFrame() {
        co_await NextFrame();
        Start();
    }
    void Start() {
        const Ref<Armature> doll = GetComponent<Armature>();
        if (reveal) {
            Object()->SetLocalScale(1);
            doll->Play("hop");
        } else {
            doll->GetAnimator()->Play("hop");
        }
        played = true;
    }
};

/// Puts a starter on its object once the animators have taken their step, as a hook or a routine late in a frame does.
class LateAdder : public Component {
protected:
    void LateTick() override {
        // The exchange returns the old value, so the starter is added in the first late tick and
        // not again.
        if (!std::exchange(added_, true)) Object()->AddComponent<Starter>();
    }

private:
    bool added_ = false;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        const auto png = Bitmap(100, 100, kWhite).EncodePng();
        AddFile("pictures/Test/white.png", {png.begin(), png.end()});
        AddFile("rigs/Test/Doll.yaml", kDoll);
        // Tests that count steps rely on this length: 50 steps make one second.
        frameTime = 0.02f;
    }

    Ref<Armature> BuildDoll() { return Build("[{rig: Test/Doll}]")->GetComponent<Armature>(); }

    Ref<ParticleSystem> BuildEmitter(const std::string& fields) {
        return Build("[{name: Fx, components: {ParticleSystem: {sprites: [Test/white], " + fields + "}}}]")
            ->GetComponent<ParticleSystem>();
    }

    /// Pixels from the middle of the screen.
    static Color ScreenAt(int x, int y) { return At(Display::ReadScreen(), x, y); }
    // Positive y is up: the resting body is found at (0, 100).
    static Color At(const Bitmap& screen, int x, int y) { return screen.GetPixel(384 + x, 512 + y); }
};

TEST_F(AnimationTest, SmoothKeysRestAtTurnsAndFlowThroughTheRest) {
    // The keys are given out of order on purpose. The values run 0, 10, 20, 0, so the curve passes
    // 1 s at 10 per second, giving 10.1 at 1.01. It turns at 2 s and is flat there: a straight
    // line would give 19.9 at 1.99. Before the first key and after the last, the end values hold.
    const Keyframes keys(Data::Parse("{2: 20, 0: 0, 1: 10, 3: 0}", "keys"), NumberKey);
    EXPECT_EQ(keys.At(-1).x, 0);
    EXPECT_NEAR(keys.At(1.01f).x, 10.1f, 0.01f);
    EXPECT_NEAR(keys.At(1.99f).x, 20, 0.01f);
    EXPECT_FLOAT_EQ(keys.At(2.5f).x, 10);
    EXPECT_EQ(keys.At(9).x, 0);
}

TEST_F(AnimationTest, ARigBecomesBonesThatScenesAndHeirsCanChange) {
    AddFile("rigs/Test/Heir.yaml", "{extends: Test/Doll, dress: {body: {display: -1}}, clips: {nod: {length: 1}}}");
    Build("[{rig: Test/Heir, position: [1, 0], overrides: {arm: {components: {BoxCollider2D: {}}}}}]");

    // The rig stands at x = 1 and the arm 60 pixels, or 0.6 units, to its right.
    EXPECT_LT(glm::distance(Find("arm")->Position(), Vec3(1.6f, 1, 0)), 1e-4f);
    EXPECT_EQ(Find("arm")->LocalRotation(), -90);
    // No size is given, and the collider comes out as wide as the 100-pixel picture.
    EXPECT_NEAR(Get<Collider2D>("arm")->Bounds().width, 1, 1e-4f);
    EXPECT_FALSE(Get<Slot>("body")->Display());
    EXPECT_TRUE(Get<Animator>("Heir")->HasState("nod"));
    EXPECT_EQ(Get<Animator>("Heir")->CurrentState(), "idle");
}

TEST_F(AnimationTest, AClipCoversTheLayersBorrowsLoopsAndGivesAllBack) {
    const auto doll = BuildDoll();
    const auto arm = Get<Slot>("arm");
    RunFor(0.6f);
    // The blink layer runs alongside idle and switches the arm's display at 0.5 s.
    EXPECT_EQ(arm->displayIndex, 1);

    arm->color.a = 0.5f;
    doll->Play(1, 0.0f);
    Step(25);
    // The wave's own display key wins over the blink layer.
    EXPECT_EQ(arm->displayIndex, -1);
    // The rest of -90 and the wave's turn of 30 make -120. The borrowed bob also turns the arm, by
    // 5, but the clip's own track wins.
    EXPECT_EQ(Find("arm")->LocalRotation(), -120);
    // After 0.5 s the 0.4 s loop of bob is 0.1 s into its second round, so the body is 10 of its
    // 40 pixels down: 100 - 10.
    EXPECT_NEAR(Find("body")->LocalPosition().y, 90, 0.1f);

    doll->Play(0, 0.2f);
    Step(5);
    // 0.1 s into a blend of 0.2 s is halfway from -120 to -90.
    EXPECT_NEAR(Find("arm")->LocalRotation(), -105, 0.1f);
    Step(6);
    EXPECT_EQ(Find("arm")->LocalRotation(), -90);
    EXPECT_EQ(Find("body")->LocalPosition().y, 100);
    // No clip here keys the color, so the alpha set by code survives both changes.
    EXPECT_EQ(arm->color.a, 0.5f);
}

TEST_F(AnimationTest, AStateIsDrawnFromItsFirstPoseInTheNextFrameWhereverItIsAskedFor) {
    constexpr Color kRed{1, 0, 0};
    const std::pair<Starter::Hook, const char*> hooks[] = {{Starter::Hook::Create, "create"},
                                                           {Starter::Hook::FirstFrame, "first frame"},
                                                           {Starter::Hook::Tick, "tick"},
                                                           {Starter::Hook::Routine, "routine"}};
    for (const bool reveal : {false, true}) {
        for (const auto& [hook, name] : hooks) {
            SCOPED_TRACE(fmt::format("{}{}", name, reveal ? ", revealed" : ""));
            Restart();
            Starter::hook = hook;
            Starter::reveal = reveal;
            Starter::played = false;
            Build("[{name: Eye, position: [0, 0, -10], components: {Camera: {}}}]");
            const auto doll = BuildDoll();
            if (reveal) doll->Object()->SetLocalScale(0);
            // Idle, and blinking, at rest or where nobody sees it.
            RunFor(0.5f);
            EXPECT_EQ(ScreenAt(0, 100), reveal ? kBlack : kRed);

            doll->Object()->AddComponent<LateAdder>();
            std::optional<Bitmap> drawn;
            // A routine asks a frame later than a creation hook does, so the loop waits for
            // whichever frame the request falls in, up to three.
            for (int frame = 0; frame < 3 && !drawn; ++frame) {
                // The screen is read inside the step in which the request is first seen, so a
                // frame still showing the old pose could not slip by.
                engine->Step(frameTime, [&] {
                    if (Starter::played) drawn = Display::ReadScreen();
                });
            }
            ASSERT_TRUE(drawn);
            // The clip holds the body 200 pixels to the right for its first half second.
            EXPECT_EQ(At(*drawn, 0, 100), kBlack);
            EXPECT_EQ(At(*drawn, 200, 100), kRed);
        }
    }
}

TEST_F(AnimationTest, TheNextStateCanBeSeenComingEvenInSlowFrames) {
    const auto animator = BuildDoll()->GetAnimator();
    frameTime = 0.1f;
    // At 20 times the speed a frame of 0.1 s covers 2 s, twice the length of the wave. The wave
    // must still be reported for a frame, with idle as its successor.
    animator->speed = 20;
    animator->Play("wave");
    EXPECT_EQ(animator->NormalizedTime(), 0);
    EXPECT_FALSE(animator->IsBlending());

    Step();
    EXPECT_EQ(animator->CurrentState(), "wave");
    EXPECT_EQ(animator->NextState(), "idle");
    EXPECT_GE(animator->NormalizedTime(), 1);
    Step(3);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(animator->NextState(), "");

    animator->Play("dance");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state 'dance'")));
}

TEST_F(AnimationTest, EndCallbacksChainAndComeOnceUnlessInterrupted) {
    const auto doll = BuildDoll();
    std::string ends;
    // Replaced at once by the next call, so its callback is not run.
    doll->Play(2, doll, [&] { ends += "dropped "; });
    // A looping clip reports the end of its first round, here at about 1 s. The lift started from
    // that callback ends about a second later, after the check at 1.9 s.
    doll->Play(0, doll, [&] {
        ends += "loop ";
        doll->Play(2, doll, [&] { ends += "lift"; });
    });
    RunFor(1.9f);
    EXPECT_EQ(ends, "loop ");
    RunFor(3);
    EXPECT_EQ(ends, "loop lift");
    // The lift names no next clip, so it rests on its last key.
    EXPECT_EQ(Find("arm")->LocalScale().x, 3);

    doll->Object()->SetActive(false);
    doll->Object()->SetActive(true);
    // Switching the object off and on starts the same state over, from scale 1.
    EXPECT_EQ(Find("arm")->LocalScale().x, 1);
    EXPECT_EQ(doll->GetAnimator()->CurrentState(), "lift");

    // The lift keys the arm, so the copy has to play a clip whose target is gone.
    Find("arm")->DestroyNow();
    const auto copy = doll->Object()->Copy();
    Step();
    EXPECT_EQ(copy->GetComponent<Animator>()->CurrentState(), "lift");
}

TEST_F(AnimationTest, InlineClipsSwitchObjectsCallMethodsAndLetCodeMoveTheirObject) {
    const auto box = Build(R"(
- name: Box
  components:
    Animator:
      clips:
        open:
          length: 1
          keys: {.: {move: [0, 2]}, Glow: {active: {0: false, 0.5: true}}}
          events: [{at: 1, call: Destroy}]
  children: [{name: Glow}]
)");
    EXPECT_FALSE(Find("Glow")->IsActive());
    box->SetPosition(Vec2(5, 5));
    RunFor(0.9f);
    EXPECT_TRUE(Find("Glow")->IsActive());
    // The move is an offset from where code puts the object, counted downwards: 5 - 2 = 3.
    EXPECT_EQ(box->Position(), Vec3(5, 3, 0));
    RunFor(0.2f);
    // The event at 1 s has destroyed the box, and the reference reads as empty.
    EXPECT_FALSE(box);
}

TEST_F(AnimationTest, FaultsInARigNameTheirPlace) {
    // Each line has one fault. Most of the clips are not listed under animations, so their faults
    // must be found on building the rig, without playing them.
    const std::pair<const char*, const char*> cases[] = {
        {"extends: Test/Bad", "extends itself"},
        {"extends: Test/Absent", "no rig 'Test/Absent'"},
        {"dress: {leg: {display: 0}}", "no bone 'leg'"},
        {"animations: [a]", "no clip 'a'"},
        {"layers: [a]", "no clip 'a'"},
        {"clips: {a: {length: 1, keys: {hip: {turn: 1}}, events: [{at: 1, call: Sing}]}}", "method 'Sing'"},
        {"clips: {a: {length: 1, keys: {hip: {turn: 1}}, events: [{at: 1, call: Destroy, target: B}]}}", "object 'B'"},
        {"clips: {a: {length: 0}}", "above 0"},
        {"clips: {a: {length: 1, next: b}}", "no clip 'b'"},
        {"clips: {a: {length: 1, with: [b]}}", "no clip 'b'"},
        {"clips: {a: {length: 1, keys: {leg: {turn: 1}}}}", "no object 'leg'"},
        {"clips: {a: {length: 1, keys: {hip: {alpha: 1}}}}", "'hip' has no alpha"},
        {"clips: {a: {length: 1, keys: {hip: {spin: 1}}}}", "unknown track 'spin'"},
    };
    for (const auto& [line, fault] : cases) {
        // Lets go of what the round before loaded, so that the rewritten file is read.
        Resources::FreeUnused();
        AddFile("rigs/Test/Bad.yaml", std::string("bones: [{name: hip}]\n") + line);
        EXPECT_THAT([&] { Build("[{rig: Test/Bad}]"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.yaml:2"), HasSubstr(fault))));
    }
}

TEST_F(AnimationTest, SlotsSortWithinTheirRigAndTheRigAsOne) {
    Build(R"(
- {name: Eye, position: [0, 0, -10], components: {Camera: {}}}
- {name: Alone, position: [-0.6, 1], components: {Slot: {displays: [Test/white], sortingOrder: 1}}}
)");
    const auto doll = BuildDoll();
    // The body covers x from -50 to 50 and the arm from 10 to 110, so both are at 30 and the
    // body's higher order wins.
    EXPECT_EQ(ScreenAt(30, 100), (Color{1, 0, 0}));
    EXPECT_EQ(ScreenAt(100, 100), (Color{0, 0, 1}));
    EXPECT_EQ(ScreenAt(120, 100), kBlack);
    // The lone slot covers -110 to -10. Its order of 1 beats the body's 2, because a slot's order
    // counts within its rig and the rig's own order counts outside.
    EXPECT_EQ(ScreenAt(-30, 100), kWhite);
    doll->sortingOrder = 2;
    EXPECT_EQ(ScreenAt(-30, 100), (Color{1, 0, 0}));
}

TEST_F(AnimationTest, OnACanvasARigKeepsItsSizeAndTakesItsPlaceInTheOrder) {
    Build(R"(
- {name: Eye, position: [0, 0, -10], components: {Camera: {}}}
- name: Canvas
  components: {Canvas: {}}
  children:
    - {name: Under, size: [600, 600], components: {Image: {color: "#00ff00"}}}
    - {rig: Test/Doll, components: {Armature: {onCanvas: true}}}
    - {name: Over, position: [-40, 100], size: [20, 20], components: {Image: {}}}
)");
    Step();
    // The same pixels as without a canvas, so the rig was not resized. Between its siblings it
    // hides Under and is covered by Over.
    EXPECT_EQ(ScreenAt(30, 100), (Color{1, 0, 0}));
    EXPECT_EQ(ScreenAt(120, 100), (Color{0, 1, 0}));
    EXPECT_EQ(ScreenAt(-40, 100), kWhite);
}

TEST_F(AnimationTest, ASwaySwingsAboutWhereItsObjectIsPut) {
    const auto leaf = Build("[{name: Leaf, rotation: 10, components: {Sway: {move: [1, 0], turn: 5, period: 2}}}]");
    Step(25);
    // A quarter of the 2 s period is the peak of the swing: 10 + 5.
    EXPECT_NEAR(leaf->LocalRotation(), 15, 0.01f);
    leaf->SetPosition(Vec2(7, 0));
    Step(50);
    // At 1.5 s the swing is at its other end, one unit left of the new place: 7 - 1.
    EXPECT_NEAR(leaf->Position().x, 6, 0.01f);

    const auto bud = Build("[{name: Bud, scale: [2, 2], components: {Sway: {scale: [0.25, 0.5], period: 2}}}]");
    Step(25);
    // The scale swings by a share of the object's own: 2 * 1.25 = 2.5 and 2 * 1.5 = 3.
    EXPECT_NEAR(bud->LocalScale().x, 2.5f, 0.01f) << "a quarter swing grows it by its scale";
    EXPECT_NEAR(bud->LocalScale().y, 3, 0.01f);
}

TEST_F(AnimationTest, ALowerParticleLimitThinsTheFlowAndStoppingLetsItDieOut) {
    const auto fire = BuildEmitter("loop: true, prewarm: true, rate: 40, maxParticles: 100");
    Step();
    EXPECT_NEAR(fire->ParticleCount(), 40, 2);
    fire->maxParticles = 50;
    RunFor(1.5f);
    // Forty particles would fit under the new limit of 50. The limit cuts the flow in proportion
    // instead: 40 * 50 / 100 = 20.
    EXPECT_NEAR(fire->ParticleCount(), 20, 2);

    fire->Stop();
    RunFor(0.5f);
    // Stopping ends the emission, but the effect counts as playing until its last particle is
    // gone.
    EXPECT_TRUE(fire->IsPlaying());
    RunFor(0.6f);
    EXPECT_FALSE(fire->IsPlaying());
}

TEST_F(AnimationTest, PlayedAgainOrSwitchedOnAgainAnEffectStartsAfresh) {
    const auto puff = BuildEmitter("playOnActivate: false, duration: 1, rate: 0, bursts: {0: 3}, lifetime: [0.2, 0.2]");
    for (int play = 1; play <= 2; ++play) {
        puff->Play();
        Step();
        // Three on the second play too: the burst at 0 comes again and nothing is left of the
        // first.
        EXPECT_EQ(puff->ParticleCount(), 3) << "play " << play;
        RunFor(0.5f);
        puff->Stop();
        RunFor(0.5f);
        EXPECT_FALSE(puff->IsPlaying()) << "play " << play;
    }
    puff->Play();
    RunFor(0.9f);
    EXPECT_TRUE(puff->IsEmitting()) << "for the whole of its 1 s";
    RunFor(0.2f);
    EXPECT_FALSE(puff->IsEmitting());

    const auto fire = BuildEmitter("loop: true, rate: 40, lifetime: [2, 2]");
    RunFor(0.5f);
    ASSERT_GT(fire->ParticleCount(), 10);
    fire->Object()->SetActive(false);
    EXPECT_FALSE(fire->IsPlaying()) << "switched off, nothing of it is left";
    fire->Object()->SetActive(true);
    Step();
    // One frame of 0.02 s at 40 per second yields 0.8 of a particle.
    EXPECT_LE(fire->ParticleCount(), 1) << "switched on again, it starts afresh";
}

TEST_F(AnimationTest, BurstsComeWhereTheObjectIsPutAfterPlayAndTheLastEndsIt) {
    Build("[{name: Eye, position: [0, 0, -10], components: {Camera: {}}}]");
    const auto parent = BuildEmitter("playOnActivate: false, destroyWhenDone: true, duration: 0.1");
    const auto child = BuildEmitter("playOnActivate: false, bursts: {0: 3, 0.5: 2}, speed: 0");
    child->Object()->SetParent(parent->Object());
    parent->Object()->SetLocalScale(0.01f);
    // An effect that has not been played yet must not count as done, or it would destroy itself
    // here.
    RunFor(1);

    parent->Play();
    // Moved after Play but before the frame, so the burst has to come at the new place.
    parent->Object()->SetPosition(Vec2(2, 0));
    Step();
    EXPECT_EQ(child->ParticleCount(), 3);
    // The picture's middle is at 200 and it reaches 50 further, so 240 is white despite the
    // parent's scale of 0.01.
    EXPECT_EQ(ScreenAt(240, 0), kWhite);
    EXPECT_EQ(ScreenAt(0, 0), kBlack);
    RunFor(1.3f);
    // At about 1.3 s the three from the start have died and the two from 0.5 s are still alive.
    EXPECT_EQ(child->ParticleCount(), 2);
    RunFor(0.3f);
    // The parent's own 0.1 s was over long ago, but it stayed until its child's last particles
    // died.
    EXPECT_FALSE(parent);
}

}  // namespace
}  // namespace pavolia
