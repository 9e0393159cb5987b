/*
 * Preload walks the list, skips what the chosen table already holds, and starts a routine on the
 * owner for each other single picture, so that they load side by side. Whole folders are read on
 * the spot instead. The loaders write straight into the tables under the asset's path, the same
 * key that Holds checks, and Preload ends after the slowest of them.
 */
#include "ui/pages/preloader.h"

#include "core/streaming_read.h"
#include "engine/graphics/background_load.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

using AssetPath = PreloadAsset::AssetPath;
using AssetType = PreloadAsset::AssetType;

constexpr float kSettleSeconds = 0.1f;

// A key alone is not enough: looking up a missing path with `[]` leaves an empty entry, and such a
// picture still has to be loaded. A folder is looked up among the textures, under its own path.
bool Holds(const PictureTables& tables, const PreloadAsset& asset) {
    const auto holds = [&](const auto& table) { return table.contains(asset.path) && table.at(asset.path); };
    return asset.type == AssetType::Sprite ? holds(tables.loadedSprite) : holds(tables.loadedTexture2D);
}

void LoadFolder(const std::string& path, PictureTables& tables) {
    const auto sprites = Sprite::LoadAll(path);
    if (sprites.empty()) return LogError("There are no pictures in {}", path);
    // A picture "star" in the folder "UI/icons" gets the key "UI/icons/star". Of two with the same
    // name the later stays.
    for (const auto& sprite : sprites) tables.loadedSprite[path + "/" + sprite->name] = sprite;
    // Marks the folder as loaded, since Holds looks for this key; without it each Preload would
    // read the folder again. The check for an empty folder makes front() valid.
    tables.loadedTexture2D[path] = sprites.front()->texture;
}

template <class Picture>
Routine LoadResource(std::string path, std::map<std::string, Shared<Picture>>& table) {
    Shared<Picture> picture;
    co_await LoadInBackground(path, picture);
    table[path] = picture;
}

// Takes the asset by value, so that it stays valid while the read is suspended, whatever becomes
// of the list.
Routine LoadStreaming(PreloadAsset asset, PictureTables& tables) {
    auto reading = ReadStreamingPicture(asset.path, asset.readable);
    const PictureRead read = co_await reading;
    if (!read.texture) {
        LogError("{}", read.error);
    } else if (asset.type != AssetType::Sprites) {
        read.texture->wrapMode = asset.warpMode == PreloadAsset::Wrap::Repeat ? WrapMode::Repeat : WrapMode::Clamp;
        // A sprite lands in both tables: its texture here, and the sprite made from that texture
        // below.
        tables.loadedTexture2D[asset.path] = read.texture;
        if (asset.type == AssetType::Sprite)
            tables.loadedSprite[asset.path] = Sprite::Create(read.texture, asset.pivot);
    }
}

}  // namespace

// The argument has no name because only its type matters, to pick the overload for the enum.
EnumNames<AssetPath> NamesOf(AssetPath) {
    return {{"StreamingAssets", AssetPath::StreamingAssets}, {"Resources", AssetPath::Resources}};
}

EnumNames<AssetType> NamesOf(AssetType) {
    return {{"Sprite", AssetType::Sprite}, {"Texture2D", AssetType::Texture2D}, {"Sprites", AssetType::Sprites}};
}

EnumNames<PreloadAsset::Wrap> NamesOf(PreloadAsset::Wrap) {
    return {{"Clamp", PreloadAsset::Wrap::Clamp}, {"Repeat", PreloadAsset::Wrap::Repeat}};
}

void PreloadAsset::Describe(Type<PreloadAsset>& type) {
    type.Field("path", &PreloadAsset::path)
        .Field("folder", &PreloadAsset::folder)
        .Field("type", &PreloadAsset::type)
        .Field("meshType", &PreloadAsset::meshType)
        .Field("pivot", &PreloadAsset::pivot)
        .Field("readable", &PreloadAsset::readable)
        .Field("cache", &PreloadAsset::cache)
        .Field("warpMode", &PreloadAsset::warpMode);
}

void PictureTables::FreePictures() {
    loadedSprite.clear();
    loadedTexture2D.clear();
}

Routine Preload(Ref<Component> owner, std::vector<PreloadAsset> assets, PictureTables& tables, PictureTables& cached) {
    if (assets.empty()) co_return;
    std::vector<RoutineHandle> reads;
    for (const PreloadAsset& asset : assets) {
        PictureTables& target = asset.cache ? cached : tables;
        // Sees finished loads only, so a path listed twice may be read twice, with the later
        // result kept.
        if (Holds(target, asset)) continue;
        if (asset.folder == AssetPath::StreamingAssets) {
            // Started and not awaited here, or the pictures would load one after another.
            reads.push_back(owner->StartRoutine(LoadStreaming(asset, target)));
        } else if (asset.type == AssetType::Sprite) {
            reads.push_back(owner->StartRoutine(LoadResource(asset.path, target.loadedSprite)));
        } else if (asset.type == AssetType::Texture2D) {
            reads.push_back(owner->StartRoutine(LoadResource(asset.path, target.loadedTexture2D)));
        } else {
            // Runs to its end within this call, so a large folder holds up the frame.
            LoadFolder(asset.path, target);
        }
    }
    // The order of waiting does not matter: all are under way, and the loop ends with the slowest.
    for (const RoutineHandle& read : reads) co_await read;
    co_await Wait(kSettleSeconds);
}

}  // namespace pavolia
