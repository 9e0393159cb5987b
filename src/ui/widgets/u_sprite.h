// A sprite that can be skewed and tilted: `USprite` among the sprites, `USpriteUI` on a canvas.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/graphics/sprite.h"
#include "ui/widgets/tinted_renderer.h"

namespace pavolia {

/// What the two have in common. `Drawer` is the kind of component that draws; it has a `color` and a `material`.
template <class Drawer>
class SkewedSprite : public Drawer {
public:
    const Shared<Sprite>& sprite() const { return m_Sprite; }
    virtual void SetSprite(Shared<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// In pixels; zero without a sprite.
    Vec2 size() const { return m_Sprite ? m_Sprite->Size() : Vec2(0); }
    Vec2 pivot() const { return m_Pivot; }
    /// Each part is kept between 0 and 1.
    void SetPivot(Vec2 pivot) { m_Pivot = glm::clamp(pivot, 0.0f, 1.0f); }
    float skewX() const { return m_skewX; }
    float skewY() const { return m_skewY; }
    /// A skew beyond -2 to 2 is ignored.
    void SetSkewX(float skew);
    void SetSkewY(float skew);

    /// Top right, bottom right, bottom left, top left, as they are before the tilt foreshortens them.
    const Mesh& mesh() const { return m_Mesh; }
    /// Every late tick does this, and so picks up whatever has changed.
    void UpdateMeshAndUV();
    void UpdateVertex();
    void UpdateVertexColor();

    /// Degrees about x and about y; an object itself turns only about z.
    Vec2 tilt{0};
    /// Whether the tilt also makes the nearer edge longer, and by how much.
    bool rotatePerspective = true;
    float perspectiveRange = 1;

protected:
    explicit SkewedSprite(float unitsPerPixel) : unitsPerPixel_(unitsPerPixel) {}

    template <class Widget>
    static void DescribeSprite(Type<Widget>& type);

    void OnLoaded() override;
    void LateTick() override { UpdateMeshAndUV(); }

    /// How the tilted plane looks from the front.
    Affine Foreshortening() const;
    const Texture* SpriteTexture() const { return m_Sprite ? m_Sprite->texture.get() : nullptr; }

private:
    float unitsPerPixel_;
    Shared<Sprite> m_Sprite;
    Vec2 m_Pivot{0.5f};
    float m_skewX = 0;
    float m_skewY = 0;
    Mesh m_Mesh;
};

class USprite : public SkewedSprite<TintedRenderer> {
public:
    static void Describe(Type<USprite>& type);

    USprite() : SkewedSprite(1 / kPixelsPerUnit) {}

    void Draw(Batcher& batcher) override;
    Rect LocalBounds() const override { return BoundsOf(mesh().Bounds(), Foreshortening()); }
};

/// Its rectangle takes the size of its mesh.
class USpriteUI : public SkewedSprite<Graphic> {
public:
    static void Describe(Type<USpriteUI>& type);

    USpriteUI() : SkewedSprite(1) {}

    void SetSprite(Shared<Sprite> sprite) override;
    const Texture* MainTexture() const override { return SpriteTexture(); }
    void FillMesh(Mesh& drawn) override;

protected:
    void LateTick() override;
};

extern template class SkewedSprite<TintedRenderer>;
extern template class SkewedSprite<Graphic>;

}  // namespace pavolia
