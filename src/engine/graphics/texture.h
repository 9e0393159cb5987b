// A picture that can be drawn. It reaches the graphics card only when it first is.
#pragma once

#include <memory>
#include <string>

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

    /// The baked picture `pictures/<path>.png`; null if it is missing or damaged.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// Null if the bytes are not a PNG or JPEG picture.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> file, bool readable = false);
    /// What all textures alive hold, at four bytes to a pixel.
    static std::size_t BytesHeld();

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    /// Valid until the texture is next drawn or changed.
    const Bitmap& Pixels() const;
    /// Replaces the whole picture, and with it the size.
    void SetPixels(Bitmap picture);
    /// Replaces a part; (x, y) counts from the bottom left.
    void Paste(int x, int y, const Bitmap& patch);

    /// For the renderer: binds it to the active texture unit, uploading it if need be.
    void Bind() const;
    /// For the renderer: whether it hides all that lies behind it.
    bool IsOpaque() const { return opaque; }

    std::string name;
    WrapMode wrapMode = WrapMode::Clamp;

protected:
    /// Makes it what the graphics card draws into; the copy in main memory is then out of date.
    void BindAsTarget();

private:
    void Upload() const;
    void BindFramebuffer() const;
    void Release();

    int width = 0;
    int height = 0;
    bool opaque = false;
    mutable bool keepsPixels;
    mutable Bitmap pixels;
    mutable unsigned handle = 0;
    mutable unsigned framebuffer = 0;
    mutable std::optional<WrapMode> boundWrapMode;
};

}  // namespace pavolia
