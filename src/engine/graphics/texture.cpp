/*
 * Keeps a picture in memory, on the graphics card or in both, and moves it between them on demand.
 * SetPixels stores it in memory, and the first Bind or framebuffer use uploads it, dropping the
 * memory copy unless the texture is readable. Pixels brings it back from the card when that copy
 * is gone. Memory holds straight colour and the card premultiplied colour, so each crossing
 * converts. The GL calls need a current context, but decoding and SetPixels on a new texture make
 * none.
 */
#include "engine/graphics/texture.h"

#include <atomic>
#include <utility>

#include "engine/assets/content.h"
#include "engine/graphics/background_load.h"
#include "engine/graphics/gpu.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

constexpr int kFull = 255;

// The size of all live textures, four channels to a pixel. Each counts once, whether its pixels
// are in memory, on the card or in both.
std::atomic<std::ptrdiff_t> bytesHeld = 0;

/// The graphics card holds premultiplied colour, so that filtering cannot bleed the colour of clear pixels, and holds
/// it in its own order of bytes.
Bitmap ForGraphicsCard(Bitmap bitmap) {
    const bool blueFirst = gpu::TextureFormat() == GL_BGRA_EXT;
    std::uint8_t* end = bitmap.Bytes().data() + bitmap.Bytes().size();
    for (std::uint8_t* pixel = bitmap.Bytes().data(); pixel != end; pixel += Bitmap::kChannels) {
        // Comes before the test for full alpha, because opaque pixels need the swap too.
        if (blueFirst) std::swap(pixel[0], pixel[2]);
        const int alpha = pixel[3];
        if (alpha == kFull) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Rounds down: 200 at alpha 128 becomes 100.
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * alpha / kFull);
        }
    }
    return bitmap;
}

void Unpremultiply(Bitmap& bitmap) {
    std::uint8_t* end = bitmap.Bytes().data() + bitmap.Bytes().size();
    for (std::uint8_t* pixel = bitmap.Bytes().data(); pixel != end; pixel += Bitmap::kChannels) {
        const int alpha = pixel[3];
        // Alpha 0 would divide by zero, and its colour is lost anyway; full alpha needs no change.
        if (alpha == 0 || alpha == kFull) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Rounds to nearest, but what the upload cut off stays lost: 100 at alpha 128 comes
            // back as 199, not 200. The limit is for colour brighter than its alpha, which drawing
            // can leave: 150 at alpha 100 would give 383.
            pixel[channel] = static_cast<std::uint8_t>(std::min((pixel[channel] * kFull + alpha / 2) / alpha, kFull));
        }
    }
}

}  // namespace

Texture::Texture(Bitmap picture, bool readable) : keepsPixels_(readable) {
    SetPixels(std::move(picture));
}

Texture::~Texture() {
    Release();
}

Shared<Texture> Texture::Load(const std::string& path) {
    return LoadWithinPatience(path);
}

std::optional<std::string> Texture::FileOf(const std::string& path) {
    return Content::Find("pictures/" + path + ".png");
}

Shared<Texture> Texture::LoadFile(const std::string& path, const std::optional<std::string>& file,
                                  std::string* failure) {
    if (!file) {
        const std::string missing = fmt::format("There is no picture '{}'", path);
        // A caller that passes `failure` gets the message in place of the log. The cast to void
        // gives both branches the same type.
        failure ? void(*failure = missing) : LogWarning("{}", missing);
        return nullptr;
    }
    const FileRead read = ReadFile(*file);
    std::string error;
    // Not readable, so the memory copy goes at the first upload.
    auto texture = read.error.empty() ? Decode(read.bytes, false, &error) : nullptr;
    if (!texture) {
        // A read's error names the file itself.
        const std::string refused = read.error.empty()
                                        ? fmt::format("The picture '{}' is refused: {}: {}", path, *file, error)
                                        : fmt::format("The picture '{}' is refused: {}", path, read.error);
        failure ? void(*failure = refused) : LogError("{}", refused);
        return nullptr;
    }
    // For "ui/button" this is "button". Without a slash, rfind gives npos, which wraps to 0 when 1
    // is added, and the whole path is kept.
    texture->name = path.substr(path.rfind('/') + 1);
    return texture;
}

Shared<Texture> Texture::Decode(std::span<const std::uint8_t> file, bool readable, std::string* error) {
    std::optional<Bitmap> picture = Bitmap::Decode(file, error);
    return picture ? std::make_shared<Texture>(std::move(*picture), readable) : nullptr;
}

Shared<Texture> Texture::Decode(std::string_view file, bool readable, std::string* error) {
    return Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}, readable, error);
}

std::size_t Texture::BytesHeld() {
    return static_cast<std::size_t>(bytesHeld);
}

const Bitmap& Texture::Pixels() const {
    // The copy in memory is current whenever there is one, since BindAsTarget drops it before
    // anything is drawn.
    if (!pixels_.IsEmpty()) return pixels_;
    GLint target = 0;
    // The target in use is put back afterwards, so that reading pixels in the middle of drawing
    // does not redirect what follows.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    BindFramebuffer();
    pixels_ = Bitmap(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.Bytes().data());
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    Unpremultiply(pixels_);
    return pixels_;
}

void Texture::SetPixels(Bitmap picture) {
    // Must come before the new size is set, because Release takes the old size off the total.
    Release();
    // An empty picture becomes a single pixel, so the size is never zero.
    pixels_ = picture.IsEmpty() ? Bitmap(1, 1) : std::move(picture);
    width_ = pixels_.Width();
    height_ = pixels_.Height();
    bytesHeld += std::ssize(pixels_.Bytes());
}

void Texture::Paste(int x, int y, const Bitmap& patch) {
    pixels_.Paste(x, y, patch);
    // Not uploaded yet: the first upload will take the patched pixels along.
    if (!handle_) return;
    const glm::ivec2 min = glm::max(glm::ivec2(x, y), 0);
    const glm::ivec2 max = glm::min(glm::ivec2(x + patch.Width(), y + patch.Height()), glm::ivec2(width_, height_));
    // Only the part inside the texture may be sent, as GL refuses an area that sticks out. A 10 by
    // 10 patch at (-3, 0) on a large texture is cropped to its columns 3 to 9 and sent to (0, 0).
    const Bitmap inside = ForGraphicsCard(patch.Crop(Rect::Between(min - glm::ivec2(x, y), max - glm::ivec2(x, y))));
    if (inside.IsEmpty()) return;
    // A patch can only take opacity away: covering the last clear pixel does not bring it back
    // until the next upload.
    opaque_ = opaque_ && inside.IsOpaque();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, min.y, inside.Width(), inside.Height(), gpu::TextureFormat(),
                    GL_UNSIGNED_BYTE, inside.Bytes().data());
}

void Texture::Bind() const {
    if (!handle_) Upload();
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The wrap mode is a plain field that can change at any time, so it is compared here with what
    // the card was last told. It must follow the bind, since GL sets parameters on the bound
    // texture.
    if (boundWrapMode_ == wrapMode) return;
    boundWrapMode_ = wrapMode;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::BindAsTarget() {
    // Has to come first: it may upload, which needs the pixels cleared below and sets `opaque_`
    // anew.
    BindFramebuffer();
    // Drawing makes this copy stale, so the next call to Pixels reads from the card.
    pixels_ = {};
    opaque_ = false;
}

void Texture::Upload() const {
    gpu::Require();
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The default filter of GL expects mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Must be asked before the next line, which may give the pixels away.
    opaque_ = pixels_.IsOpaque();
    const Bitmap sent = ForGraphicsCard(keepsPixels_ ? Bitmap(pixels_) : std::exchange(pixels_, {}));
    const GLenum format = gpu::TextureFormat();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format, GL_UNSIGNED_BYTE,
                 sent.Bytes().data());
}

void Texture::BindFramebuffer() const {
    if (!handle_) Upload();
    const bool isNew = framebuffer_ == 0;
    if (isNew) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The attachment stays with the framebuffer, so it is made only once. SetPixels releases both
    // together, so a framebuffer never outlives its texture.
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
}

void Texture::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (handle_) glDeleteTextures(1, &handle_);
    framebuffer_ = 0;
    handle_ = 0;
    // A new texture starts with GL's own wrap mode, so the next Bind has to set it again.
    boundWrapMode_.reset();
    // Counted from the size and not from `pixels_`, which may already be empty after an upload.
    bytesHeld -= static_cast<std::ptrdiff_t>(width_) * height_ * Bitmap::kChannels;
}

}  // namespace pavolia
