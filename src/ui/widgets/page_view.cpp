#include "ui/widgets/page_view.h"

#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {
namespace {

/// A flick covers more than these screen pixels in less than these seconds.
constexpr float kFlickLength = 50;
constexpr double kFlickSeconds = 0.2;

}  // namespace

PAVOLIA_COMPONENT(PageView);

void PageView::Describe(Type<PageView>& type) {
    type.Base<ScrollView>()
        .Field("pageIndicator", &PageView::pageIndicator)
        .Field("pageDamp", &PageView::pageDamp)
        .Field("dragEnableOutSide", &PageView::dragEnableOutSide)
        .Field("autoInit", &PageView::autoInit)
        .Field("onScrollOver", &PageView::onScrollOver)
        .Field("onPageChange", &PageView::onPageChange)
        .Method("Init", &PageView::Init)
        .Method("ShowPage", &PageView::ShowPage)
        .Method("NextPage", &PageView::NextPage)
        .Method("PrevPage", &PageView::PrevPage);
}

void PageView::Rebuild() {
    if (autoInit) Init();
}

Ref<PageView> PageView::Init(int) {
    if (content) PreparePages();
    if (!HasPage(0)) return this;
    if (horizontal || vertical) content->SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    lastPage = content->ChildCount() - 1;
    page = 0;
    restPosition = PositionOfPage(page);
    SetContentAnchoredPosition(restPosition);
    if (pageIndicator) {
        pageIndicator->iPage = this;
        pageIndicator->Build(lastPage + 1);
        pageIndicator->ShowPage(page);
    }
    return this;
}

Ref<SceneObject> PageView::Page(int index) const {
    return content && index >= 0 && index < content->ChildCount() ? content->Child(index) : nullptr;
}

bool PageView::HasPage(int index) const {
    const bool exists = Page(index);
    if (!exists) LogWarning("{} has no page {}", Object()->Path(), index);
    return exists;
}

void PageView::GotoPage(int pageIndex, bool anim) {
    held = false;
    if (pageIndex != page && HasPage(pageIndex)) TurnTo(pageIndex, anim);
}

void PageView::TurnTo(int pageIndex, bool anim) {
    page = pageIndex;
    restPosition = PositionOfPage(page);
    easing = anim;
    if (!anim) SetContentAnchoredPosition(restPosition);
    onPageChange.Raise();
    if (pageIndicator) pageIndicator->ShowPage(page);
}

void PageView::NextPage() {
    if (HasNextPage()) ShowPage(page + 1);
}

void PageView::PrevPage() {
    if (HasPrevPage()) ShowPage(page - 1);
}

bool PageView::TakesDrags() const {
    const auto graphic = GetComponent<Graphic>();
    return content && graphic && graphic->raycastTarget && Input::TouchCount() < 2;
}

void PageView::OnBeginDrag(PointerEvent& event) {
    if (!TakesDrags()) return;
    held = easing = pointerInside = true;
    contentAtDragStart = content->AnchoredPosition();
    dragStartTime = Time::RealNow();
    lastDrag = event;
    ScrollView::OnBeginDrag(event);
}

void PageView::OnDrag(PointerEvent& event) {
    if (!held || !TakesDrags() || !(dragEnableOutSide || pointerInside)) return;
    lastDrag = event;
    ScrollView::OnDrag(event);
}

void PageView::OnEndDrag(PointerEvent& event) {
    if (!std::exchange(held, false)) return;
    ScrollView::OnEndDrag(event);
    if (!horizontal && !vertical) return;
    SettleAfterDrag(event, (content->AnchoredPosition() - contentAtDragStart)[Axis()], Time::RealNow() - dragStartTime);
}

void PageView::SettleAfterDrag(const PointerEvent& event, float moved, double seconds) {
    float travel = (event.position - event.pressPosition)[Axis()];
    const bool flicked = std::abs(travel) > kFlickLength && seconds < kFlickSeconds;
    if (!flicked) {
        travel = moved;
        if (std::abs(travel) <= View().Size()[Axis()] / 2) return;
    }
    // Later pages lie to the right, or below.
    (horizontal ? travel < 0 : travel > 0) ? NextPage() : PrevPage();
}

void PageView::OnAppFocus(bool focused) {
    if (focused) return;
    pointerInside = false;
    OnEndDrag(lastDrag);
}

void PageView::LateTick() {
    if (held) return ScrollView::LateTick();
    if (!easing || !content) return;
    const Vec2 position = content->AnchoredPosition();
    easing = (horizontal || vertical) && std::abs((position - restPosition)[Axis()]) > kSnapDistance;
    SetContentAnchoredPosition(easing ? Lerp(position, restPosition, pageDamp) : restPosition);
    if (!easing) onScrollOver.Raise();
}

}  // namespace pavolia
