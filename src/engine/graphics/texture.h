// A picture that can be drawn. It reaches the graphics card only when it first is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/graphics/bitmap.h"

namespace pavolia {

enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    /// A `readable` texture keeps its pixels in main memory as well, which spares `Pixels` a read-back.
    explicit Texture(Bitmap picture, bool readable = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// The baked picture `pictures/<path>.png`; null, and logged, if it is missing or damaged, or if reading it takes
    /// longer than the main thread may wait (see `LoadWithinPatience`).
    static Shared<Texture> Load(const std::string& path);
    /// Where `Load` finds the file of that picture, if anywhere.
    static std::optional<std::string> FileOf(const std::string& path);
    /// `Load` with the file already found, so that it needs nothing of the engine. Safe from any thread. Given
    /// `failure`, a fault is told there in place of the log.
    static Shared<Texture> LoadFile(const std::string& path, const std::optional<std::string>& file,
                                    std::string* failure = nullptr);
    /// Null if the bytes are not a valid PNG or JPEG picture; `error`, when given, then says why.
    static Shared<Texture> Decode(std::span<const std::uint8_t> file, bool readable = false,
                                  std::string* error = nullptr);
    static Shared<Texture> Decode(std::string_view file, bool readable = false, std::string* error = nullptr);
    /// What all textures alive hold, at four bytes to a pixel.
    static std::size_t BytesHeld();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }

    /// Valid until the texture is next drawn into or changed; a picture read back stays in main memory until then.
    const Bitmap& Pixels() const;
    /// Replaces the whole picture, and with it the size.
    void SetPixels(Bitmap picture);
    /// Replaces a part; (x, y) counts from the bottom left.
    void Paste(int x, int y, const Bitmap& patch);

    /// For the renderer: binds it to the active texture unit, uploading it if need be.
    void Bind() const;
    /// For the renderer, after `Bind`: whether it hides all that lies behind it.
    bool IsOpaque() const { return opaque_; }

    std::string name;
    WrapMode wrapMode = WrapMode::Clamp;

protected:
    /// Makes it what the graphics card draws into; the copy in main memory is then out of date.
    void BindAsTarget();

private:
    void Upload() const;
    void BindFramebuffer() const;
    void Release();

    int width_ = 0;
    int height_ = 0;
    mutable bool opaque_ = false;
    bool keepsPixels_;
    mutable Bitmap pixels_;
    mutable unsigned handle_ = 0;
    mutable unsigned framebuffer_ = 0;
    mutable std::optional<WrapMode> boundWrapMode_;
};

}  // namespace pavolia
