/*
 * Turns drags into movement of `content`, reckoned in anchored positions. `Travel` works out the
 * range in which the content covers the view, and `Overshoot` how far a position lies outside it;
 * dragging and gliding both build on them. During a drag `OnDrag` places the content and
 * `LateTick` only measures its speed. Once `dragging_` is cleared, `LateTick` hands that velocity
 * to `Glide`, which slows it down or springs the content back.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {
namespace {

/// Canvas units a second below which the content counts as still, and units within which it counts as home.
constexpr float kStillSpeed = 1;
constexpr float kHomeDistance = 0.1f;
/// How quickly, per second, the velocity takes on that of the finger.
constexpr float kVelocityTracking = 10;

/// How far the content gives when it is pulled past its end: ever less, and never a whole view.
float RubberBand(float pull, float viewLength) {
    constexpr float kGive = 0.55f;
    // With a view of 100, a pull of 100 gives 100 * 55 / 155, about 35.
    const float stretch = std::abs(pull) * kGive;
    // The test for 0 also keeps a view without length from dividing 0 by 0.
    return stretch == 0 ? 0 : std::copysign(viewLength * stretch / (viewLength + stretch), pull);
}

/// One step of a critically damped spring; gives the new offset from its rest.
float Spring(float offset, float& velocity, float settleTime, float seconds) {
    // The floor lets `settleTime` be 0. What follows is the exact solution of the spring and not
    // an approximate step, so a long frame can't make it unstable.
    const float stiffness = 2 / std::max(settleTime, 0.001f);
    const float decay = std::exp(-stiffness * seconds);
    const float drift = (velocity + stiffness * offset) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    return (offset + drift) * decay;
}

}  // namespace

PAVOLIA_COMPONENT(ScrollView);

EnumNames<MovementType> NamesOf(MovementType) {
    using enum MovementType;
    return {{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}};
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate);
}

SceneObject& ScrollView::View() const {
    return viewport ? *viewport : *Object();
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return Vec2(0);
    const Rect travel = Travel();
    // At `travel.Max()` the content's left and bottom edges meet the view's, so the distance is
    // counted down from there. An axis without travel gives 0.
    const Vec2 scrolled = travel.Max() - content->AnchoredPosition();
    return {travel.width > 0 ? scrolled.x / travel.width : 0, travel.height > 0 ? scrolled.y / travel.height : 0};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!content) return;
    const Rect travel = Travel();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = Lerp(travel.Max()[axis], travel.Min()[axis], position);
    content->SetAnchoredPosition(anchored);
    // Otherwise an earlier glide would carry the content away from the place just set.
    velocity[axis] = 0;
}

void ScrollView::OnDragPress(PointerEvent&) {
    velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!content || !event.pressCamera) return;
    dragging_ = true;
    // `OnDrag` measures from this start and doesn't add up steps, so a finger that pulls past the
    // end and comes back finds the content where it held it.
    dragStartPointer_ = ScreenToLocal(View(), event.position, *event.pressCamera);
    dragStartContent_ = lastPosition_ = content->AnchoredPosition();
    velocity = Vec2(0);
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!dragging_ || !content || !event.pressCamera) return;
    const Vec2 pulled =
        dragStartContent_ + ScreenToLocal(View(), event.position, *event.pressCamera) - dragStartPointer_;
    const Vec2 overshoot = Overshoot(pulled);
    // The nearest position within the travel. Elastic movement adds a damped part of the overshoot
    // to it.
    Vec2 position = pulled - overshoot;
    if (movementType == MovementType::Elastic) {
        const Vec2 view = View().Size();
        position += Vec2(RubberBand(overshoot.x, view.x), RubberBand(overshoot.y, view.y));
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    dragging_ = false;
}

void ScrollView::UpdateLayout() {
    // An empty `builtViewSize_` equals no size, so clearing it in `OnDeactivate` brings a new
    // `Rebuild` after the next activation.
    if (!content || builtViewSize_ == View().Size()) return;
    builtViewSize_ = View().Size();
    Rebuild();
}

void ScrollView::OnDeactivate() {
    dragging_ = false;
    velocity = Vec2(0);
    builtViewSize_.reset();
}

void ScrollView::LateTick() {
    const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
    if (!content || seconds <= 0) return;
    if (!dragging_) {
        Glide(seconds);
    } else if (inertia) {
        const Vec2 fingerVelocity = (content->AnchoredPosition() - lastPosition_) / seconds;
        // At 60 frames a second this closes a sixth of the gap each frame, so one jerky frame
        // before the release doesn't decide the glide.
        velocity = Lerp(velocity, fingerVelocity, Clamp01(seconds * kVelocityTracking));
    }
    lastPosition_ = content->AnchoredPosition();
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 overshoot = Overshoot(position);
    if (overshoot == Vec2(0) && velocity == Vec2(0)) return;

    for (const int axis : {0, 1}) {
        if (movementType == MovementType::Elastic && overshoot[axis] != 0) {
            float left = Spring(overshoot[axis], velocity[axis], elasticity, seconds);
            // Without this the spring would only creep closer to its rest and keep moving the
            // content by ever smaller steps.
            if (std::abs(left) < kHomeDistance) left = velocity[axis] = 0;
            position[axis] += left - overshoot[axis];
        } else {
            // The power makes the slowdown independent of the frame rate: at 0.135, two half
            // seconds leave about 0.367 * 0.367, the same as one whole second.
            velocity[axis] *= inertia ? std::pow(decelerationRate, seconds) : 0;
            if (std::abs(velocity[axis]) < kStillSpeed) velocity[axis] = 0;
            position[axis] += velocity[axis] * seconds;
        }
    }
    SetContentAnchoredPosition(movementType == MovementType::Clamped ? position - Overshoot(position) : position);
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

Rect ScrollView::Travel() const {
    const SceneObject& view = View();
    const SceneObject& holder = *content->Parent();
    const Rect window = &holder == &view
                            ? view.LocalRect()
                            : BoundsOf(view.LocalRect(), holder.WorldMatrix().Inverse() * view.WorldMatrix());
    // Where the content would stand in its parent's space if its anchored position were 0. Edges
    // measured from there differ from the window's by just the anchored position that joins them.
    const Vec3 anchorPoint = content->LocalPosition() - Vec3(content->AnchoredPosition(), 0);
    const Rect unmoved = BoundsOf(content->LocalRect(), Affine::From(anchorPoint, 0, content->LocalScale()));

    // `low` joins the right and top edges, `high` the left and bottom ones. A view from 0 to 100
    // and content from 0 to 300 give -200 and 0.
    const Vec2 low = window.Max() - unmoved.Max();
    const Vec2 high = window.Min() - unmoved.Min();
    // Content smaller than the view has one place in it, which its pivot picks.
    const Vec2 rest = glm::mix(high, low, content->Pivot());
    // Content from 0 to 60 in a view of 100 gives a `low` of 40 and a `high` of 0, the wrong way
    // round. With its pivot at 0.5 both become 20.
    const auto isSmaller = glm::greaterThan(low, high);
    return Rect::Between(glm::mix(low, rest, isSmaller), glm::mix(high, rest, isSmaller));
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (movementType == MovementType::Unrestricted) return Vec2(0);
    const Rect travel = Travel();
    return (position - glm::clamp(position, travel.Min(), travel.Max())) * Vec2(horizontal, vertical);
}

}  // namespace pavolia
