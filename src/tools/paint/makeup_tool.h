// A make-up brush, whose strokes replace whatever make-up was there before.
#pragma once

#include "tools/drag/base_tool.h"
#include "tools/paint/render_texture_painter.h"

namespace pavolia {

/// During a drag the canvas is erased under the brush while a preview above it shows the stroke; on release the preview
/// is stamped onto the canvas. `onToolStart` and `onToolEnd` are each raised twice.
class MakeupTool : public BaseTool {
public:
    static void Describe(Type<MakeupTool>& type);

    Shared<Texture> penTex;
    float penScale = 1;
    /// The second canvas is optional, and painted in step with the first.
    Ref<RenderTexturePainter> painterCanvas, painterCanvas2;
    /// The make-up pictures, or their paths among the page's preloaded textures.
    Shared<Texture> sourceTex, sourceTex2;
    std::string sourceTexPath, sourceTexPath2;

protected:
    void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;
    virtual void CreateTempPainter();

private:
    struct Layer {
        Ref<RenderTexturePainter> canvas;
        Ref<RenderTexturePainter> preview = nullptr;
    };

    void AddLayer(Ref<RenderTexturePainter> canvas, Shared<Texture> picture);
    void StampPreviews();

    /// Empty between drags.
    std::vector<Layer> layers_;
};

}  // namespace pavolia
