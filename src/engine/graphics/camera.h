// An orthographic view of the world along +z, centred on its object.
#pragma once

#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"

namespace pavolia {

/// Every enabled camera draws the screen, from low `depth` to high. One that only takes pictures is left disabled.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    void OnCreate() override;

    /// The enabled camera tagged "MainCamera", or else the first enabled one; null if there is none.
    static Ref<Camera> Main();

    /// Half the height in view, in world units. Until it is set, it is whatever shows the design width.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { fixedSize_ = size; }
    /// The width and height in view, in world units.
    Vec2 ViewSize() const;

    /// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }
    Vec3 WorldToScreen(Vec3 point) const;

    /// Draws what it sees now into the whole of `target`, enabled or not.
    void Render(RenderTexture& target);
    /// For `Display`: draws into `viewport` of the bound target, adds the renderers in view to `seen`, and tells how
    /// many draw calls it took. Only `part` of the view, which spans -1 to 1 each way, fills the viewport.
    int Draw(Rect viewport, std::vector<Ref<Renderer>>& seen, Rect part = kWholeView);

    static constexpr Rect kWholeView{-1, -1, 2, 2};

    LayerMask cullingMask = LayerMask::All();
    float nearPlane = 0;
    float farPlane = 1000;
    int depth = 0;
    bool clears = true;  ///< Whether it starts by filling the view with `backgroundColor`.
    Color backgroundColor = kBlack;

private:
    /// Maps -1..1 across the view to the world.
    Affine ViewToWorld() const;

    std::optional<float> fixedSize_;
};

}  // namespace pavolia
