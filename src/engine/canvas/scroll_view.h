// A window on a larger content, which follows a drag, glides on, and springs back at its ends.
#pragma once

#include "engine/canvas/layout.h"
#include "engine/canvas/pointer_event.h"
#include "engine/scene/event.h"

namespace pavolia {

enum class MovementType { Unrestricted, Elastic, Clamped };
EnumNames<MovementType> NamesOf(MovementType);

/// It is dragged by the raycast targets on and below its object, and cuts nothing off without a `RectClip`.
class ScrollView : public LayoutController, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// `viewport`, or else its own object.
    SceneObject& View() const;
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    void OnDragPress(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void UpdateLayout() final;

    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// About the seconds that springing back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The part of its speed that a glide has left after a second.
    float decelerationRate = 0.135f;
    Vec2 velocity{0};

protected:
    void OnDeactivate() override;
    void LateTick() override;

    /// Called at the end of the layout step, after it was activated and when the view has changed size.
    virtual void Rebuild() {}
    /// Moves the content along the axes that scroll.
    virtual void SetContentAnchoredPosition(Vec2 position);

private:
    /// The anchored positions between which the content covers the view.
    Rect Travel() const;
    Vec2 Overshoot(Vec2 position) const;
    void SetNormalizedPosition(int axis, float position);
    void Glide(float seconds);

    bool dragging_ = false;
    Vec2 dragStartPointer_{0};
    Vec2 dragStartContent_{0};
    Vec2 lastPosition_{0};
    std::optional<Vec2> builtViewSize_;
};

}  // namespace pavolia
