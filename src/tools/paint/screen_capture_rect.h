// Photographs chosen objects in a rectangle of the screen, and hands the picture to sprites and painters.
#pragma once

#include <map>

#include "engine/graphics/sprite_renderer.h"
#include "tools/paint/render_texture_painter.h"

namespace pavolia {

/// For the moment of the shot the targets are on the layer "ScreenShot", which `renderCamera` should show. Rectangles
/// are screen pixels from the bottom left and are cut to the screen; one that misses it is logged and gives null.
class ScreenCaptureRect : public Component {
public:
    static void Describe(Type<ScreenCaptureRect>& type);
    static Shared<Texture> CaptureCamera(Ref<Camera> camera, Rect rect);
    static void setLayer(Ref<SceneObject> parent, int layer) { parent->SetLayerWithChildren(layer); }

    void AddCaptureTarget(Ref<SceneObject> target) { _captureList.push_back(target); }
    void ClearAllCaptureTarget();

    /// Null without targets.
    Shared<Texture> Capture();
    /// A part of the screen as the player sees it.
    static Shared<Texture> Capture(Rect rect);
    /// The shot alone, with every object on the layer it has.
    Shared<Texture> Test();

    /// How many pixels of a new capture are not clear, compared with the first one under `key` that had any.
    float CaculateTransparentPercent(const std::string& key);
    void ClearTransparentPercent(const std::string& key) { _alphaDic.erase(key); }
    void ClearAllTransparentPercent() { _alphaDic.clear(); }

    void OnFirstFrame() override;

    Ref<Camera> renderCamera;
    /// The rectangle around this object: its shift in screen pixels, and its size in hundreds of them.
    Vec2 captureOffset{0};
    Vec2 captureSize{0.5f};
    /// While active, its first two children mark the top left and the bottom right corner instead.
    Ref<SceneObject> m_camereZone;
    std::vector<Ref<SceneObject>> captureList;

    /// These get every capture.
    Ref<RenderTexturePainter> outPutPainter;
    Ref<SpriteRenderer> outPutSprite;
    /// These get the first one after a reset.
    std::vector<Ref<RenderTexturePainter>> outPutPainters;
    std::vector<Ref<SpriteRenderer>> outPutSprites;
    /// The outputs have been scaled to show the picture at the size it had on the screen.
    bool scaleOnce = false;

private:
    Rect CaptureArea() const;
    void HandOut(const Shared<Texture>& picture);

    std::vector<Ref<SceneObject>> _captureList;
    std::map<std::string, int> _alphaDic;
};

}  // namespace pavolia
