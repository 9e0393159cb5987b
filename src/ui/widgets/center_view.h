// A carousel: a paged view that rests with one item in its middle and draws the items smaller the further out they are.
#pragma once

#include "ui/widgets/page_view.h"

namespace pavolia {

/// The view puts one on each of its items, whose sibling order is taken up by the drawing order.
class CenterViewItem : public Component, public PointerClickHandler {
public:
    static void Describe(Type<CenterViewItem>& type);

    void OnPointerClick(PointerEvent& event) override;

    friend bool operator<(const CenterViewItem& a, const CenterViewItem& b) { return a.index < b.index; }

    int index = 0;
    bool clickToCenter = false;
};

class CenterView : public PageView {
public:
    static void Describe(Type<CenterView>& type);

    /// Null when there is none.
    Ref<SceneObject> CenterItem() const { return FindItemByIndex(currentPage()); }
    Ref<SceneObject> FindItemByIndex(int index) const;

    float maxScale = 1;
    /// The scale of an item that is more than the view's size away from the middle.
    float minScale = 0.2f;
    bool clickItemToCenter = false;
    /// The item in the middle was tapped.
    Event<> onSelect;

protected:
    void PreparePages() override;
    Ref<SceneObject> Page(int index) const override { return FindItemByIndex(index); }
    void SettleAfterDrag(const PointerEvent& event, float moved, double seconds) override;
    void SetContentAnchoredPosition(Vec2 position) override;

private:
    float ScaleOf(const SceneObject& item) const;

    /// By their index.
    std::vector<Ref<SceneObject>> items_;
    /// From back to front.
    std::vector<Ref<SceneObject>> m_all;
};

}  // namespace pavolia
