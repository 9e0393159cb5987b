/*
 * Rasterizes a letter when it is first asked for and packs it into rows, here called shelves, from
 * left to right. Later requests for the same key are answered from `glyphs_`.
 */
#include "engine/canvas/glyph_atlas.h"

#include "engine/system/global.h"

namespace pavolia {
namespace {

/// Clear pixels around each letter, so that filtering neither cuts its edge nor reaches a neighbour.
constexpr int kMargin = 1;

Bitmap WhiteWithMargin(const GlyphBitmap& glyph) {
    Bitmap patch(glyph.width + 2 * kMargin, glyph.height + 2 * kMargin);
    auto coverage = glyph.coverage.begin();
    // Coverage starts with the top row while y counts upwards, so the rows are filled from the
    // highest down.
    for (int y = glyph.height - 1; y >= 0; --y) {
        for (int x = 0; x < glyph.width; ++x) {
            patch.SetPixel(x + kMargin, y + kMargin, kWhite.WithAlpha(*coverage++ / 255.0f));
        }
    }
    return patch;
}

Rect RectOf(Vec2 corner, Vec2 size) {
    return Rect::Between(corner, corner + size);
}

}  // namespace

std::shared_ptr<GlyphAtlas>& GlyphAtlas::Current() {
    struct Holder {
        std::shared_ptr<GlyphAtlas> atlas = std::make_shared<GlyphAtlas>();
    };
    return Global<Holder>().atlas;
}

const Glyph* GlyphAtlas::Find(const GlyphKey& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;

    const GlyphBitmap bitmap = Global<Font>().Rasterize(key);
    const Bitmap patch = WhiteWithMargin(bitmap);
    // At 1010, a patch 20 wide would end at 1030, past 1024, so it starts a new shelf above the
    // tallest patch of this one.
    if (nextX_ + patch.Width() > kSize) {
        shelfY_ += shelfHeight_;
        nextX_ = shelfHeight_ = 0;
    }
    if (patch.Width() > kSize || shelfY_ + patch.Height() > kSize) return nullptr;

    texture_.Paste(nextX_, shelfY_, patch);
    const Vec2 size(patch.Width(), patch.Height());
    const Glyph glyph{RectOf(Vec2(bitmap.left - kMargin, bitmap.bottom - kMargin), size),
                      RectOf(Vec2(nextX_, shelfY_) / texture_.Size(), size / texture_.Size())};
    nextX_ += patch.Width();
    shelfHeight_ = std::max(shelfHeight_, patch.Height());
    // A `std::map` does not move its entries, so pointers handed out earlier stay valid as letters
    // are added.
    return &(glyphs_[key] = glyph);
}

}  // namespace pavolia
