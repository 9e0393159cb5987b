/*
 * Cooks a salad, a pizza and a cupcake in their popups by dragging tools onto targets, and checks
 * timing, sounds, hand hints and the dish that reaches the table. A dish is a list of moves; Make
 * waits for each tool's turn and drags it, and DragAndFollow does one move while a callback looks
 * at every frame. The order of the moves matters, since a tool can be dragged only once the step
 * before it has enabled it. Other tests attach a SequenceRecorder or a HandTrail to the frame
 * event and compare the noted times afterwards.
 */
#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/graphics/display.h"
#include "engine/graphics/sprite_renderer.h"
#include "levels/hand_trail.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "levels/make_food/popups/food_pop_up.h"
#include "levels/make_food/popups/make_cupcake_popup_controller.h"
#include "levels/make_food/popups/make_pizza_popup_controller.h"
#include "levels/make_food/popups/oven_skeleton.h"
#include "support/sequence_recorder.h"
#include "support/stage_test.h"
#include "tools/drag/ui_drag.h"
#include "ui/popups/block_layer.h"

namespace pavolia {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

struct Move {
    std::string tool;
    std::string target;
};

// Tests pick single moves by index: 0 and 2 cut the vegetables, 1 and 3 carry them to the bowl, 4
// and 5 are the dressing and the spoon. A change of order here changes what those tests do.
const std::vector<Move> kSaladMoves{{"Knife", "Cucumber"},   {"Cucumber", "SaladBowl"}, {"Knife", "Tomato"},
                                    {"Tomato", "SaladBowl"}, {"Dressing", "SaladBowl"}, {"Spoon", "SaladBowl"}};
const std::vector<Move> kCupcakeMoves{{"BatterBowl", "Tin"}, {"Tin", "Oven"}};
const std::vector<Move> kPizzaMoves{{"Choice3", "PizzaTray"}, {"PizzaTray", "Oven"}};

class FoodPopupsTest : public StageTest {
protected:
    FoodPopupsTest() {
        // Many tolerances below are multiples of this step, so a coarser frame also loosens the
        // checks.
        frameTime = 1.0f / 30;
        StartLevel();
    }

    void StartLevel() {
        SkipStoryOf("Level4");
        // The controller belongs to the level just started, so the reference must be taken anew
        // after each restart.
        view = MakeFoodGameViewController::Current();
    }

    void Open(const std::string& name) {
        popUp = BasePopUp::Show<FoodPopUp>(name);
        RunFor(2);
    }

    void AwaitTurnOf(const std::string& tool) {
        // The popup enables a tool's drag when its step comes. The component is looked up on each
        // try, and one more frame runs before the caller uses the tool.
        ASSERT_TRUE(RunUntil([&] { return Get<UIDrag>(tool)->IsEnabled(); })) << tool;
        Step();
    }

    void Make(const std::vector<Move>& moves) {
        for (const auto& [tool, target] : moves) {
            AwaitTurnOf(tool);
            // Both places are worked out only when the tool's turn has come, because tools and
            // targets may have moved during the steps before.
            Drag(ScreenPoint(tool), ScreenPoint(target), 1);
        }
    }

    /// Drags a tool onto its target over a second, and follows what happens from the first frame for `seconds`.
    void DragAndFollow(const Move& move, float seconds, const std::function<void(float time)>& follow) {
        AwaitTurnOf(move.tool);
        const Vec2 from = ScreenPoint(move.tool);
        const Vec2 to = ScreenPoint(move.target);
        Press(from);
        float time = 0;
        // The clock starts at the press and runs on through both loops, so the times given to the
        // callback include the second of dragging.
        for (; time < 1; time += frameTime) {
            MoveTo(glm::mix(from, to, time));
            follow(time);
        }
        Release();
        for (; time < seconds; time += frameTime) {
            // The callback comes before the step, so it sees the state right after the release,
            // before another frame has run.
            follow(time);
            Step();
        }
    }

    // A playing sound is a child of the audio manager's object, named by its full path. IsLooping,
    // in contrast, asks for music and adds the level's folder to a short name itself.
    static bool IsSounding(const std::string& sound) {
        return std::ranges::count(AudioManager::Instance()->Object()->Children(), sound, &SceneObject::name) > 0;
    }

    static bool IsLooping(const std::string& sound) {
        return AudioManager::Instance()->GetMusicByPath("Sounds/LV4/" + sound);
    }

    /// The pictures that a dish on the table is seen to be made of.
    static std::vector<Shared<Sprite>> PicturesOf(Ref<SceneObject> dish) {
        std::vector<Shared<Sprite>> pictures;
        for (const auto& layer : dish->GetComponentsInChildren<SpriteRenderer>()) {
            // A layer counts only with a picture, at full opacity and on the default sorting
            // layer, so one that has faded even partly is left out.
            if (layer->sprite && layer->color.a == 1 && layer->sortingLayer == "Default")
                pictures.push_back(layer->sprite);
        }
        return pictures;
    }

    static std::vector<Shared<Sprite>> Pictures(const std::vector<std::string>& names) {
        std::vector<Shared<Sprite>> pictures;
        for (const auto& name : names) pictures.push_back(Resources::Load<Sprite>("Level4/" + name));
        return pictures;
    }

    /// Waits for the hand, and follows it until it goes.
    HandTrail::Seen FollowHand() {
        const Ref<SceneObject> hand = popUp->handTip;
        // The trail is attached while the hand may still be hidden, so that the first pass is
        // caught from its start.
        HandTrail trail{afterEachFrame, hand};
        // These are EXPECT and not ASSERT because the function returns a value, which GoogleTest's
        // fatal checks do not allow.
        EXPECT_TRUE(RunUntil([hand] { return hand->IsActive(); }));
        EXPECT_TRUE(RunUntil([hand] { return !hand->IsActive(); }, 10));
        return trail.Passes();
    }

    Ref<MakeFoodGameViewController> view;
    Ref<FoodPopUp> popUp;
};

TEST_F(FoodPopupsTest, ClosingInTheMiddleOfAStepLeavesNothingBehindAndTheDishCanBeStartedAgain) {
    struct Case {
        std::string name;
        std::vector<Move> moves;
        /// The sound to close during; with none, it is closed while the last move's sound is still to come.
        std::string sound;
    };
    const std::vector<Case> cases{
        {"MakeCupcakePopup", {kCupcakeMoves[0]}, ""},    {"MakeCupcakePopup", {kCupcakeMoves[0]}, "dough"},
        {"MakeCupcakePopup", kCupcakeMoves, "ovenbake"}, {"MakePizzaPopup", kPizzaMoves, ""},
        {"MakePizzaPopup", kPizzaMoves, "ovenbake"},     {"MakeSaladPopup", {kSaladMoves[0]}, ""},
        {"MakeSaladPopup", kSaladMoves, "stir"},
    };
    // Loops that the level itself plays are noted first, so that closing is measured against them
    // and not against silence.
    const auto loopsAtRest = AudioSource::PlayingLoops();
    for (const auto& [name, moves, sound] : cases) {
        SCOPED_TRACE(name + " " + sound);
        Open(name);
        Make(moves);
        ASSERT_TRUE(RunUntil([&sound = sound] { return sound.empty() || IsLooping(sound); }));

        popUp->Close();
        // The five seconds give anything still scheduled by the closed popup time to go off, so
        // that a late sound or dish would be noticed.
        RunFor(5);

        EXPECT_FALSE(popUp);
        EXPECT_THAT(BlockLayer::blocks(), IsEmpty());
        EXPECT_EQ(AudioSource::PlayingLoops(), loopsAtRest);
        for (const auto& dish : {view->saladParent, view->pizzaParent, view->cupcakeParent}) {
            EXPECT_THAT(PicturesOf(dish), IsEmpty());
        }
    }
}

TEST_F(FoodPopupsTest, DishesKeepTheirPicturesOnTheTable) {
    const auto awaitTable = [this] {
        // The popup's reference turns false when it has gone by itself, without a call to Close
        // from the test.
        ASSERT_TRUE(RunUntil([this] { return !popUp; }));
        EXPECT_THAT(BlockLayer::blocks(), IsEmpty());
    };
    // Each dish jumps onto the middle of its place, at the size the table shows it.
    const auto expectLanded = [this](Ref<SceneObject> place, float scale) {
        RunFor(1.5f);
        // The dish served last is the last child of its place.
        const Ref<SceneObject> dish = place->Child(place->ChildCount() - 1);
        EXPECT_THAT(dish->LocalPosition(), IsAt(0, 0)) << place->name;
        EXPECT_NEAR(dish->LocalPosition().z, 0, 1e-3f) << place->name;
        EXPECT_NEAR(dish->LocalScale().x, scale, 1e-3f) << place->name;
    };
    Open("MakeSaladPopup");
    Make(kSaladMoves);
    awaitTable();
    EXPECT_EQ(PicturesOf(view->saladParent), Pictures({"bowl_back", "salad_3", "drizzle", "bowl_front"}));
    expectLanded(view->saladParent, 0.5f);

    Open("MakePizzaPopup");
    Make(kPizzaMoves);
    awaitTable();
    EXPECT_EQ(PicturesOf(view->pizzaParent), Pictures({"pizza_raw", "pizza_top_3", "pizza_baked", "pizza_steam"}));
    expectLanded(view->pizzaParent, 0.8f);

    Open("MakeCupcakePopup");
    Make(kCupcakeMoves);
    ASSERT_TRUE(RunUntil([] { return Find("CreamIcons")->IsActiveInHierarchy(); }));
    RunFor(1.5f);
    {
        // Wherever the praise count stands, three choices in a row reach it once.
        SequenceRecorder record{afterEachFrame};
        // The three voices are added up because any of them may be the praise. If the count stands
        // at 2, the first tap makes it 3 and is praised, and the next two are not.
        for (const char* cream : {"cream_2", "cream_3", "cream_5"}) Tap(cream);
        RunFor(0.5f);
        std::size_t praised = 0;
        for (const char* voice : {"Vo/45", "Vo/46", "Vo/47"}) praised += record.Times(Cue::Sound, voice).size();
        EXPECT_EQ(praised, 1u) << "one choice in three is praised";
    }
    const auto cream = Get<SpriteRenderer>("Cream");
    // The picture is waited for because it changes some time after the tap. The check for a null
    // sprite comes first, since the texture is read through it.
    ASSERT_TRUE(RunUntil([cream] { return cream->sprite && cream->sprite->texture->name.ends_with("cream_5.png"); }));
    const Shared<Sprite> chosen = cream->sprite;
    Tap("CloseButton");
    awaitTable();
    // Only the chosen cream is asked for; the other layers of the cupcake may be there as well.
    EXPECT_THAT(PicturesOf(view->cupcakeParent), Contains(chosen));
    expectLanded(view->cupcakeParent, 0.5f);
}

TEST_F(FoodPopupsTest, TheKnifeCutsElevenTimesThroughTheCucumberAndSixThroughTheTomatoHalfASecondApart) {
    Open("MakeSaladPopup");
    const std::pair<std::string, std::size_t> slicings[] = {{"Cucumber", 11}, {"Tomato", 6}};
    for (const auto& [vegetable, cuts] : slicings) {
        // The tomato's turn comes only after the cut cucumber has been carried to the bowl.
        if (vegetable == "Tomato") Make({kSaladMoves[1]});
        // The knife cuts as soon as it reaches the vegetable.
        std::set<Ref<SceneObject>> sounds;
        std::vector<float> heard;
        DragAndFollow({"Knife", vegetable}, 9, [&](float time) {
            for (const auto& sound : AudioManager::Instance()->Object()->Children()) {
                // One cut stays among the children for several frames. The set takes each sound
                // object once, so only its first frame adds a time.
                if (sound->name == "Sounds/LV4/cut" && sounds.insert(sound).second) heard.push_back(time);
            }
        });
        ASSERT_EQ(heard.size(), cuts) << vegetable;
        for (std::size_t cut = 1; cut < cuts; ++cut) {
            // A time is known only to the frame it was seen in, so half a second may be off by one
            // frame of about 0.033 s.
            EXPECT_NEAR(heard[cut] - heard[cut - 1], 0.5f, frameTime + 0.001f) << vegetable << " " << cut;
        }
    }
}

TEST_F(FoodPopupsTest, TheOvenBakesForNineSecondsOfHummingAndGivesTheDishBackAfterTheBell) {
    // Inside this test the name hides the recorder's Cue, which the other tests use.
    struct Cue {
        std::string what;
        std::function<bool()> happened;
        float at;  ///< Seconds after the bell.
    };
    const auto bell = [] { return IsSounding("Sounds/LV4/ding"); };
    const auto hum = [] { return IsLooping("ovenbake"); };

    Open("MakePizzaPopup");
    Make({kPizzaMoves[0]});
    // The pizza is fetched before the baking because it changes its parent on the way to the
    // table, and the cue below watches for that.
    const Ref<SceneObject> pizza = SceneObject::FindComponent<MakePizzaPopupController>()->pizzaToolPizza;
    const std::vector<Cue> pizzaCues{
        {"landed", [] { return IsSounding("Vo/50"); }, -10},
        {"the oven hums", hum, -9},
        {"the bell", bell, 0},
        {"handed back", [&] { return pizza->Parent() == view->pizzaParent; }, 1},
        {"on the table", [this] { return !PicturesOf(view->pizzaParent).empty(); }, 2},
    };
    const auto follow = [this, bell](const Move& intoTheOven, const std::vector<Cue>& cues) {
        std::map<std::string, float> seen;
        DragAndFollow(intoTheOven, 15, [&](float time) {
            for (const Cue& cue : cues) {
                // Only the first time is kept. Many conditions stay true for many frames, and
                // later ones would overwrite the moment that counts.
                if (!seen.contains(cue.what) && cue.happened()) seen[cue.what] = time;
            }
        });
        // The bell must be in the map before it is read below, as the index operator would
        // otherwise add it with time 0 and shift each comparison.
        ASSERT_TRUE(seen.contains("the bell")) << intoTheOven.tool;
        for (const Cue& cue : cues) {
            ASSERT_TRUE(seen.contains(cue.what)) << intoTheOven.tool << ": " << cue.what;
            // Times are compared relative to the bell: a hum first heard at 2 s needs a bell at 11
            // s, to within a frame.
            EXPECT_NEAR(seen[cue.what] - seen["the bell"], cue.at, frameTime + 0.001f)
                << intoTheOven.tool << ": " << cue.what;
        }
    };
    follow(kPizzaMoves[1], pizzaCues);
    ASSERT_TRUE(RunUntil([this] { return !popUp; }));

    Open("MakeCupcakePopup");
    Make({kCupcakeMoves[0]});
    const auto cupcake = SceneObject::FindComponent<MakeCupcakePopupController>();
    const Ref<SceneObject> creams = cupcake->creamIcons;
    const Ref<SceneObject> oven = cupcake->oven->Object();
    const auto ovenIs = [oven = oven->GetComponent<Animator>()](const std::string& state) {
        // The oven is removed before the following ends, so the reference is tested before its
        // state is read.
        return [oven, state] { return oven && oven->CurrentState() == state; };
    };
    const auto tin = cupcake->cupcakeBake->GetAnimator();
    const Ref<SceneObject> done = cupcake->cupcakeDone;
    // The size is taken before the baking, since the cue for the grown cupcake compares with 1.3
    // times this value.
    const float unbaked = done->WorldScale().x;
    follow(kCupcakeMoves[1],
           {{"the door shuts on it", ovenIs(kOvenCloses), -10},
            {"the oven works", ovenIs(kOvenWorks), -9},
            {"the oven hums", hum, -9},
            {"it browns", [tin] { return tin && tin->CurrentState() == "cupcake_bake_bake"; }, -5},
            {"the bell", bell, 0},
            {"it has grown", [done, unbaked] { return done->WorldScale().x >= 1.3f * unbaked - 0.001f; }, 1.5f},
            {"the oven has gone", [oven] { return !oven; }, 1.5f},
            {"the creams", [creams] { return creams->IsActiveInHierarchy(); }, 1.5f}});
}

TEST_F(FoodPopupsTest, ATapOnCloseAtTheOvensBellDoesNotLoseThePizza) {
    Open("MakePizzaPopup");
    Make(kPizzaMoves);
    ASSERT_TRUE(RunUntil([] { return IsLooping("ovenbake"); }));
    // The hum is awaited first and its end second; the end alone would be true already before the
    // baking. The tap on the close button then falls at the bell, while the pizza is on its way
    // out.
    ASSERT_TRUE(RunUntil([] { return !IsLooping("ovenbake"); }));

    Tap("CloseButton");

    ASSERT_TRUE(RunUntil([this] { return !popUp; }));
    // One child means that the pizza was served once: neither lost by the closing nor put down
    // twice.
    EXPECT_EQ(view->pizzaParent->ChildCount(), 1);
    EXPECT_THAT(BlockLayer::blocks(), IsEmpty());
}

TEST_F(FoodPopupsTest, OnlyOnePizzaCanBeChosen) {
    Open("MakePizzaPopup");
    Press(ScreenPoint("Choice2"));
    Slide(ScreenPoint("PizzaTray"), 0.5f);
    Release();
    // The second choice is dragged right after the first is dropped, with no wait for its turn, to
    // try the moment in which both might be taken.
    Drag(ScreenPoint("Choice4"), ScreenPoint("PizzaTray"));
    RunFor(3);

    EXPECT_EQ(Find("Tray")->FindChild("PizzaTop")->GetComponent<SpriteRenderer>()->sprite,
              Pictures({"pizza_top_2"})[0]);
    // The oven has come to its place, so the dish went on with the first choice.
    EXPECT_THAT(Find("Oven")->Position(), IsAt(-0.25f, 0.1f));
}

TEST_F(FoodPopupsTest, TheOvenIsOpenWhileTheFoodIsHeldAndUntilItIsInside) {
    for (const auto& [name, moves] : {std::pair{"MakePizzaPopup", kPizzaMoves}, {"MakeCupcakePopup", kCupcakeMoves}}) {
        SCOPED_TRACE(name);
        Open(name);
        Make({moves[0]});
        const std::string food = moves[1].tool;
        AwaitTurnOf(food);
        const auto oven = Get<Animator>("Oven");

        Press(ScreenPoint(food));
        // No frame is run between the press and this check, so the door must react to the press
        // itself.
        EXPECT_EQ(oven->CurrentState(), kOvenOpens);
        Release();
        // The food was let go where it lay, away from the oven, so the door shuts at once. When it
        // is dropped into the oven below, the door is still open at the release and shut a second
        // later.
        EXPECT_EQ(oven->CurrentState(), kOvenCloses);

        RunFor(1);
        Press(ScreenPoint(food));
        Slide(ScreenPoint("Oven"), 0.5f);
        Release();
        EXPECT_EQ(oven->CurrentState(), kOvenOpens);
        RunFor(1);
        EXPECT_EQ(oven->CurrentState(), kOvenCloses);
        popUp->Close();
        ASSERT_TRUE(RunUntil([this] { return !popUp; }));
    }
}

TEST_F(FoodPopupsTest, TheBatterPoursToItsSoundAndTheOvenComesOnceTheTinHasGrown) {
    // The recorder starts before the popup opens, but the objects can be watched only once the
    // popup has created them.
    SequenceRecorder record{afterEachFrame};
    Open("MakeCupcakePopup");
    for (const char* name : {"BatterBowl", "Tin", "Oven", "CupcakeBake"}) record.Watch(Find(name));
    Make({kCupcakeMoves[0]});
    ASSERT_TRUE(RunUntil([] { return IsLooping("dough"); }));
    ASSERT_TRUE(RunUntil([] { return !IsLooping("dough"); }));
    // The moment the pouring sound stops is the base for what follows it. The wait before must see
    // the sound start first, or it would end at once.
    const double filled = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Get<UIDrag>("Tin")->IsEnabled(); }));
    RunFor(1);

    const double poured = record.First(Cue::Anim, "Batter 1");
    // Times count from the start of the batter's animation. If the sound stops 3 s after it, the
    // tin must move at 3.3 and rest at 3.6, and the oven must move at 3.3 and rest at 3.8.
    ExpectSequence(record,
                   {{0, Cue::Anim, "CupcakeBake 2"},
                    {0.5, Cue::Sound, "Sounds/LV4/dough"},
                    {filled - poured, Cue::Scale, "CupcakeBake"},
                    {filled - poured + 0.3, Cue::Move, "Tin"},
                    {filled - poured + 0.6, Cue::Stop, "Tin"},
                    {filled - poured + 0.3, Cue::Move, "Oven"},
                    {filled - poured + 0.8, Cue::Stop, "Oven"},
                    {filled - poured + 0.8, Cue::Gone, "BatterBowl"}},
                   {poured}, 1.5 * frameTime);
    EXPECT_NEAR(Find("CupcakeBake")->LocalScale().x, 1, 0.001f);
}

TEST_F(FoodPopupsTest, TheChosenPizzaGrowsBackBeforeTheBarGoesAndTheTrayDrops) {
    SequenceRecorder record{afterEachFrame};
    Open("MakePizzaPopup");
    for (const char* name : {"Choices", "Choice3", "PizzaTray"}) record.Watch(Find(name));
    // The height is read before the drag, since the tray drops by 2.2 from it.
    const float shelf = Find("PizzaTray")->Position().y;
    Make({kPizzaMoves[0]});
    AwaitTurnOf("PizzaTray");
    RunFor(0.5f);

    // The moment Choice3 disappears is time zero: the voice comes 0.8 s earlier, and the bar goes
    // as the tray starts its fall of 0.7 s.
    ExpectSequence(record,
                   {{-0.8, Cue::Sound, "Vo/49"},
                    {0, Cue::Gone, "Choices"},
                    {0, Cue::Move, "PizzaTray"},
                    {0.7, Cue::Stop, "PizzaTray"}},
                   {record.First(Cue::Gone, "Choice3")}, 1.5 * frameTime);
    EXPECT_NEAR(Find("PizzaTray")->Position().y, shelf - 2.2f, 0.001f);
}

TEST_F(FoodPopupsTest, EachVegetableIsCutFromHalfASecondAfterTheKnifeAndTheSpoonStirsForFourSeconds) {
    SequenceRecorder record{afterEachFrame};
    Open("MakeSaladPopup");
    for (const char* name : {"Knife", "Cucumber", "Tomato", "SaladBowl", "Spoon"}) record.Watch(Find(name));
    Make(kSaladMoves);
    ASSERT_TRUE(RunUntil([this] { return !popUp; }));
    const double tolerance = 1.5 * frameTime;
    // The bowl moves and pulses more than once, so it is enough that one of the noted times lies
    // within the tolerance.
    const auto near = [tolerance](const std::vector<double>& times, double time) {
        return std::ranges::any_of(times, [&](double seen) { return std::abs(seen - time) <= tolerance; });
    };

    const auto cuts = record.Times(Cue::Sound, "Sounds/LV4/cut");
    const auto knifeDown = record.Times(Cue::Hide, "Knife");
    ASSERT_EQ(knifeDown.size(), 2u);
    ASSERT_EQ(cuts.size(), 17u);
    EXPECT_NEAR(cuts[0] - knifeDown[0], 0.5, tolerance);
    // The first 11 of the 17 cuts belong to the cucumber, so index 11 is the first one through the
    // tomato.
    EXPECT_NEAR(cuts[11] - knifeDown[1], 0.5, tolerance);
    for (const double down : knifeDown) EXPECT_TRUE(near(record.Times(Cue::Sound, "Vo/48"), down)) << down;

    const double cucumberIn = record.First(Cue::Gone, "Cucumber");
    EXPECT_TRUE(near(record.Times(Cue::Scale, "SaladBowl"), cucumberIn)) << "the bowl pulses";
    EXPECT_TRUE(near(record.Times(Cue::Move, "SaladBowl"), cucumberIn + 0.5)) << "and leaves half a second later";
    // The pulse: 0.2 s up and 0.2 s back, and only then the bowl goes to where the dressing is poured.
    const double tomatoIn = record.First(Cue::Gone, "Tomato");
    EXPECT_TRUE(near(record.Times(Cue::Scale, "SaladBowl"), tomatoIn));
    // The sum shows the two halves of the pulse: a move at 0.2 s would mean that the bowl left in
    // the middle of it.
    EXPECT_TRUE(near(record.Times(Cue::Move, "SaladBowl"), tomatoIn + 0.2 + 0.2)) << "moves once it has pulsed";

    EXPECT_NEAR(record.First(Cue::Sound, "UI/shiny") - record.First(Cue::Sound, "Sounds/LV4/stir"), 4, tolerance);
    EXPECT_NEAR(Find("Drizzle")->LocalScale().x, 1, 0.001f) << "the dressing has grown back";
}

TEST_F(FoodPopupsTest, ACupcakeClosedBeforeItHasItsCreamIsNotServed) {
    Open("MakeCupcakePopup");
    Make(kCupcakeMoves);
    ASSERT_TRUE(RunUntil([] { return Find("CreamIcons")->IsActiveInHierarchy(); }));
    RunFor(1.5f);
    // The icons are in sight but none has been tapped, so the popup closes without a choice and
    // the table must stay empty.
    Tap("CloseButton");
    ASSERT_TRUE(RunUntil([this] { return !popUp; }));
    EXPECT_THAT(PicturesOf(view->cupcakeParent), IsEmpty());
}

TEST_F(FoodPopupsTest, TheHandShowsEachDragFourTimesOverASecondAndThenGoes) {
    struct Hint {
        /// The drags that come before it.
        std::vector<Move> after;
        std::string from;
        /// Where the hand ends: that object's place, or else the start's, and this much farther.
        std::string toward;
        Vec3 by;
    };
    constexpr Vec3 kAboveMiddle{0, 0.1f, 0};
    // Each hint lists only the drags since the one before it, as the same popup stays open. The
    // salad begins with its first cut already made, because no hint is listed for the knife.
    const std::vector<std::pair<std::string, std::vector<Hint>>> popUps{
        {"MakeCupcakePopup",
         {{{}, "BatterBowl", "CupcakeBake", kAboveMiddle}, {{kCupcakeMoves[0]}, "Tin", "", {0, 1.8f, 0}}}},
        {"MakePizzaPopup", {{{}, "Choice1", "", {2, 2.8f, 0}}, {{kPizzaMoves[0]}, "PizzaTray", "", {0, 2.5f, 0}}}},
        {"MakeSaladPopup",
         {{{kSaladMoves[0]}, "Cucumber", "SaladBowl", kAboveMiddle},
          {{kSaladMoves[1], kSaladMoves[2]}, "Tomato", "SaladBowl", kAboveMiddle},
          {{kSaladMoves[3]}, "Dressing", "SaladBowl", kAboveMiddle},
          {{kSaladMoves[4]}, "Spoon", "SaladBowl", kAboveMiddle}}},
    };
    for (const auto& [name, hints] : popUps) {
        // The popup is shown without Open, whose two seconds could let the hand start before
        // FollowHand is watching.
        popUp = BasePopUp::Show<FoodPopUp>(name);
        for (const Hint& hint : hints) {
            SCOPED_TRACE(name + " from " + hint.from);
            Make(hint.after);
            const HandTrail::Seen seen = FollowHand();
            const Vec3 from = Find(hint.from)->Position();
            // With no target named, the end is counted from the start: Choice1 plus (2, 2.8). With
            // one, it is the target's place, raised by 0.1.
            const Vec3 to = (hint.toward.empty() ? from : Find(hint.toward)->Position()) + hint.by;
            EXPECT_THAT(seen.start, IsAt(from.x, from.y));
            EXPECT_LT(glm::distance(Vec2(seen.end), Vec2(to)), 0.02f) << seen.end.x << ", " << seen.end.y;
            EXPECT_EQ(seen.Passes(), 4);
            EXPECT_NEAR(seen.seconds, 4, frameTime + 0.001f);
        }
        popUp->Close();
        ASSERT_TRUE(RunUntil([this] { return !popUp; }));
    }
}

TEST_F(FoodPopupsTest, OnceTheBowlIsInTheHandIsSeenOverTheCutVegetableAndOverTheBowl) {
    // When its slicing ends, the bowl slides in for 0.5 s; from then the hand runs from the cut vegetable to the bowl,
    // four passes of 1 s, in sight over everything on the board all the way.
    const struct {
        std::vector<Move> before;
        std::string vegetable;
        std::string cutting;
        int slicing;
    } cuts[] = {{{}, "Cucumber", "cuke_cut", 0}, {{kSaladMoves[1]}, "Tomato", "tomato_cut", 1}};
    // Whether the hand shows: the screen would look otherwise without it, at one of a few points of its picture.
    const auto seen = [](Ref<SceneObject> hand) {
        const Rect rect = hand->LocalRect();
        // The points are fractions of the picture's rectangle. Several are tried because a single
        // one may fall on a clear part of the picture or on a background of the same colour.
        for (const Vec2 at : {Vec2(0.5f, 0.5f), Vec2(0.3f, 0.7f), Vec2(0.6f, 0.3f)}) {
            const Vec2 point = ScreenPoint(Vec2(hand->WorldMatrix().Point(rect.Min() + rect.Size() * at)));
            // The same point is read twice, the second time with the hand left out. A difference
            // of more than 0.1 in one channel means that the hand is in front there.
            const Color difference = Display::ReadPoint(point) - Display::ReadPoint(point, &*hand);
            if (std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) > 0.1f) return true;
        }
        return false;
    };
    for (const Vec2 size : {Vec2(768, 1024), Vec2(720, 1560)}) {
        options.screenSize = size;
        Restart();
        // The restart drops the level that the constructor started, so it is started again and the
        // view is fetched anew.
        StartLevel();
        Open("MakeSaladPopup");
        for (const auto& [before, vegetable, cutting, slicing] : cuts) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", vegetable, size.x, size.y));
            Make(before);
            const Ref<SceneObject> hand = popUp->handTip;
            float landed = -1, started = -1, shown = -1, seenFor = 0, lastSeen = 0;
            Vec3 seenAt{0};
            DragAndFollow({"Knife", vegetable}, 14, [&](float time) {
                // The knife disappears as it reaches the vegetable, which marks the start of the
                // slicing. The value -1 stands for a moment that has not come yet.
                if (landed < 0 && !Find("Knife")->IsActive()) landed = time;
                if (landed < 0 || !hand->IsActive()) return;
                if (started < 0) started = time;
                if (!seen(hand)) return;
                if (shown < 0) shown = time;
                // This adds up the frames in which the hand was seen, while lastSeen only marks
                // the end. Both must come to 4 s: a gap in the middle would shorten this sum and
                // leave the span as it is.
                seenFor += frameTime;
                lastSeen = time;
                seenAt = hand->Position();
            });
            ASSERT_GE(landed, 0) << "the knife never cut";
            const auto rig = Get<Armature>(cutting);
            // The length comes from the cutting animation, with index 0 for the cucumber and 1 for
            // the tomato. The expected start of the hand thus follows the animation if that
            // changes.
            const float cut = rig->GetAnimator()->Length(rig->animations.at(slicing));
            ASSERT_GE(shown, 0) << "the hand was never seen";
            EXPECT_NEAR(shown - landed, cut + 0.5f, 2 * frameTime + 0.001f);
            EXPECT_NEAR(lastSeen - shown, 4, 2 * frameTime + 0.001f);
            EXPECT_NEAR(seenFor, 4, 2 * frameTime + 0.001f) << "seen on every frame of its four passes";
            // The hand may be active for up to three frames before it can be seen; more would mean
            // that something covers it at its start.
            EXPECT_LE(shown - started, 3 * frameTime) << "seen from its start";
            const Vec3 bowl = Find("SaladBowl")->Position() + Vec3(0, 0.1f, 0);
            // The last place at which the hand was seen must be over the bowl, which shows that it
            // is not hidden there either.
            EXPECT_LT(glm::distance(Vec2(seenAt), Vec2(bowl)), 0.1f) << seenAt.x << ", " << seenAt.y;
        }
    }
}

using OvenSkeletonTest = StageTest;

TEST_F(OvenSkeletonTest, PlaysTheOvensStates) {
    Stage("- {name: Oven, rig: Level4/Oven, components: {OvenSkeleton: {}}}");
    for (const auto& [method, state] :
         {std::pair{"OpenDoor", "open_door"}, {"CloseDoor", "close_door"}, {"StartWork", "work"}}) {
        // The methods are called by name through SendMessage, so renaming one of them shows up
        // here when the test runs and not when it is compiled.
        Find("Oven")->SendMessage(method);
        EXPECT_EQ(Get<Animator>("Oven")->CurrentState(), state);
    }
}

}  // namespace
}  // namespace pavolia
