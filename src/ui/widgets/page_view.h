// A scroll view that comes to rest on whole pages, which are the children of its content.
#pragma once

#include "engine/canvas/scroll_view.h"
#include "ui/widgets/page_indicator.h"

namespace pavolia {

/// It can be dragged only while the graphic on its own object is a raycast target.
class PageView : public ScrollView, public IPage, public PointerUpHandler, public PointerHoverHandler {
public:
    static void Describe(Type<PageView>& type);

    /// The index of the last page.
    int totalPage() const { return m_totalPage; }
    int currentPage() const { return m_currentPage; }
    bool HasNextPage() const { return m_currentPage < m_totalPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }

    /// Counts the pages and shows the first, whichever is asked for.
    Ref<PageView> Init(int askedPage = 0);
    /// Also ends a drag. An index that names no page is refused.
    void GotoPage(int pageIndex, bool anim);
    void ShowPage(int index) override { GotoPage(index, true); }
    void NextPage();
    void PrevPage();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override { OnEndDrag(event); }
    void OnPointerExit(PointerEvent&) override { m_isIn = false; }
    void OnAppFocus(bool focused) override;

    Ref<PageIndicator> pageIndicator;
    /// The part of the remaining way that the content covers in a frame.
    float pageDamp = 0.2f;
    bool dragEnableOutSide = true;
    bool autoInit = true;
    Event<> onScrollOver;
    Event<> onPageChange;

protected:
    /// Canvas units within which the content snaps onto its page.
    static constexpr float kSnapDistance = 1;

    void Rebuild() override;
    void LateTick() override;

    /// The first step of `Init`.
    virtual void PreparePages() {}
    /// Null when there is no such page.
    virtual Ref<SceneObject> Page(int index) const;
    /// Picks the page to rest on, after a drag of `seconds` that has `moved` the content along its axis.
    virtual void SettleAfterDrag(const PointerEvent& event, float moved, double seconds);

    /// Makes a page the current one and announces it, even if it already is.
    void TurnTo(int pageIndex, bool anim);
    int Axis() const { return horizontal ? 0 : 1; }
    /// Where the content shows the current page.
    Vec2 RestPosition() const { return m_end; }

private:
    /// A no is logged.
    bool HasPage(int index) const;
    bool TakesDrags() const;
    Vec2 PositionOfPage(int index) const { return -Page(index)->AnchoredPosition(); }

    int m_currentPage = 0;
    int m_totalPage = 0;
    Vec2 m_end{0};
    bool m_drag = false;
    /// The content is easing towards `m_end`.
    bool _enableUpdate = false;
    bool m_isIn = false;
    /// When the drag began, and where the content was then.
    double m_dragTime = 0;
    Vec2 m_contentPos{0};
    PointerEvent m_dragEventData;
};

}  // namespace pavolia
