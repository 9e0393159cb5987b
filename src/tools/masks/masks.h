// Masks clip what their materials draw to a rectangle that follows their object; the shaders in `Masks/` do the
// cutting.
#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace pavolia {

class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    /// Gives the materials the rectangle as it is now.
    void UpdateClip();

    void OnFirstFrame() override { UpdateClip(); }
    void LateTick() override { UpdateClip(); }
    void OnDrawEditorGuides() override;

    /// In the object's own space.
    Rect maskSize{0, 0, 1, 1};
    std::vector<MaterialField> maskMaterials;

protected:
    virtual void WriteTo(Material& material) const = 0;

    /// Where the lowest and the highest corner of `rect` are in the world.
    Vec4 Corners(Rect rect) const;
    /// The same as an origin and a size, as if the object were not turned.
    Vec4 OriginAndSize(Rect rect) const;
};

class SpriteMask : public Mask {
public:
    static void Describe(Type<SpriteMask>& type);

    void LateTick() override;

    bool isTextureMask = false;
    bool updateAlways = true;

private:
    void WriteTo(Material& material) const override;
};

/// Also cuts to the opaque part of `maskTexture`, stretched over `textureSize`.
class SpriteTextureRectMask : public Mask {
public:
    static void Describe(Type<SpriteTextureRectMask>& type);

    void Clip() { UpdateClip(); }

    Rect textureSize{0, 0, 1, 1};
    bool isTextureMask = false;
    Shared<Texture> maskTexture;

private:
    void WriteTo(Material& material) const override;
};

class UIMask : public Mask {
public:
    UIMask() { maskSize = {0, 0, 100, 100}; }

    void Clip() { UpdateClip(); }

private:
    void WriteTo(Material& material) const override;
};

}  // namespace pavolia
