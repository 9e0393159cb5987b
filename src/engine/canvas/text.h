// Words on a canvas, wrapped and aligned in the object's rectangle and drawn at the screen's own resolution.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace pavolia {

class GlyphAtlas;

/// On an object without a size it is one line at its full size.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);
    Text();

    /// Where the letters stand now. It is worked out again only when something has changed.
    const TextLayout& Layout();

    const Texture* MainTexture() const override;
    void FillMesh(Mesh& mesh) override;

    /// UTF-8, with `<b>`, `<color=#rrggbb>` and `<size=40>` markup.
    std::string text;
    int fontSize = 32;
    Alignment alignment = Alignment::Center;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1;
    /// A text too big for its rectangle gets smaller, down to `minFontSize`.
    int minFontSize = 16;
    float outlineWidth = 0;
    Color outlineColor = kWhite;

private:
    struct Quad {
        Rect area;
        Rect uv;
        std::optional<Color> color;
        bool isOutline = false;
    };

    /// Letters are sharpest when their texture pixels lie on the screen's.
    Vec2 OffsetToPixelGrid() const;
    void PlaceGlyphs(float scaleFactor);
    bool TryPlaceGlyphs(float density);

    std::string laidOutText_;
    TextStyle laidOutStyle_;
    TextLayout layout_;

    Shared<GlyphAtlas> atlas_;
    std::vector<Quad> quads_;
    float quadsScaleFactor_ = 0;  ///< 0 while the quads are out of date.
    float quadsOutlineWidth_ = 0;
};

}  // namespace pavolia
