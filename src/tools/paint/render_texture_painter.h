// A canvas that strokes are painted into, shown on a quad centred on its object at 100 pixels to the unit.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"

namespace pavolia {

/// It never decides when to draw: call `Drawing` for each move of a stroke and `EndDraw` at its end. A null camera is
/// the main one. A stroke that lacks something it needs is a logged error and draws nothing.
class RenderTexturePainter : public Component {
public:
    enum class PaintType {
        Scribble = 0,  ///< The source picture shows where the canvas is covered.
        DrawLine = 1,
        DrawColorfulLine = 2,
        None = 100,  ///< A plain canvas, tinted by the canvas colour.
    };
    friend EnumNames<PaintType> NamesOf(PaintType);

    /// What a line pen goes back to when the erase switch is turned off.
    struct PenMatProperty {
        BlendFactor blendMode = BlendFactor::OneMinusSrcAlpha;
        float cutoff = 1;
    };

    static constexpr std::string_view Cutoff = "_Cutoff";
    static constexpr std::string_view BlendSrc = Material::kBlendSource;
    static constexpr std::string_view BlendDst = Material::kBlendDestination;

    static void Describe(Type<RenderTexturePainter>& type);
    static Shared<Material> CreateMat(Shared<Shader> shader, Color color, BlendFactor src, BlendFactor dst, float alpha,
                                      float cutoff);
    static bool Intersect(Rect a, Rect b) { return a.Overlaps(b); }

    /// Builds the canvas, the materials and the quad; does nothing the second time.
    void Init();
    /// Lets go of them. A material that was handed the canvas keeps the painting.
    void Dispose();
    bool isInited() const { return m_rt != nullptr; }

    /// The first call of a stroke only marks where it starts.
    void Drawing(Vec2 screenPos, Ref<Camera> camera = nullptr, bool drawOutside = false);
    void EndDraw() { m_isDrawing = false; }
    /// One stamp. What is left null is the painter's own: `penTex`, the pen material, the canvas.
    void ClickDraw(Vec2 screenPos, Ref<Camera> camera = nullptr, Shared<Texture> pen = nullptr, float penScale = 1,
                   Shared<Material> drawMat = nullptr, Shared<RenderTexture> rt = nullptr);

    void ClearCanvas();
    /// Back to how it started: covered for an eraser, or else clear.
    void ResetCanvas();
    /// Copies the source picture into the canvas.
    void FillCanvas();
    void ShowScribbleComplete();
    Vec2 SpriteHitPoint2UV(Vec3 worldPoint) const;

    /// All three are null until `Init`.
    Shared<RenderTexture> renderTexture() const { return m_rt; }
    Shared<Material> penMat() const { return m_penMat; }
    Shared<Material> canvasMat() const { return m_canvasMat; }

    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(const std::string& layerName);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    bool isErase() const { return m_isEraser; }
    void SetErase(bool erase);
    Color canvasColor() const { return m_canvasColor; }
    void SetCanvasColor(Color color);
    float canvasAlpha() const { return m_canvasColor.a; }
    void SetCanvasAlpha(float alpha);
    Shared<Texture> sourceTexture() const { return m_sourceTex; }
    void SetSourceTexture(Shared<Texture> texture);
    Shared<Texture> maskTexture() const { return m_maskTex; }
    void SetMaskTexture(Shared<Texture> texture);
    /// Sizes below 2 are ignored; a new size empties the canvas.
    int canvasWidth() const { return m_canvasWidth; }
    void SetCanvasWidth(int width) { Resize(width, m_canvasHeight); }
    int canvasHeight() const { return m_canvasHeight; }
    void SetCanvasHeight(int height) { Resize(m_canvasWidth, height); }

    void OnFirstFrame() override;
    void OnTeardown() override;

    PaintType paintType = PaintType::Scribble;
    bool useSourceTexSize = true;
    /// Strokes are solid lines with round ends; off, `penTex` is stamped along them.
    bool useVectorGraphic = true;
    Shared<Texture> penTex;
    Color penColor{1, 0, 0, 1};
    /// Times the size of `penTex`; without one, half the width of the line in pixels.
    float brushScale = 1;
    /// The distance between stamps, as a fraction of the stamp.
    float drawLerpDamp = 0.02f;

    std::vector<Color> paintColorful;
    /// Colours of `paintColorful` a second.
    float colorChangeRate = 1;
    /// The colour that the pen drifts towards.
    int ColorfulIndex = 1;

    /// Left null, "Paint" and "Scribble".
    Shared<Shader> paintShader, scribbleShader;
    bool isAutoInit = false;
    bool isAutoDestroy = true;
    /// The canvas starts as a copy of the source picture.
    bool isShowSource = false;

private:
    bool DrawsLines() const { return paintType == PaintType::DrawLine || paintType == PaintType::DrawColorfulLine; }
    Vec2 CanvasSize() const { return {m_canvasWidth, m_canvasHeight}; }
    Rect CanvasRect() const { return Rect::Between(Vec2(0), CanvasSize()); }
    Vec2 ScreenToUv(Vec2 screenPos, Ref<Camera> camera) const;
    Vec2 UvToPixel(Vec2 uv) const { return Vec2(uv.x, 1 - uv.y) * CanvasSize(); }

    void CreateCanvasMat();
    void CreatePenMat();
    void CreateQuad(Shared<Material> material);
    void ApplySorting();
    void Resize(int width, int height);

    /// Why no stroke can be drawn; null if one can.
    const char* StrokeObstacle() const;
    void DriftPenColor();
    void VectorGraphicDraw(Vec2 from, Vec2 to, bool drawOutside);
    bool HasSmoothPen() const;
    /// Antialiases a segment. The pen itself cannot: its cutoff drops whatever is not opaque.
    void DrawRim(Vec2 from, Vec2 to, float radius);
    void LerpDraw(Vec2 from, Vec2 to, bool drawOutside);

    SortingLayerName m_SortingLayerName{"Default"};
    int m_SortingOrder = 0;
    int m_canvasWidth = 512;
    int m_canvasHeight = 512;
    Color m_canvasColor{1, 1, 1, 0};
    Shared<Texture> m_sourceTex, m_maskTex;
    bool m_isEraser = false;
    PenMatProperty drawLinePenMatProperty, drawColorfulLinePenMatProperty;

    Shared<RenderTexture> m_rt;
    Shared<Material> m_penMat, rimMat_, m_canvasMat;
    bool m_isDrawing = false;
    /// The stroke so far ends in a rim.
    bool hasRim_ = false;
    /// In canvas pixels, from the top left.
    Vec2 m_prevMousePosition{0};
    float m_colorfulTime = 0;
};

using PaintType = RenderTexturePainter::PaintType;

}  // namespace pavolia
