#include "levels/make_food/make_food_game_view_controller.h"
#include "support/stage_test.h"

namespace pavolia {
namespace {

class MakeFoodTest : public StageTest {
protected:
    MakeFoodTest() {
        LoadScene("Level4");
        RunFor(1);
        Tap("SkipBtn");
        RunFor(5);
        view = MakeFoodGameViewController::Current();
    }

    /// Takes hold of a dish, and lets go of it over a plate.
    void Offer(Ref<SceneObject> dish, Ref<SceneObject> plate) {
        Carry(dish->name, ScreenPoint(plate->name));
        Release();
        RunFor(1);
    }

    Ref<MakeFoodGameViewController> view;
};

TEST_F(MakeFoodTest, DishesWaitTheirTurnAndADroppedCupcakeGoesBackToTheBoy) {
    constexpr float kMeal = 7;
    Offer(view->pizzaParent, view->boyPanzi);
    EXPECT_EQ(view->boyPanzi->ChildCount(), 0) << "the serving has not begun";

    view->FinishAnimation();
    const Vec3 mat = view->cupcakeParent->Position();
    Offer(view->cupcakeParent, view->boyPanzi);
    EXPECT_THAT(view->cupcakeParent->Position(), IsAt(mat.x, mat.y));

    Offer(view->pizzaParent, view->boyPanzi);
    RunFor(kMeal);
    Offer(view->saladParent, view->girlPanzi);
    RunFor(kMeal);
    EXPECT_FALSE(view->pizzaParent || view->saladParent);

    Offer(view->cupcakeParent, view->boyPanzi);
    RunFor(kMeal);
    Offer(view->cupcakeParent, Find("Dirt"));
    const Vec3 plate = view->boyPanzi->Position();
    EXPECT_THAT(view->cupcakeParent->Position(), IsAt(plate.x, plate.y));

    Offer(view->cupcakeParent, view->girlPanzi);
    EXPECT_EQ(view->cupcakeParent->Parent(), view->girlPanzi);
}

}  // namespace
}  // namespace pavolia
