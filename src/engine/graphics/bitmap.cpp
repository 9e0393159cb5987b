#include "engine/graphics/bitmap.h"

#include <fmt/core.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace pavolia {
namespace {

constexpr std::uint8_t kFull = 255;

// A chunk that the decoder keeps (text, a colour profile) may be this large, and all of them together this much.
// Paint programs write profiles of a few hundred kilobytes; a length beyond these is refused before it is read.
constexpr std::size_t kLargestChunk = 4 << 20;
constexpr std::size_t kLargestChunkCache = 8 << 20;

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * kFull));
}

bool StartsWith(std::span<const std::uint8_t> file, std::span<const std::uint8_t> signature) {
    return file.size() >= signature.size() && std::ranges::equal(file.first(signature.size()), signature);
}

/// Why a picture of that size is refused, or nothing.
std::string SizeError(long long width, long long height) {
    if (width < 1 || height < 1) return fmt::format("it is {} x {} pixels", width, height);
    if (std::max(width, height) > Bitmap::kLargestSide || width * height > Bitmap::kMostPixels) {
        return fmt::format("at {} x {} pixels it is larger than the game can use", width, height);
    }
    return "";
}

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

std::string PngError(int code) {
    return fmt::format("the PNG is damaged: {}", spng_strerror(code));
}

/// Looks up each pixel's colour number, given top row first, in the picture's palette; why it cannot, or nothing. The
/// decoder itself would show a number past the palette as black.
std::string ExpandPalette(spng_ctx* png, const spng_ihdr& header, std::span<const std::uint8_t> numbers,
                          Bitmap& bitmap) {
    spng_plte colours{};
    spng_trns alphas{};
    if (const int code = spng_get_plte(png, &colours); code != 0) return PngError(code);
    if (spng_get_trns(png, &alphas) != 0) alphas.n_type3_entries = 0;  // every colour is opaque
    const std::size_t rowSize = numbers.size() / header.height;
    const int depth = header.bit_depth, perByte = 8 / depth, mask = (1 << depth) - 1;
    for (std::uint32_t y = 0; y < header.height; ++y) {
        const std::uint8_t* row = &numbers[y * rowSize];
        std::uint8_t* pixel = &bitmap.Bytes()[(header.height - 1 - y) * header.width * Bitmap::kChannels];
        for (std::uint32_t x = 0; x < header.width; ++x, pixel += Bitmap::kChannels) {
            const int shift = 8 - depth * (1 + static_cast<int>(x % perByte));
            const std::uint32_t number = row[x / perByte] >> shift & mask;
            if (number >= colours.n_entries) {
                return fmt::format("the PNG is damaged: a pixel has colour number {}, but its palette has only {} {}",
                                   number, colours.n_entries, colours.n_entries == 1 ? "colour" : "colours");
            }
            const spng_plte_entry& colour = colours.entries[number];
            pixel[0] = colour.red;
            pixel[1] = colour.green;
            pixel[2] = colour.blue;
            pixel[3] = number < alphas.n_type3_entries ? alphas.type3_alpha[number] : kFull;
        }
    }
    return "";
}

/// Any kind of PNG comes out as straight RGBA: grey and palette pictures with their transparent colour, 16 bits cut
/// to 8, interlaced ones whole.
std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> file, std::string& error) {
    const PngContext png(spng_ctx_new(0), spng_ctx_free);
    if (!png) throw std::bad_alloc();
    spng_set_chunk_limits(png.get(), kLargestChunk, kLargestChunkCache);
    spng_set_image_limits(png.get(), Bitmap::kLargestSide, Bitmap::kLargestSide);
    // A damaged chunk that only describes the picture is left out, as other readers do; damaged pixels are refused.
    spng_set_crc_action(png.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    spng_ihdr header{};
    int code = spng_set_png_buffer(png.get(), file.data(), file.size());
    if (code == 0) code = spng_get_ihdr(png.get(), &header);
    if (code == SPNG_EUSER_WIDTH || code == SPNG_EUSER_HEIGHT) {
        error = fmt::format("it is larger than the game can use, over {} pixels on a side", Bitmap::kLargestSide);
        return std::nullopt;
    }
    if (code != 0) {
        error = PngError(code);
        return std::nullopt;
    }
    error = SizeError(header.width, header.height);
    if (!error.empty()) return std::nullopt;

    // A palette picture is decoded as its colour numbers, which are looked up once they are known to be sound.
    const bool indexed = header.color_type == SPNG_COLOR_TYPE_INDEXED;
    const int format = indexed ? SPNG_FMT_PNG : SPNG_FMT_RGBA8;
    std::size_t size = 0;
    code = spng_decoded_image_size(png.get(), format, &size);
    Bitmap bitmap(static_cast<int>(header.width), static_cast<int>(header.height));
    std::vector<std::uint8_t> numbers(indexed ? size : 0);
    const std::span<std::uint8_t> rows = indexed ? std::span(numbers) : bitmap.Bytes();
    const std::size_t rowSize = rows.size() / header.height;
    if (code == 0) code = spng_decode_image(png.get(), nullptr, 0, format, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    // Rows come top first, and those of an interlaced picture in several passes over the same rows. The bitmap's
    // rows count from the bottom; the colour numbers keep the file's order.
    for (spng_row_info row{}; code == 0;) {
        code = spng_get_row_info(png.get(), &row);
        const std::size_t at = indexed ? row.row_num : header.height - 1 - row.row_num;
        if (code == 0) code = spng_decode_row(png.get(), &rows[at * rowSize], rowSize);
    }
    // The decoder stops at the last row, before the checksum of the last pixel chunk; it checks that as it reads on.
    if (code == SPNG_EOI) code = spng_decode_chunks(png.get());
    if (code != 0) {
        error = PngError(code);
        return std::nullopt;
    }
    if (indexed) error = ExpandPalette(png.get(), header, numbers, bitmap);
    if (!error.empty()) return std::nullopt;
    return bitmap;
}

using Jpeg = std::unique_ptr<void, decltype(&tjDestroy)>;

Jpeg NewJpeg(Jpeg::pointer handle) {
    if (!handle) throw std::runtime_error(tjGetErrorStr2(nullptr));
    return {handle, tjDestroy};
}

/// The first segment before the pixels of one of these kinds, with the bytes of it that the file holds, or nothing.
std::optional<std::pair<std::uint8_t, std::span<const std::uint8_t>>> FindSegment(std::span<const std::uint8_t> file,
                                                                                  std::span<const std::uint8_t> kinds) {
    constexpr std::uint8_t kMarker = 0xff, kStartOfScan = 0xda;
    // Each segment is a marker, its kind, and a length that leaves those two out.
    for (std::size_t at = 2; at + 4 <= file.size() && file[at] == kMarker;) {
        const std::uint8_t kind = file[at + 1];
        if (kind == kStartOfScan) return std::nullopt;
        if (kind == kMarker) {  // a byte that fills the gap before the next marker
            ++at;
            continue;
        }
        const std::size_t length = std::size_t{file[at + 2]} << 8 | file[at + 3];
        if (length < 2) return std::nullopt;  // damaged, as the decoder will say
        if (std::ranges::find(kinds, kind) != kinds.end()) {
            return std::pair{kind, file.subspan(at + 4, std::min(length - 2, file.size() - at - 4))};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

/// Adobe's programs write the four inks of CMYK and YCCK pictures inverted, and say so in a marker of their own.
bool HasInvertedInks(std::span<const std::uint8_t> file) {
    constexpr std::uint8_t kAdobe[] = {0xee};
    constexpr std::string_view kAdobeName = "Adobe";
    const auto adobe = FindSegment(file, kAdobe);
    return adobe && adobe->second.size() >= kAdobeName.size() &&
           std::ranges::equal(adobe->second.first(kAdobeName.size()), kAdobeName);
}

/// Why a JPEG of a kind that the decoder does not read is refused, or nothing, so that it is not called damaged. The
/// decoder reads frames of 8 bits a sample that are baseline, extended or progressive; its frame says which it is.
/// Such frames may have 12 bits a sample too; any other number is damage.
std::string UnreadKind(std::span<const std::uint8_t> file) {
    constexpr std::uint8_t kFrames[] = {0xc0, 0xc1, 0xc2, 0xc3, 0xc5, 0xc6, 0xc7, 0xc9, 0xca, 0xcb, 0xcd, 0xce, 0xcf};
    constexpr std::uint8_t kLossless[] = {0xc3, 0xc7, 0xcb, 0xcf};
    constexpr std::uint8_t kHierarchical[] = {0xc5, 0xc6, 0xcd, 0xce};
    constexpr int kPrecision = 8;
    constexpr int kUnreadPrecision = 12;
    const auto frame = FindSegment(file, kFrames);
    if (!frame) return "";
    const auto& [kind, body] = *frame;
    if (std::ranges::find(kLossless, kind) != std::end(kLossless)) {
        return "it is a lossless JPEG, a kind that the game does not read";
    }
    if (std::ranges::find(kHierarchical, kind) != std::end(kHierarchical)) {
        return "it is a hierarchical JPEG, a kind that the game does not read";
    }
    if (!body.empty() && body[0] == kUnreadPrecision) {
        return fmt::format("it is a JPEG of {} bits a sample, a kind that the game does not read", body[0]);
    }
    if (!body.empty() && body[0] != kPrecision) {
        return fmt::format("the JPEG is damaged: its frame gives {} bits a sample", body[0]);
    }
    return "";
}

/// Ink on white paper, as a picture on a screen shows it.
void InksToColours(std::span<const std::uint8_t> inks, bool inverted, Bitmap& bitmap) {
    constexpr int kInks = 4;
    std::uint8_t* pixel = bitmap.Bytes().data();
    for (std::size_t at = 0; at < inks.size(); at += kInks, pixel += Bitmap::kChannels) {
        const auto paper = [&](int ink) { return inverted ? inks[at + ink] : kFull - inks[at + ink]; };
        const int black = paper(3);
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((paper(channel) * black + kFull / 2) / kFull);
        }
        pixel[3] = kFull;
    }
}

/// Refuses what the decoder only warns of, such as a file cut short, rather than filling the rest in grey.
std::optional<Bitmap> DecodeJpeg(std::span<const std::uint8_t> file, std::string& error) {
    error = UnreadKind(file);
    if (!error.empty()) return std::nullopt;
    const Jpeg jpeg = NewJpeg(tjInitDecompress());
    // The decoder takes the bytes as writable, but only reads them.
    auto* bytes = const_cast<std::uint8_t*>(file.data());
    const auto size = static_cast<unsigned long>(file.size());
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    const auto failed = [&] {
        error = fmt::format("the JPEG is damaged: {}", tjGetErrorStr2(jpeg.get()));
        return std::nullopt;
    };
    if (tjDecompressHeader3(jpeg.get(), bytes, size, &width, &height, &subsampling, &colourSpace) != 0) return failed();
    error = SizeError(width, height);
    if (!error.empty()) return std::nullopt;

    constexpr int kFlags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    Bitmap bitmap(width, height);
    if (colourSpace != TJCS_CMYK && colourSpace != TJCS_YCCK) {
        if (tjDecompress2(jpeg.get(), bytes, size, bitmap.Bytes().data(), width, 0, height, TJPF_RGBA, kFlags) != 0) {
            return failed();
        }
        return bitmap;
    }
    std::vector<std::uint8_t> inks(bitmap.Bytes().size());
    if (tjDecompress2(jpeg.get(), bytes, size, inks.data(), width, 0, height, TJPF_CMYK, kFlags) != 0) return failed();
    InksToColours(inks, HasInvertedInks(file), bitmap);
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), bytes_(Offset(0, height_)) {
    if (fill == kClear || IsEmpty()) return;
    for (int x = 0; x < width_; ++x) SetPixel(x, 0, fill);
    for (int y = 1; y < height_; ++y) std::memcpy(&bytes_[Offset(0, y)], bytes_.data(), Offset(width_, 0));
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> file, std::string* error) {
    std::string why;
    std::optional<Bitmap> bitmap = StartsWith(file, kPngSignature)    ? DecodePng(file, why)
                                   : StartsWith(file, kJpegSignature) ? DecodeJpeg(file, why)
                                                                      : std::nullopt;
    if (!bitmap && why.empty()) why = "it is not a PNG or JPEG picture";
    if (error) *error = std::move(why);
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    if (IsEmpty()) return {};
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (!png) throw std::bad_alloc();
    constexpr std::uint8_t kBitDepth = 8;
    spng_ihdr header{.width = static_cast<std::uint32_t>(width_),
                     .height = static_cast<std::uint32_t>(height_),
                     .bit_depth = kBitDepth,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    int code = spng_set_ihdr(png.get(), &header);
    if (code == 0)
        code = spng_encode_image(png.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    // The file keeps its top row first.
    for (int y = height_ - 1; y >= 0 && code == 0; --y) {
        code = spng_encode_row(png.get(), &bytes_[Offset(0, y)], Offset(width_, 0));
    }
    if (code != SPNG_EOI) throw std::runtime_error(fmt::format("Cannot encode a picture: {}", spng_strerror(code)));
    std::size_t size = 0;
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> file(
        static_cast<std::uint8_t*>(spng_get_png_buffer(png.get(), &size, &code)), std::free);
    if (!file) throw std::runtime_error(fmt::format("Cannot encode a picture: {}", spng_strerror(code)));
    return {file.get(), file.get() + size};
}

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const {
    if (IsEmpty()) return {};
    constexpr int kColours = 3;
    std::vector<std::uint8_t> onWhite(static_cast<std::size_t>(width_) * height_ * kColours);
    for (std::size_t from = 0, to = 0; from < bytes_.size(); from += kChannels, to += kColours) {
        const int alpha = bytes_[from + 3];
        for (int channel = 0; channel < kColours; ++channel) {
            onWhite[to + channel] = static_cast<std::uint8_t>(
                (bytes_[from + channel] * alpha + kFull * (kFull - alpha) + kFull / 2) / kFull);
        }
    }
    const Jpeg jpeg = NewJpeg(tjInitCompress());
    unsigned char* file = nullptr;
    unsigned long size = 0;
    if (tjCompress2(jpeg.get(), onWhite.data(), width_, 0, height_, TJPF_RGB, &file, &size, TJSAMP_420, quality,
                    TJFLAG_BOTTOMUP) != 0) {
        tjFree(file);
        throw std::runtime_error(fmt::format("Cannot encode a picture: {}", tjGetErrorStr2(jpeg.get())));
    }
    std::vector<std::uint8_t> bytes(file, file + size);
    tjFree(file);
    return bytes;
}

bool Bitmap::IsOpaque() const {
    const std::uint8_t* end = bytes_.data() + bytes_.size();
    for (const std::uint8_t* pixel = bytes_.data(); pixel != end; pixel += kChannels) {
        if (pixel[3] != kFull) return false;
    }
    return true;
}

Color Bitmap::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return kClear;
    const auto channel = [&](int index) { return static_cast<float>(bytes_[Offset(x, y) + index]) / kFull; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (!Contains(x, y)) return;
    const std::uint8_t pixel[kChannels]{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(&bytes_[Offset(x, y)], pixel, kChannels);
}

void Bitmap::Paste(int x, int y, const Bitmap& patch) {
    const int left = std::max(x, 0);
    const int right = std::min(x + patch.width_, width_);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + patch.height_, height_); ++row) {
        std::memcpy(&bytes_[Offset(left, row)], &patch.bytes_[patch.Offset(left - x, row - y)],
                    Offset(right - left, 0));
    }
}

Bitmap Bitmap::Crop(Rect area) const {
    Bitmap part(static_cast<int>(area.width), static_cast<int>(area.height));
    part.Paste(-static_cast<int>(area.x), -static_cast<int>(area.y), *this);
    return part;
}

}  // namespace pavolia
