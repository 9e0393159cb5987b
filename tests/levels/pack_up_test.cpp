/*
 * Plays the pack-up level by tapping its items and checks the count, the cards, the closing steps
 * and the progress that is stored. The tests skip the story while Zuli is still walking in, which
 * leaves the level ready for play. Finding the last item starts the closing, and that moment, not
 * the closing's end, decides whether the level counts as completed.
 */
#include "core/unlock_manager.h"
#include "engine/animation/armature.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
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
        // Zuli walks in from x = 6, so below 4 the walk is well under way when the skip comes.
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

    EXPECT_EQ(Get<Text>("Total")->text, std::to_string(Find("Cards")->ChildCount())) << "one for each card";
    // Three taps on two items: the second tap on the book must not raise the count.
    for (const char* item : {"Book", "Book", "Crayons"}) Tap(item);
    RunFor(1);
    EXPECT_EQ(Count(), "2");
    EXPECT_FALSE(SceneObject::Find("BookCard"));
    EXPECT_FALSE(SceneObject::Find("CrayonsCard"));
    // Two of the eight cards have gone.
    EXPECT_EQ(Find("Cards")->ChildCount(), 6);
    EXPECT_FALSE(Find("FingerTip")->IsActive());
}

// A found item's card turns to its found side as it spins away, and the item's own mark grows in.
TEST_F(PackUpTest, AFoundItemsCardShowsItWasFoundAsItGoes) {
    SkipDuringWalkIn();
    const auto card = Get<Image>("BookCard");
    const Ref<SceneObject> mark = Find("Book")->Child(0);
    ASSERT_EQ(card->sprite->name, "card");
    ASSERT_EQ(mark->LocalScale().x, 0);
    Tap("Book");
    RunFor(0.5f);
    // The card is destroyed when its spin ends, so its picture has to be read while it still
    // exists.
    ASSERT_TRUE(card->Object());
    EXPECT_EQ(card->sprite->name, "card_found");
    EXPECT_NEAR(mark->LocalScale().x, 1, 0.001f);
}

TEST_F(PackUpTest, TheChecklistFollowsTheClosingSequence) {
    SkipDuringWalkIn();
    const auto page = PackupPageManager::Instance;
    for (const auto& item : std::vector(Find("Items")->Children())) {
        // Checked before each tap, so the step can only have been ticked by the last item.
        EXPECT_FALSE(page->STEP_3);
        Tap(item->name);
    }
    EXPECT_TRUE(page->STEP_3);
    EXPECT_FALSE(page->STEP_4);
    EXPECT_TRUE(RunUntil([page] { return page->STEP_4 && page->STEP_5; }));
}

TEST_F(PackUpTest, EverythingFoundCountsOnceAlsoWhenTheChildGoesHomeDuringTheClosing) {
    const struct {
        std::size_t itemsLeft;
        bool goesHome;
        int completions;
    } cases[] = {
        {1, true, 0},
        {0, true, 1},
        {0, false, 1},
    };
    UnlockManager& progress = UnlockManager::instance();
    for (const auto& [itemsLeft, goesHome, completions] : cases) {
        SCOPED_TRACE(testing::Message() << itemsLeft << " left, home " << goesHome);
        // Each case starts from the same progress, so the levels expected below do not depend on
        // the case before.
        progress.ResetMapLevel();
        const int countBefore = progress.GetLvCompleteCount();
        SkipDuringWalkIn();
        const auto items = Find("Items")->Children();
        // Adding on the left avoids subtracting unsigned numbers. With 8 items and 1 left, i runs
        // from 0 to 6.
        for (std::size_t i = 0; i + itemsLeft < items.size(); ++i) Tap(items[i]->name);
        // The closing takes some 20 s; home comes well before its end.
        RunFor(5);
        if (goesHome) Tap("HomeButton");
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "LoadingPage"; }));

        EXPECT_EQ(progress.GetLvCompleteCount() - countBefore, completions);
        EXPECT_EQ(progress.GetUnlockMapLevel(), completions ? 3 : 1);
        // Taking the entry out also clears it for the next case. Without an entry the handle is
        // empty and counts as 0.
        const auto opened = BasePageManager::sharedData().extract(kUnlockedMap);
        EXPECT_EQ(opened ? std::any_cast<int>(opened.mapped()) : 0, completions ? 3 : 0);
    }
}

TEST_F(PackUpTest, TheHintButtonRestsForFiveSeconds) {
    SkipDuringWalkIn();
    Tap("HintButton");
    // 4.8 s is still within the rest; the next 0.4 s bring it to 5.2 s, just past its end.
    RunFor(4.8f);
    EXPECT_FALSE(Get<Image>("HintButton")->raycastTarget);
    RunFor(0.4f);
    EXPECT_TRUE(Get<Image>("HintButton")->raycastTarget);
}

}  // namespace
}  // namespace pavolia
