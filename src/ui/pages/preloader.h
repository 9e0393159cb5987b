// Loads a list of pictures into tables, for page managers, views and popups alike.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/res_manager.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace pavolia {

/// One entry of a preload list.
struct PreloadAsset {
    enum class AssetPath { StreamingAssets, Resources };
    /// `Sprites` are all the pictures of a folder of the built-in resources.
    enum class AssetType { Sprite, Texture2D, Sprites };
    enum class Wrap { Clamp, Repeat };

    static void Describe(Type<PreloadAsset>& type);

    /// Also the key in the tables.
    std::string path;
    AssetPath folder = AssetPath::StreamingAssets;
    AssetType type = AssetType::Sprite;
    SpriteMeshType meshType = SpriteMeshType::FullRect;
    Vec2 pivot{0.5f};
    bool readable = false;
    /// On a page: keep it for the whole run.
    bool cache = false;
    Wrap warpMode = Wrap::Clamp;
};

EnumNames<PreloadAsset::AssetPath> NamesOf(PreloadAsset::AssetPath);
EnumNames<PreloadAsset::AssetType> NamesOf(PreloadAsset::AssetType);
EnumNames<PreloadAsset::Wrap> NamesOf(PreloadAsset::Wrap);

using SpriteTable = std::map<std::string, Shared<Sprite>>;
using TextureTable = std::map<std::string, Shared<Texture>>;

/// Pictures by path. One that could not be read is absent, so `[]` gives none.
struct PictureTables {
    /// Lets go of every picture; whatever still shows one keeps it.
    void FreePictures();

    SpriteTable loadedSprite;
    TextureTable loadedTexture2D;
};

/// Ends 0.1 s after the last picture, or at once for an empty list. Those marked `cache` go into `cached`. A picture
/// that cannot be read is logged and counts as finished. The tables must outlive `owner`.
Routine Preload(Ref<Component> owner, std::vector<PreloadAsset> assets, PictureTables& tables, PictureTables& cached);

}  // namespace pavolia
