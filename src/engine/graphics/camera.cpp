/*
 * Turns the world into draw calls through a camera's view, and converts points between screen and
 * world. `ViewToWorld` is the base of it all: its inverse places what is drawn, and both point
 * conversions go through it. `Draw` gathers the running renderers from their roster, drops those
 * out of depth range or masked off, ranks the rest and hands them in order to the shared batcher.
 * The queue is global and refilled by each call.
 */
#include "engine/graphics/camera.h"

#include <tuple>

#include "engine/graphics/display.h"
#include "engine/scene/roster.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

struct QueuedRenderer {
    /// Sorting layer, order, nearness, age.
    std::tuple<int, int, float, std::size_t> rank;
    Renderer* renderer;
};

/// Kept from frame to frame for its memory.
struct DrawQueue {
    std::vector<QueuedRenderer> entries;
};

}  // namespace

PAVOLIA_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographicSize", &Camera::fixedSize_)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("depth", &Camera::depth)
        .Field("clears", &Camera::clears)
        .Field("backgroundColor", &Camera::backgroundColor);
}

// Joining the roster is what lets `Main` and the display find this camera.
void Camera::OnCreate() {
    Global<Roster<Camera>>().Add(this);
}

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    Global<Roster<Camera>>().ForEachRunning([&](Camera& camera) {
        if (!first) first = &camera;
        if (!tagged && camera.Object()->tag == "MainCamera") tagged = &camera;
    });
    return tagged ? tagged : first;
}

float Camera::OrthographicSize() const {
    const Vec2 screen = Screen::Size();
    // The screen's proportions cancel out in `ViewSize`, so the width in view stays at the design
    // width, and only the height follows the screen.
    return fixedSize_.value_or(kDesignSize.x / kPixelsPerUnit * screen.y / screen.x / 2);
}

Vec2 Camera::ViewSize() const {
    const Vec2 screen = Screen::Size();
    return Vec2(screen.x / screen.y, 1) * (2 * OrthographicSize());
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // Pixels become -1 to 1 first: on a screen 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5.
    return ViewToWorld().Point(Vec3(Vec2(point) / Screen::Size() * 2.0f - 1.0f, point.z));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 view = ViewToWorld().Inverse().Point(point);
    return {(Vec2(view) + 1.0f) * 0.5f * Screen::Size(), view.z};
}

void Camera::Render(RenderTexture& target) {
    target.BindAsTarget();
    std::vector<Ref<Renderer>> seen;
    Draw(Rect::Between(Vec2(0), target.Size()), seen);
}

int Camera::Draw(Rect viewport, std::vector<Ref<Renderer>>& seen, Rect part) {
    const Affine worldToView = ViewToWorld().Inverse();
    // Its inverse stretches `part` over the whole viewport: for a part from 0 to 1, a view x of
    // 0.5 lands on 0.
    const Affine partToView = Affine::From(Vec3(part.Center(), 0), 0, Vec3(part.Size() * 0.5f, 1));
    auto& queue = Global<DrawQueue>().entries;
    queue.clear();
    Global<Roster<Renderer>>().ForEachRunning([&](Renderer& renderer) {
        const SceneObject& object = *renderer.Object();
        const float distance = object.Position().z + worldToView.origin.z;
        if (renderer.drawnByOther || distance < nearPlane || distance > farPlane || Display::IsLeftOut(object)) return;
        if (!renderer.DrawsOtherObjects() && !cullingMask.Has(object.layer)) return;
        // The queue's length so far ends the rank, so renderers that tie on all else stay in
        // roster order though the sort is not stable.
        queue.push_back({std::tuple_cat(renderer.DrawRank(), std::tuple(queue.size())), &renderer});
    });
    if (!std::ranges::is_sorted(queue, {}, &QueuedRenderer::rank)) std::ranges::sort(queue, {}, &QueuedRenderer::rank);

    Batcher& batcher = Global<Batcher>();
    batcher.Begin(viewport, partToView.Inverse() * worldToView, cullingMask);
    if (clears) batcher.Fill(backgroundColor);
    for (const QueuedRenderer& entry : queue) {
        // A renderer counts as seen only if its drawing raised the number of shapes in view.
        const int shapesBefore = batcher.ShapesInView();
        entry.renderer->Run([&] { entry.renderer->Draw(batcher); });
        if (batcher.ShapesInView() != shapesBefore) seen.emplace_back(entry.renderer);
    }
    return batcher.End();
}

Affine Camera::ViewToWorld() const {
    return Affine::From(Object()->Position(), Object()->Rotation(), {ViewSize() * 0.5f, 1});
}

}  // namespace pavolia
