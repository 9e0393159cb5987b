#include "engine/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace pavolia {
namespace {

constexpr std::uint8_t kFull = 255;
constexpr int kBitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * kFull));
}

/// The codecs load on first use, which is not safe from two threads at once.
void LoadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL keeps an error text for each thread, and frees it only for the threads that it has started itself.
    struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    };
    thread_local const ThreadEnd threadEnd;
}

/// The JPEG decoder believes any size, for the format has no checksum, and fills in what is missing with grey.
bool IsWholeJpeg(std::span<const std::uint8_t> file) {
    constexpr std::uint8_t kMarker = 0xff, kFirstFrameKind = 0xc0, kLastFrameKind = 0xc2;
    constexpr std::uint8_t kEndOfPicture[] = {kMarker, 0xd9};
    constexpr std::size_t kHeightAt = 5, kWidthAt = 7, kLargestSide = 8192;
    const auto word = [file](std::size_t at) { return std::size_t{file[at]} << 8 | file[at + 1]; };
    // Each segment is a marker, its kind, and a length that leaves those two out.
    for (std::size_t at = 2; at + kWidthAt + 1 < file.size() && file[at] == kMarker;) {
        const std::uint8_t kind = file[at + 1];
        if (kind >= kFirstFrameKind && kind <= kLastFrameKind) {
            return std::max(word(at + kHeightAt), word(at + kWidthAt)) <= kLargestSide &&
                   !std::ranges::search(file.subspan(at), kEndOfPicture).empty();
        }
        at += kind == kMarker ? 1 : 2 + word(at + 2);
    }
    return false;
}

/// Surfaces keep their top row first.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

Surface NewSurface(int width, int height) {
    Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(SDL_GetError());
    return surface;
}

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface = NewSurface(bitmap.Width(), bitmap.Height());
    const std::size_t rowSize = static_cast<std::size_t>(bitmap.Width()) * Bitmap::kChannels;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(RowFromBottom(*surface, y), &bitmap.Bytes()[y * rowSize], rowSize);
    }
    return surface;
}

/// Gathers what `save` writes to the stream that it is given.
template <class Save>
std::vector<std::uint8_t> Encode(Save save) {
    LoadCodecs();
    std::vector<std::uint8_t> file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& written = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        written.insert(written.end(), first, first + size * count);
        return count;
    };
    if (save(&stream) != 0) throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    return file;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), bytes_(Offset(0, height_)) {
    if (fill == kClear || IsEmpty()) return;
    for (int x = 0; x < width_; ++x) SetPixel(x, 0, fill);
    for (int y = 1; y < height_; ++y) std::memcpy(&bytes_[Offset(0, y)], bytes_.data(), Offset(width_, 0));
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> file) {
    LoadCodecs();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!stream) return std::nullopt;
    Surface surface = Own(IMG_isPNG(stream.get())                        ? IMG_LoadPNG_RW(stream.get())
                          : IMG_isJPG(stream.get()) && IsWholeJpeg(file) ? IMG_LoadJPG_RW(stream.get())
                                                                         : nullptr);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height_; ++y) {
        std::memcpy(&bitmap.bytes_[bitmap.Offset(0, y)], RowFromBottom(*surface, y), bitmap.Offset(bitmap.width_, 0));
    }
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    if (IsEmpty()) return {};
    return Encode([&](SDL_RWops* stream) { return IMG_SavePNG_RW(ToSurface(*this).get(), stream, 0); });
}

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const {
    if (IsEmpty()) return {};
    const Surface paper = NewSurface(width_, height_);
    SDL_FillRect(paper.get(), nullptr, SDL_MapRGB(paper->format, kFull, kFull, kFull));
    SDL_BlitSurface(ToSurface(*this).get(), nullptr, paper.get(), nullptr);
    return Encode([&](SDL_RWops* stream) { return IMG_SaveJPG_RW(paper.get(), stream, 0, quality); });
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
