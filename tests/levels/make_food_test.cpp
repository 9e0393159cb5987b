/*
 * Serves the dishes of the meal to two guests and checks the order of serving, the hint hand, what
 * is seen on the plates and what progress is kept on leaving. The fixture enters the level with
 * its story skipped and keeps the current controller in view, through which the tests reach
 * dishes, plates and guests. Most tests call FinishAnimation to open the serving, then drag dishes
 * with Offer; the pizza and the salad are eaten before the cupcake goes to the boy and then to the
 * girl.
 */
#include "core/unlock_manager.h"
#include "engine/animation/armature.h"
#include "engine/graphics/display.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "levels/hand_trail.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "support/stage_test.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia {
namespace {

class MakeFoodTest : public StageTest {
protected:
    MakeFoodTest() { Enter(); }

    // Also called in the middle of a test to come back to the level; view must then be fetched
    // again, since the earlier controller belonged to the scene that was left.
    void Enter() {
        SkipStoryOf("Level4");
        view = MakeFoodGameViewController::Current();
    }

    /// Takes hold of a dish, and lets go of it over a plate.
    void Offer(Ref<SceneObject> dish, Ref<SceneObject> plate) {
        Carry(dish->name, ScreenPoint(plate->name));
        Release();
        // Gives a refused dish time to go back to its place before its position is read.
        RunFor(1);
    }

    Ref<MakeFoodGameViewController> view;
};

TEST_F(MakeFoodTest, DishesWaitTheirTurnAndADroppedCupcakeGoesBackToTheBoy) {
    constexpr float kMeal = 7;
    Offer(view->pizzaParent, view->boyPanzi);
    EXPECT_EQ(view->boyPanzi->ChildCount(), 0) << "the serving has not begun";

    view->FinishAnimation();
    // The cupcake's starting place. Offered before the pizza and the salad, it must return here;
    // once the boy has had it, a missed drop returns it to his plate instead.
    const Vec3 mat = view->cupcakeParent->Position();
    Offer(view->cupcakeParent, view->boyPanzi);
    EXPECT_THAT(view->cupcakeParent->Position(), IsAt(mat.x, mat.y));

    Offer(view->pizzaParent, view->boyPanzi);
    RunFor(kMeal);
    Offer(view->saladParent, view->girlPanzi);
    RunFor(kMeal);
    // A Ref to a destroyed object tests false, so this says that both dishes have been eaten and
    // removed.
    EXPECT_FALSE(view->pizzaParent || view->saladParent);

    Offer(view->cupcakeParent, view->boyPanzi);
    RunFor(kMeal);
    Offer(view->cupcakeParent, Find("Dirt"));
    const Vec3 plate = view->boyPanzi->Position();
    EXPECT_THAT(view->cupcakeParent->Position(), IsAt(plate.x, plate.y));

    Offer(view->cupcakeParent, view->girlPanzi);
    EXPECT_EQ(view->cupcakeParent->Parent(), view->girlPanzi);
}

TEST_F(MakeFoodTest, OnceTheBoyHasHisCupcakeTheHandTakesItToTheGirlTwoSecondsAGlide) {
    constexpr float kMeal = 7;
    view->FinishAnimation();
    RunFor(4);
    Offer(view->pizzaParent, view->boyPanzi);
    RunFor(kMeal);
    Offer(view->saladParent, view->girlPanzi);
    RunFor(kMeal);
    Offer(view->cupcakeParent, view->boyPanzi);
    const Ref<SceneObject> hand = Find("HandTip");
    ASSERT_TRUE(RunUntil([hand] { return hand->IsActive(); }, kMeal));
    HandTrail trail{afterEachFrame, hand};
    // A pass takes 2.6 s in all, so 9 s holds at least three restarts, one more than the interval
    // needs.
    RunFor(9);
    const HandTrail::Seen seen = trail.Passes();
    const Vec3 boy = view->boyPanzi->Position(), girl = view->girlPanzi->Position();
    EXPECT_THAT(seen.start, IsAt(boy.x, boy.y));
    EXPECT_THAT(seen.end, IsAt(girl.x, girl.y));
    // Each pass: 0.2 s to fade in, the glide, 0.2 s to fade out and 0.2 s of rest.
    ASSERT_GE(seen.restarts.size(), 2u);
    EXPECT_NEAR(seen.restarts[1] - seen.restarts[0], 0.2 + 2 + 0.2 + 0.2, frameTime + 0.001);
}

TEST_F(MakeFoodTest, EachDishStaysInSightOnItsPlateUntilItsGuestHasEatenIt) {
    // The pictures that the popups would have handed back.
    for (const auto& [dish, picture] : {std::pair{view->pizzaParent, "pizza_baked"},
                                        {view->saladParent, "salad_3"},
                                        {view->cupcakeParent, "cupcake"}}) {
        const auto food = SceneObject::Create("Food", dish)->AddComponent<SpriteRenderer>();
        food->sprite = Resources::Load<Sprite>(std::string("Level4/") + picture);
    }
    // Whether some of the dish's picture shows: without it, the screen would look otherwise there.
    const auto seen = [](Ref<SceneObject> dish) {
        const Rect bounds = dish->GetComponentInChildren<SpriteRenderer>()->Bounds();
        for (const float x : {0.3f, 0.5f, 0.7f}) {
            for (const float y : {0.3f, 0.5f, 0.7f}) {
                const Vec2 point = ScreenPoint(bounds.Min() + bounds.Size() * Vec2(x, y));
                const Color difference = Display::ReadPoint(point) - Display::ReadPoint(point, &*dish);
                if (std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) > 0.05f)
                    return true;
            }
        }
        return false;
    };
    const Ref<Armature> guests = view->mainArmature;
    // The guests' animation in which the dish is eaten; none when it is only set down.
    constexpr int kNotEaten = -1;
    // The order matters: the cupcake is one object served twice, and the last entry picks it up
    // from the plate where the third left it.
    const struct {
        Ref<SceneObject> dish, plate;
        int eatenIn;
    } servings[] = {{view->pizzaParent, view->boyPanzi, 8},
                    {view->saladParent, view->girlPanzi, 10},
                    {view->cupcakeParent, view->boyPanzi, kNotEaten},
                    {view->cupcakeParent, view->girlPanzi, 9}};
    view->FinishAnimation();
    RunFor(4);
    for (const auto& [dish, plate, eatenIn] : servings) {
        SCOPED_TRACE(dish->name + " on " + plate->name);
        const Vec2 from = ScreenPoint(dish->name), to = ScreenPoint(plate->name);
        Press(from);
        Step();
        // Moves in up to twenty steps, so step 5 is a quarter of the way, and stops once the plate
        // has taken the dish, which happens while the finger is still down.
        for (int frame = 1; frame <= 20 && dish->Parent() != plate; ++frame) MoveTo(glm::mix(from, to, frame / 20.0f));
        ASSERT_EQ(dish->Parent(), plate);
        RunFor(0.2f);
        Release();
        // Seen on its plate on every frame until it is gone, and gone only as its guest ends the eating.
        std::optional<float> eatingFrom;
        float time = 0;
        // The dish is checked before each Step, and the loop condition tests it again afterwards,
        // so a dish destroyed during a frame is never read. The limit of 8 s is also how long the
        // uneaten cupcake must stay.
        for (; time < 8 && dish; time += frameTime) {
            // Keeps only the first frame of the eating; later frames leave it alone.
            if (!eatingFrom && guests->AnimationIndex() == eatenIn) eatingFrom = time;
            ASSERT_EQ(dish->Parent(), plate) << time << " s";
            EXPECT_TRUE(seen(dish)) << time << " s";
            Step();
        }
        if (eatenIn == kNotEaten) {
            EXPECT_TRUE(dish) << "it waits to be handed on";
            continue;
        }
        ASSERT_TRUE(eatingFrom) << "never eaten";
        EXPECT_FALSE(dish) << "not eaten up";
        // Taken from the rig, so the check follows the animation if its length changes. If eating
        // begins at 1.5 s and lasts 3 s, the dish must vanish at 4.5 s, give or take two frames.
        const float meal = guests->GetAnimator()->Length(guests->animations.at(eatenIn));
        EXPECT_NEAR(time - *eatingFrom, meal, 2 * frameTime) << "gone only as the guest has finished";
    }
}

TEST_F(MakeFoodTest, GoingHomeDuringTheMealKeepsTheLevelButNotBeforeTheFifthTool) {
    UnlockManager& progress = UnlockManager::instance();
    // Four tools come first because progress is a single shared instance: that round must leave it
    // untouched, before the round with five writes to it.
    for (const std::size_t toolsDone : {4, 5}) {
        SCOPED_TRACE(toolsDone);
        // The constructor has already entered the level for the first round; the second starts
        // from the loading page and must enter again.
        if (toolsDone == 5) Enter();
        for (std::size_t tool = 0; tool < toolsDone; ++tool) view->SetToolDone(view->tools[tool]->Object());
        // The fifth stamp comes after 2 s, and the meal 3 s later.
        RunFor(6);
        Tap("HomeButton");
        // Progress is read only once the level has really been left.
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "LoadingPage"; }));
        const bool kept = toolsDone == 5;
        EXPECT_EQ(progress.GetLvCompleteCount(), kept ? 1 : 0);
        EXPECT_EQ(progress.GetUnlockMapLevel(), kept ? 5 : 1);
        EXPECT_EQ(BasePageManager::sharedData().contains(kUnlockedMap), kept);
    }
}

}  // namespace
}  // namespace pavolia
