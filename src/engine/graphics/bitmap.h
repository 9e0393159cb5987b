// Pixels in main memory, and their PNG and JPEG forms.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/system/math.h"

namespace pavolia {

/// Straight RGBA, one byte to a channel. Rows count from the bottom, as screen points do.
class Bitmap {
public:
    static constexpr int kChannels = 4;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear);

    /// The side and the number of pixels that a decoded picture may have at most. The game's own largest pictures
    /// are 1792 pixels high and 1.5 million pixels in all; these leave room for pictures painted at twice that size.
    static constexpr int kLargestSide = 4096;
    static constexpr int kMostPixels = 8 << 20;

    /// Nothing if the bytes are not a whole, valid PNG or JPEG picture within the sizes above; `error`, when given,
    /// then says why. Safe on any thread.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> file, std::string* error = nullptr);
    std::vector<std::uint8_t> EncodePng() const;
    /// JPEG has no alpha, so the picture is laid on white. `quality` runs from 0 to 100.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return bytes_.empty(); }
    bool IsOpaque() const;

    /// Clear outside the picture.
    Color GetPixel(int x, int y) const;
    /// Does nothing outside the picture.
    void SetPixel(int x, int y, Color color);
    /// Replaces the pixels that `patch` covers with its lowest corner at (x, y).
    void Paste(int x, int y, const Bitmap& patch);
    /// Fractions are dropped; what lies outside the picture comes out clear.
    Bitmap Crop(Rect area) const;

    std::span<std::uint8_t> Bytes() { return bytes_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * kChannels; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace pavolia
