/*
 * Fits the outermost canvases to their camera, then draws each canvas's tree from parent to child.
 * Fades and clips gather in a `CanvasContext` on the way down. A nested canvas keeps its own pose
 * and is passed over by the outer one's drawing, so its `Draw` first collects the context from the
 * objects above it. The functions at the end turn screen points into an object's space for hit
 * tests.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout.h"
#include "engine/graphics/display.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // The upper corner is kept from falling below the lower one, so rectangles that do not meet
    // give an empty one: 0 to 2 and 5 to 6 give 5 to 5.
    return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

void ApplyGroupsAndClips(const SceneObject& object, CanvasContext& context) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto group = component.As<CanvasGroup>()) {
            context.alpha *= Clamp01(group->alpha);
        } else if (component.As<RectClip>()) {
            const Rect bounds = BoundsOf(object.LocalRect(), object.WorldMatrix());
            context.clip = context.clip ? Intersection(*context.clip, bounds) : bounds;
        }
    }
}

// The context comes by value, so what one child's groups and clips add does not reach its
// siblings.
void DrawTree(const SceneObject& object, Batcher& batcher, CanvasContext context) {
    ApplyGroupsAndClips(object, context);
    // Alpha is only ever multiplied on the way down, so at 0 nothing below could show either.
    if (context.alpha == 0 || Display::IsLeftOut(object)) return;
    if (batcher.ShowsLayer(object.layer)) {
        for (const auto& component : object.Components()) {
            auto* drawable = component->IsRunning() ? dynamic_cast<CanvasDrawable*>(component.Get()) : nullptr;
            if (drawable) component->Run([&] { drawable->DrawOnCanvas(batcher, context); });
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive() && !child->GetComponent<Canvas>()) DrawTree(*child, batcher, context);
    }
}

}  // namespace

PAVOLIA_COMPONENT(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>().Field("worldCamera", &Canvas::worldCamera).Field("planeDistance", &Canvas::planeDistance);
}

Canvas::Canvas() {
    All().Add(this);
}

Roster<Canvas>& Canvas::All() {
    return Global<Roster<Canvas>>();
}

Ref<Canvas> Canvas::Of(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>();
}

void Canvas::LayOutAll() {
    // Canvases are fitted first, so that the controllers work with this frame's canvas size.
    All().ForEachRunning([](Canvas& canvas) { canvas.FitToCamera(); });
    Global<Roster<LayoutController>>().ForEachRunning(
        [](LayoutController& controller) { controller.Run([&] { controller.UpdateLayout(); }); });
}

float Canvas::ScaleFactor() {
    // Only the width counts. If the design were 1000 wide, a screen of 2000 by 1200 would give a
    // factor of 2 and a canvas of 1000 by 600.
    return Screen::Size().x / kDesignSize.x;
}

Ref<Camera> Canvas::ViewCamera() const {
    if (const auto outer = Outer()) return outer->ViewCamera();
    return worldCamera ? worldCamera : Camera::Main();
}

void Canvas::Draw(Batcher& batcher) {
    CanvasContext context;
    // The walk begins at the parent because `DrawTree` applies the canvas's own object. Applied
    // twice, an alpha of 0.5 would become 0.25.
    for (auto above = Object()->Parent(); above; above = above->Parent()) ApplyGroupsAndClips(*above, context);
    DrawTree(*Object(), batcher, context);
}

Rect Canvas::LocalBounds() const {
    return Object()->LocalRect();
}

void Canvas::OnLoaded() {
    // Now, so that what is anchored to the canvas is in place before any `OnCreate` looks at it.
    FitToCamera();
}

void Canvas::OnCreate() {
    FitToCamera();
}

Ref<Canvas> Canvas::Outer() const {
    const auto parent = Object()->Parent();
    return parent ? Of(*parent) : nullptr;
}

void Canvas::FitToCamera() {
    // A nested canvas keeps the pose that its parents give it.
    if (Outer()) return;
    SceneObject& object = *Object();
    const auto camera = ViewCamera();
    const Vec2 size = Screen::Size() / ScaleFactor();
    // The canvas is scaled to span the camera's view: 10 world units across 1000 canvas units give
    // 0.01.
    const Vec3 scale(camera ? camera->ViewSize().x / size.x : 1 / kPixelsPerUnit);
    const Vec3 position = camera ? camera->Object()->Position() + Vec3(0, 0, planeDistance) : object.Position();

    // Setting a pose marks the whole tree as moved, which a steady frame is spared.
    if (object.Size() == size && object.LocalScale() == scale && object.Position() == position) return;
    // With the pivot in the middle, the camera's position becomes the centre of the canvas.
    object.SetPivot(Vec2(0.5f));
    object.SetSize(size);
    object.SetLocalScale(scale);
    object.SetPosition(position);
}

Vec3 ScreenToWorldOn(const SceneObject& object, Vec2 screenPoint, const Camera& camera) {
    return {Vec2(camera.ScreenToWorld(screenPoint)), object.Position().z};
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint, const Camera& camera) {
    return object.ToLocal(camera.ScreenToWorld(screenPoint));
}

bool RectContains(const SceneObject& object, Vec2 screenPoint, const Camera& camera) {
    // An object scaled to nothing would map every point to its pivot.
    constexpr float kSmallestArea = 1e-12f;
    return std::abs(object.WorldMatrix().Determinant()) > kSmallestArea &&
           object.LocalRect().Contains(ScreenToLocal(object, screenPoint, camera));
}

}  // namespace pavolia
