#include "ui/widgets/center_view.h"

#include "engine/canvas/layout.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

/// A drag shorter than this is a swipe, which carries further than the content has moved.
constexpr double kSwipeSeconds = 0.4;
constexpr float kSwipeCarry = 2;
/// A slow drag whose last movement was no longer than this has come to a stop.
constexpr float kRestingMovement = 5;
/// An item's scale falls to nothing this many of its own sizes from the middle.
constexpr float kShrinkSpan = 4;

}  // namespace

PAVOLIA_COMPONENT(CenterViewItem);
PAVOLIA_COMPONENT(CenterView);

void CenterViewItem::Describe(Type<CenterViewItem>& type) {
    type.Field("index", &CenterViewItem::index).Field("clickToCenter", &CenterViewItem::clickToCenter);
}

void CenterViewItem::OnPointerClick(PointerEvent&) {
    const auto view = Object()->GetComponentInParent<CenterView>();
    if (!view || Input::TouchCount() > 1) return;
    if (view->CenterItem() == Object()) {
        view->onSelect.Raise();
    } else if (clickToCenter) {
        view->ShowPage(index);
    }
}

void CenterView::Describe(Type<CenterView>& type) {
    type.Base<PageView>()
        .Field("maxScale", &CenterView::maxScale)
        .Field("minScale", &CenterView::minScale)
        .Field("clickItemToCenter", &CenterView::clickItemToCenter)
        .Field("onSelect", &CenterView::onSelect);
}

Ref<SceneObject> CenterView::FindItemByIndex(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[index] : nullptr;
}

void CenterView::PreparePages() {
    // The items of an earlier call keep their order, which their places among the siblings no longer tell.
    std::erase_if(items_, [this](Ref<SceneObject> item) { return !item || item->Parent() != content; });
    for (const auto& child : content->Children()) {
        if (std::ranges::find(items_, child) == items_.end()) items_.push_back(child);
    }
    for (int index = 0; const auto& object : items_) {
        const auto item = object->GetOrAddComponent<CenterViewItem>();
        item->index = index++;
        item->clickToCenter = clickItemToCenter;
    }
    // It would lay the items out in their drawing order.
    if (const auto group = content->GetComponent<LayoutGroup>()) group->SetEnabled(false);
}

void CenterView::SettleAfterDrag(const PointerEvent& event, float moved, double seconds) {
    const float lastMovement = event.delta[Axis()];
    const float position = content->AnchoredPosition()[Axis()];
    float aim = position;
    if (seconds < kSwipeSeconds) {
        aim = RestPosition()[Axis()] + kSwipeCarry * (lastMovement + moved);
    } else if (std::abs(lastMovement) > kRestingMovement) {
        aim = RestPosition()[Axis()] + lastMovement + moved;
    }

    const auto distanceAt = [this](Ref<SceneObject> item, float contentPosition) {
        return item ? std::abs(item->AnchoredPosition()[Axis()] + contentPosition) : INFINITY;
    };
    const auto nearest = std::ranges::min_element(items_, {}, [&](const auto& item) { return distanceAt(item, aim); });
    if (nearest == items_.end() || !*nearest) return;
    const int index = static_cast<int>(nearest - items_.begin());
    if (index != currentPage() || distanceAt(*nearest, position) > kSnapDistance) TurnTo(index, true);
}

void CenterView::SetContentAnchoredPosition(Vec2 position) {
    PageView::SetContentAnchoredPosition(position);
    m_all = content->Children();
    for (const auto& item : m_all) item->SetLocalScale(Vec3(Vec2(ScaleOf(*item)), 0));
    std::ranges::stable_sort(m_all, {}, [](const auto& item) { return item->LocalScale().x; });
    for (int place = 0; const auto& item : m_all) {
        item->SetLocalPosition(Vec3(Vec2(item->LocalPosition()), place));
        item->SetSiblingIndex(place++);
    }
}

float CenterView::ScaleOf(const SceneObject& item) const {
    const float distance = std::abs((item.AnchoredPosition() + content->AnchoredPosition())[Axis()]);
    const float size = item.Size()[Axis()];
    if (size <= 0 || distance > View().Size()[Axis()]) return minScale;
    return std::abs(std::sin(1 - distance / (kShrinkSpan * size)) * maxScale);
}

}  // namespace pavolia
