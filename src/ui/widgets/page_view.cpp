/*
 * Keeps a current page and moves the content until that page is in view. A drag moves the content
 * freely through ScrollView; its end may turn one page by way of GotoPage and TurnTo, which set
 * m_end. LateTick then eases the content to m_end, whether or not the page changed. Init has to
 * run first, since it counts the pages and sets the first resting place.
 */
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
        .Method("GotoPage", &PageView::GotoPage)
        .Method("ShowPage", &PageView::ShowPage)
        .Method("NextPage", &PageView::NextPage)
        .Method("PrevPage", &PageView::PrevPage);
}

void PageView::Rebuild() {
    if (autoInit) Init();
}

Ref<PageView> PageView::Init(int) {
    // Runs before the count, so that a subclass can still change the children.
    if (content) PreparePages();
    // With no content or no children, the page numbers and the indicator are left untouched.
    if (!HasPage(0)) return this;
    if (horizontal || vertical) content->SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    // This is an index, not a count: four children give 3.
    m_totalPage = content->ChildCount() - 1;
    m_currentPage = 0;
    m_end = PositionOfPage(m_currentPage);
    SetContentAnchoredPosition(m_end);
    if (pageIndicator) {
        pageIndicator->iPage = this;
        pageIndicator->Build(m_totalPage + 1);
        // Build marks the page the indicator showed before, so the first page has to be marked
        // after it.
        pageIndicator->ShowPage(m_currentPage);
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
    // Cleared even if the page is refused or already current. The content then eases back to
    // m_end, because OnBeginDrag has switched easing on.
    m_drag = false;
    if (pageIndex != m_currentPage && HasPage(pageIndex)) TurnTo(pageIndex, anim);
}

void PageView::TurnTo(int pageIndex, bool anim) {
    m_currentPage = pageIndex;
    m_end = PositionOfPage(m_currentPage);
    // Without animation the content jumps, easing is off, and onScrollOver is not raised for the
    // turn.
    _enableUpdate = anim;
    if (!anim) SetContentAnchoredPosition(m_end);
    onPageChange.Raise();
    if (pageIndicator) pageIndicator->ShowPage(m_currentPage);
}

void PageView::NextPage() {
    if (HasNextPage()) ShowPage(m_currentPage + 1);
}

void PageView::PrevPage() {
    if (HasPrevPage()) ShowPage(m_currentPage - 1);
}

bool PageView::TakesDrags() const {
    const auto graphic = GetComponent<Graphic>();
    return content && graphic && graphic->raycastTarget && Input::TouchCount() < 2;
}

void PageView::OnBeginDrag(PointerEvent& event) {
    if (!TakesDrags()) return;
    // Easing is switched on here but waits while m_drag is set. That is what brings the content
    // back after a release that turns no page.
    m_drag = _enableUpdate = m_isIn = true;
    m_contentPos = content->AnchoredPosition();
    m_dragTime = Time::RealNow();
    // Kept for OnAppFocus, which has to end the drag without an event of its own.
    m_dragEventData = event;
    ScrollView::OnBeginDrag(event);
}

void PageView::OnDrag(PointerEvent& event) {
    // Once the pointer has left, m_isIn stays false until the next drag begins. With
    // dragEnableOutSide off, the content therefore stops following even if the pointer returns.
    if (!m_drag || !TakesDrags() || !(dragEnableOutSide || m_isIn)) return;
    m_dragEventData = event;
    ScrollView::OnDrag(event);
}

void PageView::OnEndDrag(PointerEvent& event) {
    // A release can arrive as both pointer up and end of drag; the first to come clears the flag
    // and the second does nothing.
    if (!std::exchange(m_drag, false)) return;
    ScrollView::OnEndDrag(event);
    if (!horizontal && !vertical) return;
    SettleAfterDrag(event, (content->AnchoredPosition() - m_contentPos)[Axis()], Time::RealNow() - m_dragTime);
}

void PageView::SettleAfterDrag(const PointerEvent& event, float moved, double seconds) {
    // A flick is measured by the finger in screen pixels, a slow drag by how far the content went.
    // 60 pixels in 0.1 seconds turn the page, but a slow drag in a view 600 wide must move the
    // content more than 300.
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
    m_isIn = false;
    // Losing focus counts as a release at the last known pointer position, and has no effect when
    // no drag is on.
    OnEndDrag(m_dragEventData);
}

void PageView::LateTick() {
    if (m_drag) return ScrollView::LateTick();
    if (!_enableUpdate || !content) return;
    const Vec2 position = content->AnchoredPosition();
    // Only the axis in use is compared. With neither axis enabled the content goes straight to
    // m_end.
    _enableUpdate = (horizontal || vertical) && std::abs((position - m_end)[Axis()]) > kSnapDistance;
    // From 100 units away, a pageDamp of 0.2 leaves 80, then 64. Such steps never quite arrive, so
    // the last unit is covered in one jump.
    SetContentAnchoredPosition(_enableUpdate ? Lerp(position, m_end, pageDamp) : m_end);
    if (!_enableUpdate) onScrollOver.Raise();
}

}  // namespace pavolia
