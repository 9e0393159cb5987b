/*
 * Drives a view of three 400-unit pages with simulated drags, taps and direct calls, then checks
 * where it comes to rest. Every test starts from the scene staged in SetUp, where page n is
 * showing once the content stands at x = -400 * n. Tests that change the axis, the pages or the
 * dots call Init again before they check the result.
 */
#include "ui/widgets/page_view.h"

#include "support/stage_test.h"

namespace pavolia {
namespace {

using testing::ElementsAre;

class PageViewTest : public StageTest {
protected:
    void SetUp() override {
        Stage(R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: View
      size: [400, 400]
      components: {Image: {}, PageView: {content: Content, vertical: false, pageIndicator: Dots}}
      children:
        - name: Content
          size: [1200, 400]
          anchor: [0, 0.5]
          children: [{name: A}, {name: B, position: [400, 0]}, {name: C, position: [800, 0]}]
    - {name: Dots, position: [0, -300], components: {PageIndicator: {space: 10}}}
)");
        view = Get<PageView>("View");
    }

    void ExpectToSettleOn(int page) {
        RunFor(1);
        EXPECT_EQ(view->currentPage(), page);
        EXPECT_THAT(view->content->AnchoredPosition(), IsAt(-400 * page, 0));
    }

    Ref<PageView> view;
};

TEST_F(PageViewTest, AFlickOrMoreThanHalfAViewTurnsOnePage) {
    struct Swipe {
        float pixels, seconds;
        int page;
    };
    // Each swipe starts from the page the last one left, so their order matters. 70 pixels in 0.1
    // s count as a flick; 160 in 0.5 s are too slow for one and short of the 200 that make half a
    // view; 240 are past it. The first and fifth push beyond an end and turn nothing.
    for (const auto [pixels, seconds, page] :
         {Swipe{70, 0.1f, 0}, {-70, 0.1f, 1}, {-160, 0.5f, 1}, {-240, 0.5f, 2}, {-70, 0.1f, 2}, {240, 0.5f, 1}}) {
        Drag(At(0, 0), At(0, 0) + Vec2(pixels, 0), seconds);
        ExpectToSettleOn(page);
    }
    Press(At(0, 0));
    Slide(At(-2.5f, 0), 0.5f);
    // Losing focus must end the drag as a release would: 250 pixels from page 1 settle on page 2.
    Input::PostFocus(false);
    ExpectToSettleOn(2);
}

TEST_F(PageViewTest, AVerticalViewTurnsToThePageBelowWhenPushedUp) {
    view->horizontal = false;
    view->vertical = true;
    view->content->SetAnchors({0.5f, 1}, {0.5f, 1});
    view->content->SetSize({400, 1200});
    for (const auto& page : view->content->Children()) page->SetAnchoredPosition({0, -400 * page->SiblingIndex()});
    view->Init();
    // The content now hangs from the top, so page n shows at y = 400 * n. The sideways flick must
    // leave page 1 alone.
    const std::tuple<Vec2, float, int> swipes[] = {
        {{0, 70}, 0.1f, 1}, {{-300, 0}, 0.1f, 1}, {{0, 160}, 0.5f, 1}, {{0, 240}, 0.5f, 2}, {{0, -70}, 0.1f, 1}};
    for (const auto& [way, seconds, page] : swipes) {
        Drag(At(0, 0), At(0, 0) + way, seconds);
        RunFor(1);
        EXPECT_EQ(view->currentPage(), page);
        EXPECT_EQ(view->content->AnchoredPosition().y, 400 * page);
    }
}

TEST_F(PageViewTest, JumpsAtOnceAndRefusesPagesThatAreNotThere) {
    Listen(view->onPageChange, "change");
    Listen(view->onScrollOver, "over");
    view->GotoPage(2, false);
    EXPECT_EQ(view->content->AnchoredPosition().x, -800);
    for (const int page : {-1, 2, 3}) view->ShowPage(page);
    ExpectToSettleOn(2);
    view->PrevPage();
    ExpectToSettleOn(1);
    // The jump gives the first "change" and no "over", the refused pages give nothing, and
    // PrevPage gives the last two.
    EXPECT_THAT(heard, ElementsAre("change", "change", "over"));

    // Loops over a copy, because destroying a page changes the list of children.
    for (const auto& page : std::vector(view->content->Children())) page->DestroyNow();
    view->Init();
    ExpectToSettleOn(1);
}

TEST_F(PageViewTest, ADotTurnsToItsPage) {
    const auto dots = Get<PageIndicator>("Dots");
    const auto texture = std::make_shared<Texture>(Bitmap(30, 30));
    dots->defaultState = Sprite::Create(texture);
    dots->selectedState = Sprite::Create(texture);
    view->Init()->Init();
    ASSERT_EQ(Find("Dots")->ChildCount(), 3);
    // Dots 30 wide with a space of 10 stand 40 apart, so the third is 40 pixels, or 0.4 units,
    // right of the middle.
    Tap(At(0.4f, -3));
    ExpectToSettleOn(2);
    EXPECT_EQ(Find("Dots")->Child(0)->GetComponent<Image>()->sprite, dots->defaultState);
    EXPECT_EQ(Find("Dots")->Child(2)->GetComponent<Image>()->sprite, dots->selectedState);
}

}  // namespace
}  // namespace pavolia
