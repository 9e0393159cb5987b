/*
 * Reads a regular and a bold face into memory through FreeType and answers from them. `Advance`
 * gives widths that do not depend on size, while `Rasterize` scales an outline, grows it if asked,
 * and renders it to coverage bytes. Both use the one set of `Faces`, and `Rasterize` changes the
 * size of a face and the settings of the stroker as it goes.
 */
#include "engine/canvas/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/assets/content.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

FT_Pos ToSubpixels(float pixels) {
    // FreeType measures in 64ths of a pixel, so 12.5 becomes 800.
    return std::lround(pixels * 64);
}

/// The font has no full-width forms; their plain twins stand in.
FT_UInt GlyphIndex(FT_Face face, char32_t character) {
    const bool fullWidth = character >= U'！' && character <= U'～';
    // The full-width forms follow the order of ASCII: U+FF21 lies 0x20 after U+FF01, and 0x21 +
    // 0x20 is 0x41, the plain A.
    return FT_Get_Char_Index(face, fullWidth ? character - U'！' + U'!' : character);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    // FreeType gives the top edge. With a top of 9 and a height of 12 the bottom is -3, three
    // pixels below the baseline.
    GlyphBitmap bitmap{glyph.left, glyph.top - height, width, height, {}};
    for (int y = 0; y < height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so each is copied by
        // itself.
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + width);
    }
    return bitmap;
}

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;
    /// The faces read from these, which must outlive them.
    std::string regularFile, boldFile;

    ~Faces() {
        // The stroker goes before the library that it came from. `FT_Done_FreeType` also frees the
        // faces, while the file bytes are still there, as members are destroyed after this body.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    /// Null, and logged, if it cannot be read.
    FT_Face Open(const char* file, std::string& bytes) const {
        const auto path = Content::Find(file);
        FileRead read = path ? ReadWithinPatience(*path) : FileRead{"", "there is no such file"};
        // The bytes must be in their lasting place before the face is opened, because FreeType
        // keeps pointing into them.
        bytes = std::move(read.bytes);
        FT_Face face = nullptr;
        if (!read.error.empty()) {
            if (!read.said) LogError("Cannot read the font {}: {}", file, read.error);
        } else if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                      static_cast<FT_Long>(bytes.size()), 0, &face)) {
            LogError("Cannot read the font {}", file);
        }
        return face;
    }
};

Font::Font() : faces_(std::make_unique<Faces>()) {
    FT_Init_FreeType(&faces_->library);
    FT_Stroker_New(faces_->library, &faces_->stroker);
    faces_->regular = faces_->Open("fonts/Andika.ttf", faces_->regularFile);
    faces_->bold = faces_->Open("fonts/Andika-Bold.ttf", faces_->boldFile);
}

Font::~Font() = default;

float Font::Advance(char32_t character, bool bold) {
    const FT_Face face = bold ? faces_->bold : faces_->regular;
    FT_Fixed units = 0;
    // Unscaled advances are in font units: 1024 units of an em of 2048 give 0.5. A missing face or
    // a failed lookup gives 0.
    if (!face || FT_Get_Advance(face, GlyphIndex(face, character), FT_LOAD_NO_SCALE, &units)) return 0;
    return static_cast<float>(units) / face->units_per_EM;
}

GlyphBitmap Font::Rasterize(const GlyphKey& key) {
    const FT_Face face = key.bold ? faces_->bold : faces_->regular;
    // Unhinted, so that a text has the same shape and breaks at the same words on every screen.
    if (!face || FT_Set_Char_Size(face, 0, ToSubpixels(key.pixelSize), 0, 0) ||
        FT_Load_Glyph(face, GlyphIndex(face, key.character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (key.outline > 0) {
        FT_Stroker_Set(faces_->stroker, ToSubpixels(key.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The outer border alone, rendered filled, is the whole letter grown by `key.outline`. The
        // call puts it in place of `glyph` and frees the old one.
        FT_Glyph_StrokeBorder(&glyph, faces_->stroker, /*inside=*/false, /*destroy=*/true);
    }
    GlyphBitmap bitmap;
    // Zero means success, and `glyph` is then the bitmap. On failure it is still the outline, so
    // the one release below serves both cases.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace pavolia
