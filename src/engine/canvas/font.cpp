#include "engine/canvas/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/assets/content.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

constexpr const char* kFontFile = "fonts/Andika.ttf";
/// How much wider a bold stem is, in multiples of the font size.
constexpr float kBoldGrowth = 0.04f;

FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * 64);
}

/// The font has no full-width forms; their plain twins stand in.
char32_t PlainTwin(char32_t character) {
    return character >= U'！' && character <= U'～' ? character - U'！' + U'!' : character;
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    GlyphBitmap bitmap{glyph.left, glyph.top - height, width, height, {}};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + width);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;

    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(outlines, PlainTwin(character)); }
};

Font::Font() : face_(std::make_unique<Face>()) {
    const auto path = Content::Find(kFontFile);
    if (!path || FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, path->c_str(), 0, &face_->outlines) ||
        FT_Stroker_New(face_->library, &face_->stroker)) {
        LogError("Cannot read the font {}", kFontFile);
        face_.reset();
    }
}

Font::~Font() = default;

float Font::Advance(char32_t character, bool bold) {
    FT_Fixed units = 0;
    if (!face_ || FT_Get_Advance(face_->outlines, face_->IndexOf(character), FT_LOAD_NO_SCALE, &units)) return 0;
    return static_cast<float>(units) / face_->outlines->units_per_EM + (bold ? kBoldGrowth : 0);
}

GlyphBitmap Font::Rasterize(const GlyphKey& key) {
    // Unhinted, so that a text has the same shape and breaks at the same words on every screen.
    if (!face_ || FT_Set_Char_Size(face_->outlines, 0, ToSubpixels(key.pixelSize), 0, 0) ||
        FT_Load_Glyph(face_->outlines, face_->IndexOf(key.character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    FT_GlyphSlot slot = face_->outlines->glyph;
    if (key.bold) FT_Outline_Embolden(&slot->outline, ToSubpixels(kBoldGrowth * key.pixelSize));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph)) return {};
    if (key.outline > 0) {
        FT_Stroker_Set(face_->stroker, ToSubpixels(key.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, face_->stroker, /*inside=*/false, /*destroy=*/true);
    }
    GlyphBitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace pavolia
