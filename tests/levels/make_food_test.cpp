#include "core/unlock_manager.h"
#include "engine/scene/scenes.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "support/stage_test.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia {
namespace {

class MakeFoodTest : public StageTest {
protected:
    MakeFoodTest() { Enter(); }

    void Enter() {
        SkipStoryOf("Level4");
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

TEST_F(MakeFoodTest, GoingHomeDuringTheMealKeepsTheLevelButNotBeforeTheFifthTool) {
    UnlockManager& progress = UnlockManager::instance();
    for (const std::size_t toolsDone : {4, 5}) {
        SCOPED_TRACE(toolsDone);
        if (toolsDone == 5) Enter();
        for (std::size_t tool = 0; tool < toolsDone; ++tool) view->SetToolDone(view->tools[tool]->Object());
        // The fifth stamp comes after 2 s, and the meal 3 s later.
        RunFor(6);
        Tap("HomeButton");
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "LoadingPage"; }));
        const bool kept = toolsDone == 5;
        EXPECT_EQ(progress.GetLvCompleteCount(), kept ? 1 : 0);
        EXPECT_EQ(progress.GetUnlockMapLevel(), kept ? 5 : 1);
        EXPECT_EQ(BasePageManager::sharedData().contains(kUnlockedMap), kept);
    }
}

}  // namespace
}  // namespace pavolia
