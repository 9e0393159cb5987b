/*
 * Strokes are drawn into a render texture, which a quad on the same object shows through the
 * canvas material. Init builds the texture, the materials and the quad, and strokes are refused
 * until it has run. Drawing turns a screen position into canvas pixels, joins it to the previous
 * one and passes the segment to LerpDraw, which sets down pen stamps, or to VectorGraphicDraw,
 * which builds the line from shapes. Paint type and erase flag decide how the pen blends. The
 * setters store a value and also update a material that already exists, so they work before and
 * after Init.
 */
#include "tools/paint/render_texture_painter.h"

#include <numbers>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {
namespace {

constexpr std::string_view kAlpha = "_Alpha";
constexpr std::string_view kSourceTexture = "_SourceTex";
constexpr std::string_view kCoverageTexture = "_RenderTex";
constexpr std::string_view kMaskTexture = "_MaskTex";

constexpr float kCanvasCutoff = 0.02f;
constexpr float kPenCutoff = 0.01f;
constexpr int kSmallestCanvas = 2;
constexpr float kCapStepRadians = 0.2f;
/// Bounds the work for one move, however fine the step or however far the finger is from the canvas.
constexpr float kMostStamps = 4096;

/// The canvas colour only tints; its alpha reaches the shader as "_Alpha".
Color Tint(Color canvasColor) {
    return canvasColor.WithAlpha(1);
}

Vertex PenVertex(Vec2 position) {
    // Each vertex has the same texture coordinate, so a shape made of them is flat and takes its
    // colour from the material.
    return {position, Vec2(0.5f), kWhite};
}

Rect Around(Vec2 centre, Vec2 size) {
    return Rect::Between(centre - size / 2.0f, centre + size / 2.0f);
}

}  // namespace

PAVOLIA_COMPONENT(RenderTexturePainter);

EnumNames<PaintType> NamesOf(PaintType) {
    using enum PaintType;
    return {{"Scribble", Scribble}, {"DrawLine", DrawLine}, {"DrawColorfulLine", DrawColorfulLine}, {"None", None}};
}

void RenderTexturePainter::Describe(Type<RenderTexturePainter>& type) {
    using Painter = RenderTexturePainter;
    // Scene values go straight into the members, past the setters; Init reads them when it builds
    // the materials.
    type.Field("sortingLayerName", &Painter::m_SortingLayerName)
        .Field("sortingOrder", &Painter::m_SortingOrder)
        .Field("paintType", &Painter::paintType)
        .Field("useSourceTexSize", &Painter::useSourceTexSize)
        .Field("canvasWidth", &Painter::m_canvasWidth)
        .Field("canvasHeight", &Painter::m_canvasHeight)
        .Field("canvasColor", &Painter::m_canvasColor)
        .Field("sourceTexture", &Painter::m_sourceTex)
        .Field("maskTexture", &Painter::m_maskTex)
        .Field("paintShader", &Painter::paintShader)
        .Field("scribbleShader", &Painter::scribbleShader)
        .Field("useVectorGraphic", &Painter::useVectorGraphic)
        .Field("penTex", &Painter::penTex)
        .Field("penColor", &Painter::penColor)
        .Field("brushScale", &Painter::brushScale)
        .Field("drawLerpDamp", &Painter::drawLerpDamp)
        .Field("isErase", &Painter::m_isEraser)
        .Field("paintColorful", &Painter::paintColorful)
        .Field("colorChangeRate", &Painter::colorChangeRate)
        .Field("isAutoInit", &Painter::isAutoInit)
        .Field("isAutoDestroy", &Painter::isAutoDestroy)
        .Field("isShowSource", &Painter::isShowSource)
        .Method("Init", &Painter::Init)
        .Method("Dispose", &Painter::Dispose)
        .Method("EndDraw", &Painter::EndDraw)
        .Method("SetErase", &Painter::SetErase)
        .Method("ClearCanvas", &Painter::ClearCanvas)
        .Method("ResetCanvas", &Painter::ResetCanvas)
        .Method("FillCanvas", &Painter::FillCanvas)
        .Method("ShowScribbleComplete", &Painter::ShowScribbleComplete);
}

void RenderTexturePainter::OnFirstFrame() {
    if (isAutoInit) Init();
}

void RenderTexturePainter::OnTeardown() {
    if (isAutoDestroy) Dispose();
}

Shared<Material> RenderTexturePainter::CreateMat(Shared<Shader> shader, Color color, BlendFactor src, BlendFactor dst,
                                                 float alpha, float cutoff) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetBlend(src, dst);
    material->SetColor(color);
    material->SetFloat(kAlpha, alpha);
    material->SetFloat(Cutoff, cutoff);
    return material;
}

void RenderTexturePainter::Init() {
    // A tool may have called this before the first frame does; the second call must not throw away
    // what is painted.
    if (isInited()) return;
    if (!paintShader) paintShader = Resources::Load<Shader>("Paint");
    if (!scribbleShader) scribbleShader = Resources::Load<Shader>("Scribble");
    // The picture's size is looked at only here, so a picture set later does not change the
    // canvas.
    if (useSourceTexSize && m_sourceTex) {
        m_canvasWidth = m_sourceTex->Width();
        m_canvasHeight = m_sourceTex->Height();
    }
    m_rt = std::make_shared<RenderTexture>(m_canvasWidth, m_canvasHeight);
    // Needs the render texture, which it binds, and has to precede the quad, which shows this
    // material.
    CreateCanvasMat();
    CreateQuad(m_canvasMat);
    CreatePenMat();
    rimMat_ = std::make_shared<Material>(Resources::Load<Shader>("PaintRim"));
    // Comes last, since ResetCanvas reads the canvas colour, which CreateCanvasMat turns white for
    // the line types.
    isShowSource ? FillCanvas() : ResetCanvas();
}

void RenderTexturePainter::CreateCanvasMat() {
    using enum BlendFactor;
    const bool scribbles = paintType == PaintType::Scribble;
    if (DrawsLines()) {
        m_canvasColor = kWhite;
        // One adds the texture's colour as it is, where the other types weight it by its alpha.
        m_canvasMat = CreateMat(paintShader, kWhite, One, OneMinusSrcAlpha, 1, 0);
    } else {
        m_canvasMat = CreateMat(scribbles ? scribbleShader : paintShader, Tint(m_canvasColor), SrcAlpha,
                                OneMinusSrcAlpha, 1, kCanvasCutoff);
    }
    // For Scribble the render texture is only the coverage, and the colours come from the source
    // picture; for the other types it is the picture itself.
    m_canvasMat->SetTexture(scribbles ? kCoverageTexture : Material::kMainTexture, m_rt);
    if (scribbles) m_canvasMat->SetTexture(kSourceTexture, m_sourceTex);
    m_canvasMat->SetTexture(kMaskTexture, m_maskTex);
}

void RenderTexturePainter::CreatePenMat() {
    using enum BlendFactor;
    if (m_isEraser) {
        // Adds nothing and scales what is there by one minus the pen's alpha: 0.25 takes 0.8 down
        // to 0.6. The eraser is tested first, so it is the same for each paint type.
        m_penMat = CreateMat(paintShader, penColor, Zero, OneMinusSrcAlpha, 1, kPenCutoff);
        m_canvasColor.a = 1;
    } else if (DrawsLines()) {
        m_penMat = CreateMat(paintShader, penColor, One, OneMinusSrcAlpha, penColor.a, 1);
    } else if (paintType == PaintType::None) {
        m_penMat = CreateMat(paintShader, penColor, SrcAlpha, OneMinusSrcAlpha, 1, kPenCutoff);
    } else {
        // One keeps what is there in full, so stamps that overlap build up the coverage.
        m_penMat = CreateMat(paintShader, penColor, SrcAlpha, One, 1, kPenCutoff);
        m_canvasColor.a = 0;
    }
}

void RenderTexturePainter::CreateQuad(Shared<Material> material) {
    const auto quad = Object()->GetOrAddComponent<MeshRenderer>();
    // A new mesh instead of a change to the old one, which another renderer may share, as the
    // preview of MakeupTool does. Its size in units is what SpriteHitPoint2UV counts on.
    quad->mesh = std::make_shared<Mesh>();
    quad->mesh->AddQuad(Around(Vec2(0), CanvasSize() / kPixelsPerUnit));
    quad->material = std::move(material);
    ApplySorting();
}

void RenderTexturePainter::Dispose() {
    m_rt = nullptr;
    m_canvasMat = m_penMat = rimMat_ = nullptr;
    EndDraw();
    // At once, so that an `Init` in the same frame does not adopt a renderer that is about to go.
    if (const auto quad = GetComponent<MeshRenderer>()) quad->DestroyNow();
}

// Settings

void RenderTexturePainter::SetSortingLayerName(const std::string& layerName) {
    m_SortingLayerName = layerName;
    ApplySorting();
}

void RenderTexturePainter::SetSortingOrder(int order) {
    m_SortingOrder = order;
    ApplySorting();
}

void RenderTexturePainter::ApplySorting() {
    // Before Init there may be no renderer yet; CreateQuad calls this again once there is one.
    if (const auto quad = GetComponent<MeshRenderer>()) {
        quad->sortingLayer = m_SortingLayerName;
        quad->sortingOrder = m_SortingOrder;
    }
}

void RenderTexturePainter::SetErase(bool erase) {
    using enum BlendFactor;
    m_isEraser = erase;
    // Before Init the flag is enough, as CreatePenMat reads it.
    if (!isInited()) return;
    // These are the eraser's values; the switch replaces them for a painting pen.
    PenMatProperty pen{OneMinusSrcAlpha, 0};
    if (!erase) {
        switch (paintType) {
            case PaintType::DrawLine:
                pen = drawLinePenMatProperty;
                break;
            case PaintType::DrawColorfulLine:
                pen = drawColorfulLinePenMatProperty;
                break;
            case PaintType::None:
                pen.blendMode = SrcAlpha;
                break;
            case PaintType::Scribble:
                pen.blendMode = One;
                break;
        }
    }
    // Blend and cutoff are both overwritten, so a caller that wants a cutoff of its own has to set
    // it after this call.
    m_penMat->SetBlend(erase ? Zero : SrcAlpha, pen.blendMode);
    m_penMat->SetFloat(Cutoff, pen.cutoff);
}

void RenderTexturePainter::SetCanvasColor(Color color) {
    m_canvasColor = color;
    // Only the tint goes to the material here; SetCanvasAlpha is what sends the alpha.
    if (m_canvasMat) m_canvasMat->SetColor(Tint(color));
}

void RenderTexturePainter::SetCanvasAlpha(float alpha) {
    m_canvasColor.a = alpha;
    if (m_canvasMat) m_canvasMat->SetFloat(kAlpha, alpha);
}

void RenderTexturePainter::SetSourceTexture(Shared<Texture> texture) {
    m_sourceTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture(kSourceTexture, m_sourceTex);
}

void RenderTexturePainter::SetMaskTexture(Shared<Texture> texture) {
    m_maskTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture(kMaskTexture, m_maskTex);
}

void RenderTexturePainter::Resize(int width, int height) {
    // A size below the smallest, or the one it has already, changes nothing.
    if (width < kSmallestCanvas || height < kSmallestCanvas || Vec2(width, height) == CanvasSize()) return;
    m_canvasWidth = width;
    m_canvasHeight = height;
    // Before Init only the numbers are kept, and Init creates the texture from them.
    if (!isInited()) return;
    m_rt->Resize(width, height);
    CreateQuad(m_canvasMat);
}

// The whole canvas

void RenderTexturePainter::ClearCanvas() {
    if (m_rt) m_rt->Clear(kClear);
}

void RenderTexturePainter::ResetCanvas() {
    // An eraser needs something to rub away, so its canvas starts as opaque colour; a pen starts
    // on an empty one.
    if (m_rt) m_rt->Clear(m_isEraser ? m_canvasColor.WithAlpha(1) : kClear);
}

void RenderTexturePainter::FillCanvas() {
    if (m_rt && m_sourceTex) m_rt->Blit(*m_sourceTex);
}

void RenderTexturePainter::ShowScribbleComplete() {
    // Jumps to the end of the work: an eraser has removed everything, a pen has uncovered the
    // whole picture. Line types have no such end and are left as they are.
    if (!DrawsLines()) m_isEraser ? ClearCanvas() : FillCanvas();
}

// Strokes

Vec2 RenderTexturePainter::SpriteHitPoint2UV(Vec3 worldPoint) const {
    // The inverse of the quad's layout, with the object's origin in the middle. At 100 pixels to
    // the unit and a canvas 200 wide, a local x of 0.5 is 50 / 200 + 0.5 = 0.75. Points off the
    // canvas fall outside 0 to 1.
    return Vec2(Object()->ToLocal(worldPoint)) * kPixelsPerUnit / CanvasSize() + 0.5f;
}

Vec2 RenderTexturePainter::ScreenToUv(Vec2 screenPos, Ref<Camera> camera) const {
    return SpriteHitPoint2UV((camera ? camera : Camera::Main())->ScreenToWorld(screenPos));
}

const char* RenderTexturePainter::StrokeObstacle() const {
    if (!isInited()) return "before Init";
    // Also catches an empty list, where index 0 is already too high; DriftPenColor relies on this
    // for its lookup and its modulo.
    if (paintType == PaintType::DrawColorfulLine && (ColorfulIndex < 0 || ColorfulIndex >= std::ssize(paintColorful))) {
        return "with too few colours in paintColorful";
    }
    // A vector line works without a pen texture, so the demands below are for stamps only.
    if (useVectorGraphic) return nullptr;
    if (!penTex) return "without a pen";
    return brushScale > 0 && drawLerpDamp > 0 ? nullptr : "with a step that is not positive";
}

void RenderTexturePainter::Drawing(Vec2 screenPos, Ref<Camera> camera, bool drawOutside) {
    if (const char* obstacle = StrokeObstacle()) return LogError("{}: cannot draw {}", Object()->Path(), obstacle);
    const Vec2 current = UvToPixel(ScreenToUv(screenPos, camera));
    // A new stroke starts at its own first point, not where the last one ended, and its first rim
    // has nothing to join.
    if (!std::exchange(m_isDrawing, true)) {
        m_prevMousePosition = current;
        hasRim_ = false;
    }
    const Vec2 previous = std::exchange(m_prevMousePosition, current);

    // Runs before the test for movement, so the colour also drifts on calls where the finger
    // rests.
    if (paintType == PaintType::DrawColorfulLine) DriftPenColor();
    if (DrawsLines() || useVectorGraphic) m_penMat->SetColor(penColor);
    // The first point of a stroke ends here too, so a tap leaves no mark. The drawing below
    // divides by the length of the segment and needs it above zero.
    if (previous == current) return;
    m_penMat->SetMainTexture(useVectorGraphic ? nullptr : penTex);
    useVectorGraphic ? VectorGraphicDraw(previous, current, drawOutside) : LerpDraw(previous, current, drawOutside);
}

void RenderTexturePainter::DriftPenColor() {
    const float step = Time::Delta() * colorChangeRate;
    // Moves by a share of what is left, so the colour eases in: a step of 0.1 covers a tenth of
    // the remaining way.
    penColor = Lerp(penColor, paintColorful[ColorfulIndex], Clamp01(step));
    m_colorfulTime += step;
    // Steps are summed until they pass 1, so at a rate of 2 each colour is the goal for about half
    // a second of drawing. After the last colour the first follows.
    if (m_colorfulTime <= 1) return;
    m_colorfulTime = 0;
    ColorfulIndex = (ColorfulIndex + 1) % static_cast<int>(paintColorful.size());
}

void RenderTexturePainter::VectorGraphicDraw(Vec2 from, Vec2 to, bool drawOutside) {
    // A pen 64 pixels wide at scale 0.5 gives a radius of 16; without a pen the scale itself is
    // the radius in pixels.
    const float radius = penTex ? brushScale * penTex->Size().x / 2 : brushScale;
    // Only the upper left quarter of the pen is tested, so a line stops short at the top and the left edge.
    if (!drawOutside && !Intersect(Rect::Between(to - radius, to), CanvasRect())) return;

    const auto rim = [&](float angle) { return radius * Vec2(std::sin(angle), std::cos(angle)); };
    std::vector<Vertex> caps;
    // The step does not divide a full turn, so the last wedge runs past it, from about 6.2 to 6.4,
    // and closes the circle. However the strip joins these points, they lie in one convex capsule,
    // so nothing is painted outside the line.
    for (float angle = -kCapStepRadians; angle < 2 * std::numbers::pi_v<float>; angle += kCapStepRadians) {
        for (const Vec2 centre : {from, to}) {
            caps.insert(caps.end(), {PenVertex(centre), PenVertex(centre + rim(angle)),
                                     PenVertex(centre + rim(angle + kCapStepRadians))});
        }
    }
    m_rt->DrawStrip(caps, m_penMat.get());

    const Vec2 along = glm::normalize(to - from);
    // Perpendicular to the line and one radius long, so the body is as wide as the caps.
    const Vec2 across = Vec2(-along.y, along.x) * radius;
    const std::array body{PenVertex(from + across), PenVertex(from - across), PenVertex(to - across),
                          PenVertex(to + across)};
    m_rt->DrawQuads(body, m_penMat.get());
    if (HasSmoothPen()) DrawRim(from, to, radius);
}

bool RenderTexturePainter::HasSmoothPen() const {
    // A raised cutoff is how a tool asks an eraser for a hard edge.
    return penColor.a >= 1 && (m_isEraser ? m_penMat->GetFloat(Cutoff) <= kPenCutoff : DrawsLines());
}

void RenderTexturePainter::DrawRim(Vec2 from, Vec2 to, float radius) {
    const float length = glm::distance(from, to);
    rimMat_->SetBlend(m_isEraser ? BlendFactor::Zero : BlendFactor::One, BlendFactor::OneMinusSrcAlpha);
    rimMat_->SetColor(penColor);
    rimMat_->SetFloat("_Length", length);
    rimMat_->SetFloat("_Radius", radius);
    // 0 for the first segment of a stroke and 1 for those after it, as Drawing clears the flag at
    // each start.
    rimMat_->SetFloat("_Joined", std::exchange(hasRim_, true));

    const Vec2 along = (to - from) / length;
    const auto corner = [&](float x, float y) {
        // The texture coordinate carries the place in pixels, x along the line from its start and
        // y across it, in the same measure as "_Length" and "_Radius".
        return Vertex{from + along * x + Vec2(-along.y, along.x) * y, {x, y}, kWhite};
    };
    // One pixel beyond the radius on all sides, so that the quad has room outside the line's edge.
    const float reach = radius + 1;
    const std::array quad{corner(-reach, reach), corner(-reach, -reach), corner(length + reach, -reach),
                          corner(length + reach, reach)};
    m_rt->DrawQuads(quad, rimMat_.get());
}

void RenderTexturePainter::LerpDraw(Vec2 from, Vec2 to, bool drawOutside) {
    constexpr Rect kTopRowFirst{0, 1, 1, -1};
    const float length = glm::distance(from, to);
    const Vec2 size = penTex->Size() * brushScale;
    // A pen of 64 by 32 at scale 0.5 and damp 0.25 steps 4 pixels. A move of 20000 pixels would
    // need 5000 stamps, so the step grows to about 4.9.
    const float step = std::max(std::min(size.x, size.y) * drawLerpDamp, length / kMostStamps);

    std::vector<Vertex> stamps;
    // A move of 10 pixels with a step of 4 stamps at 0, 4 and 8. The end is not stamped, because
    // the next move begins there.
    for (float walked = 0; walked < length; walked += step) {
        const Rect stamp = Around(Lerp(from, to, walked / length), size);
        if (drawOutside || Intersect(stamp, CanvasRect())) {
            std::ranges::copy(QuadCorners(stamp, kTopRowFirst, kWhite), std::back_inserter(stamps));
        }
    }
    m_rt->DrawQuads(stamps, m_penMat.get());
}

// Sets down one stamp without touching the state of a running stroke. Pen, material and target can
// each be replaced for this call, which lets MakeupTool stamp a whole texture; the scale is the
// caller's, not brushScale.
void RenderTexturePainter::ClickDraw(Vec2 screenPos, Ref<Camera> camera, Shared<Texture> pen, float penScale,
                                     Shared<Material> drawMat, Shared<RenderTexture> rt) {
    if (!pen) pen = penTex;
    if (!isInited()) return LogError("{}: cannot draw before Init", Object()->Path());
    if (!pen) return LogError("{}: cannot draw without a pen", Object()->Path());

    const Vec2 uv = ScreenToUv(screenPos, camera);
    const Rect stamp = Around(UvToPixel(uv), pen->Size() * penScale);
    // The centre itself has to be on the canvas, so a stamp that only reaches in over the edge is
    // dropped.
    if (!kWholeTexture.Contains(uv) || !Intersect(stamp, CanvasRect())) return;
    m_penMat->SetColor(penColor);
    (rt ? rt : m_rt)->DrawTexture(stamp, *pen, (drawMat ? drawMat : m_penMat).get());
}

}  // namespace pavolia
