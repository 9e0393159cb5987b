/*
 * Draws sprites whole, sliced into nine or partly filled, and textures whole. Areas and cuts are
 * worked out as fractions from 0 to 1, which `PartOf` applies alike to the rectangle on the canvas
 * and to the picture's place in its texture. On loading, an image or raw image that was given no
 * size takes that of its picture.
 */
#include "engine/canvas/image.h"

#include "engine/scene/type.h"

namespace pavolia {
namespace {

/// The part of `whole` that `fractions` of its sides mark out.
Rect PartOf(Rect whole, Rect fractions) {
    // A whole from 10 to 30 with fractions from 0.25 to 0.5 gives 15 to 20.
    return Rect::Between(whole.Min() + fractions.Min() * whole.Size(), whole.Min() + fractions.Max() * whole.Size());
}

Rect FilledPart(FillOrigin origin, float amount) {
    switch (origin) {
        case FillOrigin::Left:
            return {0, 0, amount, 1};
        case FillOrigin::Right:
            // The part stays against its own side: an amount of 0.25 covers 0.75 to 1.
            return {1 - amount, 0, amount, 1};
        case FillOrigin::Bottom:
            return {0, 0, 1, amount};
        case FillOrigin::Top:
            return {0, 1 - amount, 1, amount};
    }
    return kWholeTexture;
}

void AddSlices(Mesh& mesh, const Sprite& sprite, Rect area, Color color) {
    if (area.width <= 0 || area.height <= 0) return;
    // Borders are stored as left, bottom, right, top, and become fractions of the picture here.
    const Vec2 low = Vec2(sprite.border[0], sprite.border[1]) / sprite.rect.Size();
    const Vec2 high = Vec2(sprite.border[2], sprite.border[3]) / sprite.rect.Size();
    // The borders keep their size, unless the rectangle is too small even for them.
    const Vec2 toArea = 1.0f / glm::max(area.Size() / sprite.Size(), low + high);
    const std::array<Vec2, 4> uvCuts{Vec2(0), low, 1.0f - high, Vec2(1)};
    // Borders of 0.2 on a sprite 100 wide, in an area 300 wide, are scaled by 1/3 and still
    // measure 20. In an area 20 wide the scale is 1/0.4, so each border takes half and the middle
    // vanishes.
    const std::array<Vec2, 4> areaCuts{Vec2(0), low * toArea, 1.0f - high * toArea, Vec2(1)};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto slice = [&](const std::array<Vec2, 4>& cuts) {
                return Rect::Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
            };
            const Rect part = slice(areaCuts);
            // A border of zero or a squeezed-out middle leaves nothing to draw.
            if (part.width <= 0 || part.height <= 0) continue;
            mesh.AddQuad(PartOf(area, part), PartOf(sprite.Uv(), slice(uvCuts)), color);
        }
    }
}

}  // namespace

PAVOLIA_COMPONENT(Image);
PAVOLIA_COMPONENT(RawImage);

EnumNames<ImageType> NamesOf(ImageType) {
    return {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
}

EnumNames<FillOrigin> NamesOf(FillOrigin) {
    using enum FillOrigin;
    return {{"Left", Left}, {"Right", Right}, {"Bottom", Bottom}, {"Top", Top}};
}

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite, &Image::showsPicture_)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount);
}

const Texture* Image::MainTexture() const {
    return sprite ? sprite->texture.get() : nullptr;
}

void Image::FillMesh(Mesh& mesh) {
    // Without a sprite, the plain coloured rectangle is drawn only while `showsPicture_` is off.
    if (!sprite && showsPicture_) return;
    // Slices use the whole rectangle, so `preserveAspect` has no effect on them.
    if (sprite && type == ImageType::Sliced) return AddSlices(mesh, *sprite, Object()->LocalRect(), color);
    const Rect part = type == ImageType::Filled ? FilledPart(fillOrigin, Clamp01(fillAmount)) : kWholeTexture;
    // The same part cuts the area and the picture, so a changing fill uncovers the picture instead
    // of squeezing it.
    mesh.AddQuad(PartOf(PictureArea(), part), PartOf(sprite ? sprite->Uv() : kWholeTexture, part), color);
}

void Image::SetNativeSize() {
    if (sprite) SetFixedSize(sprite->Size());
}

void Image::OnLoaded() {
    // This is noted first, because `SetNativeSize` gives the object a size and `IsUnsized` would
    // then answer differently.
    takesPictureSize_ = IsUnsized();
    if (!sprite || !takesPictureSize_) return;
    if (!Object()->HasOwnPivot()) Object()->SetPivot(sprite->pivot);
    SetNativeSize();
}

Rect Image::PictureArea() const {
    const Rect rect = Object()->LocalRect();
    if (!preserveAspect || !sprite) return rect;
    const Vec2 zoom = rect.Size() / sprite->Size();
    // The smaller zoom fits both ways: a sprite of 50 by 50 in 200 by 100 has zooms of 4 and 2,
    // and is drawn 100 by 100.
    const Vec2 size = sprite->Size() * std::min(zoom.x, zoom.y);
    // The picture is laid around the pivot, which is the origin of the object's space. A pivot of
    // 0.5 leaves equal room on both sides, and one of 0 puts the picture against the left or
    // bottom edge.
    const Vec2 min = -Object()->Pivot() * size;
    return Rect::Between(min, min + size);
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture);
}

void RawImage::FillMesh(Mesh& mesh) {
    mesh.AddQuad(Object()->LocalRect(), kWholeTexture, color);
}

void RawImage::SetNativeSize() {
    if (texture) SetFixedSize(texture->Size());
}

void RawImage::OnLoaded() {
    // A size or stretching anchors given to the object win over the texture's own size.
    if (IsUnsized()) SetNativeSize();
}

}  // namespace pavolia
