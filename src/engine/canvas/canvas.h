// The root of a tree of UI elements, which it draws in the order of the hierarchy as one renderer among the sprites.
#pragma once

#include "engine/canvas/canvas_drawable.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/roster.h"

namespace pavolia {

/// A canvas places its own object: in front of the camera, filling the view, the design width across. A canvas inside
/// another is left where it is, and only gives its part of the tree a sorting layer and order of its own.
class Canvas : public Renderer {
public:
    static void Describe(Type<Canvas>& type);
    Canvas();

    static Roster<Canvas>& All();
    /// The nearest canvas on `object` or above it; null if there is none.
    static Ref<Canvas> Of(const SceneObject& object);
    /// The layout step of a frame.
    static void LayOutAll();

    /// Screen pixels to one unit of a canvas.
    static float ScaleFactor();
    /// The outermost canvas's `worldCamera`, or else the main camera.
    Ref<Camera> ViewCamera() const;

    void Draw(Batcher& batcher) override;
    Rect LocalBounds() const override;

    Ref<Camera> worldCamera;
    /// Beyond the camera's far plane the canvas is not drawn.
    float planeDistance = 10;

protected:
    void OnLoaded() override;
    void OnCreate() override;
    bool DrawsOtherObjects() const override { return true; }

private:
    Ref<Canvas> Outer() const;
    void FitToCamera();
};

/// Where a screen point falls on the plane of `object`, in the world and in the object's own space.
Vec3 ScreenToWorldOn(const SceneObject& object, Vec2 screenPoint, const Camera& camera);
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint, const Camera& camera);
bool RectContains(const SceneObject& object, Vec2 screenPoint, const Camera& camera);

}  // namespace pavolia
