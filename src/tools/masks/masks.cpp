/*
 * Each mask turns its rectangle into shader values and writes them to its materials. UpdateClip
 * walks the list and leaves the choice of properties to the subclass's WriteTo; it runs on the
 * first frame and again from LateTick, so the values follow the object. Corners and OriginAndSize
 * pack a rectangle differently, and a shader must read a vector in the layout it was written in.
 */
#include "tools/masks/masks.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

/// The red frame that shows a mask's rectangle to whoever lays out the scene.
class MaskGuide : public Renderer {
public:
    MaskGuide() { sortingLayer = kSortingLayers.back(); }

    Rect LocalBounds() const override { return mask ? mask->maskSize : Rect(); }

    void Draw(Batcher& batcher) override {
        constexpr Color kRed{1, 0, 0, 1};
        constexpr float kHalfWidth = 0.01f;
        // Undoes the world scale, which WorldMatrix puts back: at scale 2 the reach is 0.005 here
        // and 0.01 in the world.
        const Vec2 reach = kHalfWidth / glm::abs(Vec2(Object()->WorldScale()));
        const Vec2 low = LocalBounds().Min();
        const Vec2 high = LocalBounds().Max();
        // The upper left corner yields the left and top edges, the lower right one the bottom and
        // right.
        for (const Vec2 corner : {Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
            for (const Rect edge :
                 {Rect::Between(low - reach, corner + reach), Rect::Between(corner - reach, high + reach)}) {
                batcher.AddQuad(edge, kWholeTexture, Object()->WorldMatrix(), {}, kRed);
            }
        }
    }

    Ref<Mask> mask;
};

}  // namespace

PAVOLIA_COMPONENT(SpriteMask);
PAVOLIA_COMPONENT(SpriteTextureRectMask);
PAVOLIA_COMPONENT(UIMask);

void Mask::Describe(Type<Mask>& type) {
    type.Field("maskSize", &Mask::maskSize)
        .Field("maskMaterials", &Mask::maskMaterials)
        .Method("UpdateClip", &Mask::UpdateClip);
}

void Mask::UpdateClip() {
    for (const auto& material : maskMaterials) WriteTo(*material);
}

void Mask::OnDrawEditorGuides() {
    Object()->GetOrAddComponent<MaskGuide>()->mask = this;
}

Vec4 Mask::Corners(Rect rect) const {
    const Affine& toWorld = Object()->WorldMatrix();
    return {toWorld.Point(rect.Min()), toWorld.Point(rect.Max())};
}

Vec4 Mask::OriginAndSize(Rect rect) const {
    // A rectangle from -1 to 1 both ways, at scale 2 and position (3, 0), gives origin (1, -2) and
    // size (4, 4).
    const Vec2 scale = Object()->WorldScale();
    return {rect.Min() * scale + Vec2(Object()->Position()), rect.Size() * scale};
}

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Base<Mask>()
        .Field("isTextureMask", &SpriteMask::isTextureMask)
        .Field("updateAlways", &SpriteMask::updateAlways);
}

void SpriteMask::LateTick() {
    // With updateAlways off, a moved object keeps its old clip until UpdateClip is called.
    if (updateAlways) UpdateClip();
}

void SpriteMask::WriteTo(Material& material) const {
    material.SetVector("_MaskClip", Corners(maskSize));
}

void SpriteTextureRectMask::Describe(Type<SpriteTextureRectMask>& type) {
    type.Base<Mask>()
        .Field("textureSize", &SpriteTextureRectMask::textureSize)
        .Field("isTextureMask", &SpriteTextureRectMask::isTextureMask)
        .Field("maskTexture", &SpriteTextureRectMask::maskTexture);
}

void SpriteTextureRectMask::WriteTo(Material& material) const {
    // The flag picks the layout of this vector, so the shader needs both together.
    material.SetVector("_ClipRect", isTextureMask ? OriginAndSize(textureSize) : Corners(textureSize));
    material.SetVector("_ClipRect2", Corners(maskSize));
    material.SetFloat("_IsTextureMask", isTextureMask);
    // Without a texture the material keeps whichever one it had.
    if (maskTexture) material.SetTexture("_MaskTex", maskTexture);
}

void UIMask::WriteTo(Material& material) const {
    material.SetVector("_UIClipRect", OriginAndSize(maskSize));
}

}  // namespace pavolia
