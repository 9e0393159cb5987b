/*
 * A `LayoutController` enters itself in a global roster when it is created; `AspectFitter` then
 * works in `UpdateLayout`, from its parent's current size. A `LayoutGroup` stays out of that
 * roster and arranges its children on loading, if enabled, or when `Arrange` is called.
 */
#include "engine/canvas/layout.h"

#include "engine/scene/roster.h"
#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {

PAVOLIA_COMPONENT(AspectFitter);
PAVOLIA_COMPONENT(LayoutGroup);

void LayoutController::OnCreate() {
    Global<Roster<LayoutController>>().Add(this);
}

void AspectFitter::Describe(Type<AspectFitter>& type) {
    type.Field("aspectRatio", &AspectFitter::aspectRatio);
}

void AspectFitter::UpdateLayout() {
    // Zero, infinite and NaN ratios would spoil the division below, so the size then stays as it
    // is.
    if (!std::isnormal(aspectRatio) || aspectRatio < 0) return;
    SceneObject& object = *Object();
    const Vec2 room = object.Parent() ? object.Parent()->Size() : object.Size();
    const float width = std::min(room.x, room.y * aspectRatio);
    object.SetSize({width, width / aspectRatio});
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("columns", &LayoutGroup::columns)
        .Field("cell", &LayoutGroup::cell)
        .Field("padding", &LayoutGroup::padding)
        .Field("alignment", &LayoutGroup::alignment)
        .Field("fit", &LayoutGroup::fit)
        .Method("Arrange", &LayoutGroup::Arrange);
}

void LayoutGroup::Arrange() {
    SceneObject& object = *Object();
    const int count = object.ChildCount();
    if (count == 0) return;
    const int across = columns > 0 ? std::min(columns, count) : count;
    // The division rounds up: 5 children in 2 columns give (5 + 1) / 2 = 3 rows.
    const Vec2 size = Vec2(across, (count + across - 1) / across) * cell + 2.0f * padding;
    if (fit) object.SetSize(size);

    const Vec2 anchor = AlignmentPoint(alignment);
    const Vec2 topLeft = (Vec2(0, 1) - anchor) * size;
    for (int i = 0; i < count; ++i) {
        const Vec2 rightAndDown = padding + (Vec2(i % across, i / across) + 0.5f) * cell;
        SceneObject& child = *object.Child(i);
        // Read before the anchors change and set again after, so that the child keeps its size.
        const Vec2 childSize = child.Size();
        child.SetAnchors(anchor, anchor);
        child.SetSize(childSize);
        child.SetAnchoredPosition(topLeft + rightAndDown * Vec2(1, -1));
    }
}

void LayoutGroup::OnLoaded() {
    if (IsEnabled()) Arrange();
}

}  // namespace pavolia
