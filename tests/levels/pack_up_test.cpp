#include "engine/animation/armature.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "levels/pack_up/hidden_select_ui.h"
#include "levels/pack_up/packup_page_manager.h"
#include "levels/stories/level2_story.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

class PackUpTest : public EngineTest {
protected:
    void SkipDuringWalkIn() {
        LoadScene("Level2");
        ASSERT_TRUE(RunUntil([] { return Find("Zuli")->LocalPosition().x < 4; }));
        Tap("SkipBtn");
        RunFor(4);
    }

    static std::string Count() { return Get<Text>("Count")->text; }
};

TEST_F(PackUpTest, SkipDuringTheWalkInLeavesZuliOffStageAndSpeaksNoLine) {
    SkipDuringWalkIn();
    EXPECT_EQ(Find("Zuli")->LocalPosition(), Vec3(6, -4.44f, -2));
    EXPECT_EQ(Get<Armature>("Zuli")->AnimationIndex(), Level2Story::ZuliAnimation::MoveIn);
    EXPECT_TRUE(Find("FingerTip")->IsActive());
}

TEST_F(PackUpTest, EachItemCountsOnceAndTakesItsOwnCardAway) {
    SkipDuringWalkIn();
    Tap(ScreenPoint(Vec2(-2.2f, 3.9f)));
    EXPECT_TRUE(Logged("OnClickNone"));
    EXPECT_EQ(Count(), "0");

    for (const char* item : {"Book", "Book", "Crayons"}) Tap(item);
    RunFor(1);
    EXPECT_EQ(Count(), "2");
    EXPECT_FALSE(SceneObject::Find("BookCard"));
    EXPECT_FALSE(SceneObject::Find("CrayonsCard"));
    EXPECT_EQ(Find("Cards")->ChildCount(), 6);
    EXPECT_FALSE(Find("FingerTip")->IsActive());
}

TEST_F(PackUpTest, TheChecklistFollowsTheClosingSequence) {
    SkipDuringWalkIn();
    const auto page = PackupPageManager::Instance;
    for (const auto& item : std::vector(Find("Items")->Children())) {
        EXPECT_FALSE(page->STEP_3);
        Tap(item->name);
    }
    EXPECT_TRUE(page->STEP_3);
    EXPECT_FALSE(page->STEP_4);
    EXPECT_TRUE(RunUntil([page] { return page->STEP_4 && page->STEP_5; }));
}

TEST_F(PackUpTest, TheHintButtonRestsForFiveSeconds) {
    SkipDuringWalkIn();
    Tap("HintButton");
    RunFor(4.8f);
    EXPECT_FALSE(Get<Image>("HintButton")->raycastTarget);
    RunFor(0.4f);
    EXPECT_TRUE(Get<Image>("HintButton")->raycastTarget);
}

}  // namespace
}  // namespace pavolia
