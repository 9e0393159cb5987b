// The game's one typeface: the widths of its letters, and their pictures at any size.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/system/math.h"

namespace pavolia {

struct GlyphKey {
    char32_t character = 0;
    float pixelSize = 0;
    bool bold = false;
    float outline = 0;  ///< pixels by which the letter is grown on every side

    friend auto operator<=>(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphBitmap {
    int left = 0, bottom = 0;  ///< from the pen on the baseline, y up
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  ///< top row first
};

class Font {
public:
    /// A font file that cannot be read is logged; its letters are then empty.
    Font();
    ~Font();

    /// How far the pen moves after the letter, in multiples of the font size.
    float Advance(char32_t character, bool bold);
    GlyphBitmap Rasterize(const GlyphKey& key);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace pavolia
