// A rectangle of a texture with a pivot and a size in the world.
#pragma once

#include "engine/graphics/texture.h"

namespace pavolia {

class Sprite {
public:
    /// Covers the whole texture and takes its name; null for a null texture.
    static Shared<Sprite> Create(Shared<Texture> texture, Vec2 pivot = Vec2(0.5f));
    static Shared<Sprite> Create(Shared<Texture> texture, Rect rect, Vec2 pivot = Vec2(0.5f));
    /// The baked picture `pictures/<path>.png`, named by the last part of its path; null if missing or damaged.
    static Shared<Sprite> Load(const std::string& path);
    /// Every picture directly in `pictures/<folder>`, by name.
    static std::vector<Shared<Sprite>> LoadAll(const std::string& folder);
    /// The paths that `LoadAll` loads.
    static std::vector<std::string> PathsIn(const std::string& folder);

    /// In design pixels, however finely it was baked: its native size on a canvas.
    Vec2 Size() const { return rect.Size() * (kPixelsPerUnit / pixelsPerUnit); }
    /// In world units, around the pivot.
    Rect Bounds() const;
    /// `rect` in fractions of the texture.
    Rect Uv() const;

    std::string name;
    Shared<Texture> texture;
    Rect rect;         ///< Texture pixels, from the bottom left.
    Vec2 pivot{0.5f};  ///< Fractions of `rect`, from the bottom left.
    Vec4 border{0};    ///< Texture pixels that slicing keeps: left, bottom, right, top.
    float pixelsPerUnit = kPixelsPerUnit;
};

}  // namespace pavolia
