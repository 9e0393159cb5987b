/*
 * Checks two components that show one item out of several by an index: one switches child objects
 * on and off, the other picks the sprite of a renderer. Both act on a tick, so a test changes the
 * index, steps a frame and then looks at the result.
 */
#include "ui/widgets/display_switchers.h"

#include "engine/graphics/sprite_renderer.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using DisplaySwitchersTest = EngineTest;

TEST_F(DisplaySwitchersTest, ShowsTheChildOfItsIndexFromTheNextTick) {
    const auto pots = Build(R"(
- name: Pots
  components: {DisplaySceneObjects: {}}
  children: [{name: red, active: false}, {name: blue}, {name: red}]
)");
    const auto display = pots->GetComponent<DisplaySceneObjects>();
    // One character per child in order, x for active, so \"--x\" means that just the third is
    // shown.
    const auto shownAfterTick = [&] {
        Step();
        std::string shown;
        for (const auto& pot : pots->Children()) shown += pot->IsActive() ? 'x' : '-';
        return shown;
    };
    EXPECT_EQ(shownAfterTick(), "-xx");
    // No index was given, so it was taken from the children: blue, at 1, is the first active one.
    // The first tick changes nothing on screen.
    EXPECT_EQ(display->displayIndex, 1);
    display->displayIndex = 2;
    EXPECT_EQ(shownAfterTick(), "--x");
    // An index past the three children is valid and hides them all.
    display->displayIndex = 5;
    EXPECT_EQ(shownAfterTick(), "---");
    EXPECT_EQ(DisplaySceneObjects::GetIndexInParent(pots->Child(1)), 1);
    // The third child is found at 0 because it shares its name with the first: the lookup goes by
    // name and stops at the first match.
    EXPECT_EQ(DisplaySceneObjects::GetIndexInParent(pots->Child(2)), 0);
}

TEST_F(DisplaySwitchersTest, CountingPastTheLastSpriteShowsNoneAndThenStartsOver) {
    Build("- {name: Face, components: {SpriteRenderer: {}, DisplaySpriteFrames: {displayIndex: 1}}}");
    const auto frames = Get<DisplaySpriteFrames>("Face");
    // The reference is to the component's own list. The sprites are blank, and are told apart by
    // pointer.
    const auto& list = frames->displaySpriteList = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    // Starting from index 1, the steps give the last sprite, then none, then the first, so two
    // sprites make a cycle of three.
    for (const auto& expected : {list[1], Shared<Sprite>(), list[0]}) {
        Step();
        EXPECT_EQ(Get<SpriteRenderer>("Face")->sprite, expected);
        ++frames->displayIndex;
    }
}

}  // namespace
}  // namespace pavolia
