// Pictures on a canvas: `Image` shows a sprite, `RawImage` a texture. Without one they are plain colour, but for an
// `Image` that its file gives a picture: while that picture is missing, it draws nothing.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/graphics/sprite.h"

namespace pavolia {

enum class ImageType { Simple, Sliced, Filled };
EnumNames<ImageType> NamesOf(ImageType);

/// Where a filled image starts.
enum class FillOrigin { Left, Right, Bottom, Top };
EnumNames<FillOrigin> NamesOf(FillOrigin);

/// Loaded on an object without a size, it takes the sprite's size and, unless the object has its own, its pivot.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const Texture* MainTexture() const override;
    void FillMesh(Mesh& mesh) override;
    void SetNativeSize() override;
    /// Whether it was loaded with neither a size nor anchors that stretch it, and so shows its picture's shape.
    bool TakesPictureSize() const { return takesPictureSize_; }

    Shared<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;

protected:
    void OnLoaded() override;

private:
    Rect PictureArea() const;

    bool takesPictureSize_ = false;
    bool showsPicture_ = false;  ///< Its file named a sprite, whether or not it was found.
};

class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    const Texture* MainTexture() const override { return texture.get(); }
    void FillMesh(Mesh& mesh) override;
    void SetNativeSize() override;

    Shared<Texture> texture;

protected:
    void OnLoaded() override;
};

}  // namespace pavolia
