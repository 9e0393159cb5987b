/*
 * Draws text in two cached stages. `Layout` sets out the letters in canvas units and marks the
 * quads as out of date; `FillMesh` then has `PlaceGlyphs` look the glyphs up in a shared atlas at
 * the screen's scale. Colours from `color` and `outlineColor` are mixed in only when the mesh is
 * filled, so changing them needs neither stage again.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/glyph_atlas.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

constexpr Color kInk{0x4a / 255.0f, 0x2c / 255.0f, 0x4a / 255.0f};

}  // namespace

PAVOLIA_COMPONENT(Text);

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("minFontSize", &Text::minFontSize)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor);
}

Text::Text() {
    color = kInk;
}

const TextLayout& Text::Layout() {
    const bool boxed = !IsUnsized();
    // Without a size there is no box to wrap or shrink in, so the smallest font size is then the
    // full one.
    const TextStyle style{.box = Object()->LocalRect(),
                          .fontSize = static_cast<float>(fontSize),
                          .minFontSize = static_cast<float>(boxed ? minFontSize : fontSize),
                          .lineSpacing = lineSpacing,
                          .alignment = alignment,
                          .bold = bold,
                          .wrap = wrap && boxed};
    if (text != laidOutText_ || style != laidOutStyle_) {
        laidOutText_ = text;
        laidOutStyle_ = style;
        layout_ = LayOutText(text, style);
        quadsScaleFactor_ = 0;
    }
    return layout_;
}

const Texture* Text::MainTexture() const {
    // `FillMesh` may move the text to another atlas, so this can change with it; it is null until
    // glyphs have first been placed.
    return atlas_ ? &atlas_->Picture() : nullptr;
}

void Text::FillMesh(Mesh& mesh) {
    // This must come first, since it may reset `quadsScaleFactor_`, which the next test relies on.
    Layout();
    const float scaleFactor = Canvas::ScaleFactor();
    if (scaleFactor != quadsScaleFactor_ || outlineWidth != quadsOutlineWidth_) PlaceGlyphs(scaleFactor);

    const Vec2 nudge = OffsetToPixelGrid();
    for (const Quad& quad : quads_) {
        // The base colour goes in opaque because its alpha is applied to every quad below. Thus
        // fading `color` fades outlines and tagged letters too.
        const Color own = quad.isOutline ? outlineColor : quad.color.value_or(color.WithAlpha(1));
        const Rect area = Rect::Between(quad.area.Min() + nudge, quad.area.Max() + nudge);
        mesh.AddQuad(area, quad.uv, own.WithAlpha(own.a * color.a));
    }
}

Vec2 Text::OffsetToPixelGrid() const {
    const auto canvas = Canvas::Of(*Object());
    const auto camera = canvas ? canvas->ViewCamera() : nullptr;
    if (!camera) return Vec2(0);
    const Vec2 pixel = camera->WorldToScreen(Object()->Position());
    // An object at pixel 100.3 with a scale factor of 2 moves by -0.3 / 2 = -0.15 units.
    return (glm::round(pixel) - pixel) / quadsScaleFactor_;
}

void Text::PlaceGlyphs(float scaleFactor) {
    quadsScaleFactor_ = scaleFactor;
    quadsOutlineWidth_ = outlineWidth;
    // Letters too many or too big even for an empty atlas are drawn coarser.
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        atlas_ = GlyphAtlas::Current();
        // The densities tried are full, full, 1/2, 1/4 and 1/8: first in the current atlas, then
        // each time in a new one. The second try at full density helps when the first atlas was
        // merely crowded.
        if (TryPlaceGlyphs(scaleFactor / static_cast<float>(1 << std::max(attempt - 1, 0)))) return;
        GlyphAtlas::Current() = std::make_shared<GlyphAtlas>();
    }
}

bool Text::TryPlaceGlyphs(float density) {
    quads_.clear();
    // All outlines go before all letters, so that no outline is drawn over a neighbouring letter.
    for (const bool isOutline : {true, false}) {
        if (isOutline && outlineWidth <= 0) continue;
        for (const Letter& letter : layout_.letters) {
            const Glyph* glyph = atlas_->Find({.character = letter.character,
                                               .pixelSize = letter.size * density,
                                               .bold = letter.bold,
                                               .outline = isOutline ? outlineWidth * density : 0});
            if (!glyph) return false;
            // Rounding is done in pixels: at density 2 a pen at 10.3 becomes 20.6, then 21, which
            // is 10.5 units.
            const Vec2 pen = glm::round(letter.pen * density);
            const Rect area = Rect::Between((pen + glyph->area.Min()) / density, (pen + glyph->area.Max()) / density);
            quads_.push_back({area, glyph->uv, letter.color, isOutline});
        }
    }
    return true;
}

}  // namespace pavolia
