/*
 * Each drag builds one layer per canvas, pairing the canvas with a temporary preview painter, and
 * feeds both the same points. The canvas loses its old paint under the brush while the preview
 * collects the new stroke; StampPreviews then copies the preview onto the canvas and destroys it.
 * AddLayer has to set up a canvas before CreateTempPainter copies its settings.
 */
#include "tools/paint/makeup_tool.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/type.h"
#include "tools/paint/painting_tool_parts.h"

namespace pavolia {
namespace {

/// The canvas is erased a little narrower than the stroke, so that no gap shows around it.
constexpr float kEraserFraction = 0.9f;
constexpr float kHardEdgeCutoff = 0.99f;
// Preview and canvas share sorting layer and order, so this offset is what puts the preview on
// top.
constexpr Vec3 kJustInFront{0, 0, -0.0001f};

}  // namespace

PAVOLIA_COMPONENT(MakeupTool);

void MakeupTool::Describe(Type<MakeupTool>& type) {
    type.Base<BaseTool>()
        .Field("penTex", &MakeupTool::penTex)
        .Field("penScale", &MakeupTool::penScale)
        .Field("painterCanvas", &MakeupTool::painterCanvas)
        .Field("sourceTex", &MakeupTool::sourceTex)
        .Field("sourceTexPath", &MakeupTool::sourceTexPath)
        .Field("painterCanvas2", &MakeupTool::painterCanvas2)
        .Field("sourceTex2", &MakeupTool::sourceTex2)
        .Field("sourceTexPath2", &MakeupTool::sourceTexPath2);
}

void MakeupTool::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolBegin(drag, event);
    currentTool = this;
    // A drag that was let go by code has not ended its stroke.
    StampPreviews();
    AddLayer(painterCanvas, PictureOrPreloaded(sourceTex, sourceTexPath));
    if (painterCanvas2) AddLayer(painterCanvas2, PictureOrPreloaded(sourceTex2, sourceTexPath2));
    CreateTempPainter();
    onToolStart.Raise();
}

void MakeupTool::AddLayer(Ref<RenderTexturePainter> canvas, Shared<Texture> picture) {
    // No layer is added, so this canvas is left alone for the whole drag.
    if (!picture) return LogError("{}: there is no make-up picture to paint with", Object()->Path());
    canvas->SetSourceTexture(std::move(picture));
    // Has to stand between the picture and the erase mode: a first Init may take the canvas size
    // from the picture, and in erase mode it could start the canvas filled with opaque colour
    // instead of clear.
    canvas->Init();
    canvas->penColor = kWhite;
    canvas->SetCanvasColor(kWhite);
    canvas->SetErase(true);
    if (penTex) canvas->penTex = penTex;
    canvas->brushScale = penScale * kEraserFraction;
    // After SetErase, which puts the cutoff back to 0.
    canvas->penMat()->SetFloat(RenderTexturePainter::Cutoff, kHardEdgeCutoff);
    layers_.push_back({canvas});
}

void MakeupTool::CreateTempPainter() {
    for (auto& [canvas, preview] : layers_) {
        const Ref<SceneObject> below = canvas->Object();
        const auto object = SceneObject::Create("temp paint canvas", below->Parent());
        object->layer = below->layer;
        object->SetLocalPosition(below->LocalPosition() + kJustInFront);
        object->SetLocalScale(below->LocalScale());
        object->SetLocalRotation(below->LocalRotation());

        preview = object->AddComponent<RenderTexturePainter>();
        preview->SetSortingLayerName(canvas->sortingLayerName());
        preview->SetSortingOrder(canvas->sortingOrder());
        // Otherwise Init could replace the size copied below with that of the picture.
        preview->useSourceTexSize = false;
        preview->SetCanvasWidth(canvas->canvasWidth());
        preview->SetCanvasHeight(canvas->canvasHeight());
        preview->paintShader = canvas->paintShader;
        preview->scribbleShader = canvas->scribbleShader;
        preview->SetMaskTexture(canvas->maskTexture());
        preview->SetSourceTexture(canvas->sourceTexture());
        preview->penTex = canvas->penTex;
        preview->brushScale = penScale;
        preview->Init();
        preview->penMat()->SetFloat(RenderTexturePainter::Cutoff, kHardEdgeCutoff);
        // Replaces the mesh that Init has just built, so that the preview covers the same shape as
        // the canvas.
        preview->GetComponent<MeshRenderer>()->mesh = canvas->GetComponent<MeshRenderer>()->mesh;
    }
}

void MakeupTool::OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragTool(drag, event);
    const Vec2 point = TriggerOnScreen(*drag);
    for (const auto& [canvas, preview] : layers_) {
        canvas->Drawing(point);
        preview->Drawing(point);
    }
}

void MakeupTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
    BaseTool::OnDragToolEnd(drag, event);
    StampPreviews();
    onToolEnd.Raise();
}

void MakeupTool::StampPreviews() {
    // The list is emptied first, so a second call finds nothing to stamp.
    for (const auto& [canvas, preview] : std::exchange(layers_, {})) {
        canvas->SetErase(false);
        // One and Zero let each pixel the shader writes replace what the canvas held, instead of
        // blending with it.
        preview->canvasMat()->SetBlend(BlendFactor::One, BlendFactor::Zero);
        const Vec2 centre = Camera::Main()->WorldToScreen(preview->Object()->Position());
        // The preview's texture serves as a pen at scale 1, which covers the canvas exactly when
        // centred on it: at 512 by 256 pixels the centre is (256, 128) and the stamp runs from (0,
        // 0) to (512, 256).
        canvas->ClickDraw(centre, nullptr, preview->renderTexture(), 1, preview->canvasMat());
        canvas->EndDraw();
        preview->Object()->DestroyNow();
    }
}

}  // namespace pavolia
