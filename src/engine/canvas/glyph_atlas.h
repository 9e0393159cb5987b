// A texture that letters are packed into as they are first needed.
#pragma once

#include <map>

#include "engine/canvas/font.h"
#include "engine/graphics/texture.h"

namespace pavolia {

struct Glyph {
    Rect area;  ///< Pixels from the pen.
    Rect uv;
};

class GlyphAtlas {
public:
    /// The atlas that takes new letters. A full one is replaced by an empty one, and lives on while texts show it.
    static std::shared_ptr<GlyphAtlas>& Current();

    /// Null if there is no room for it.
    const Glyph* Find(const GlyphKey& key);
    const Texture& Picture() const { return texture_; }

private:
    static constexpr int kSize = 1024;

    Texture texture_{Bitmap(kSize, kSize)};
    std::map<GlyphKey, Glyph> glyphs_;
    int nextX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace pavolia
