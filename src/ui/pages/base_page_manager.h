// The base of the one manager in each page and level: it preloads the page's pictures and starts its music.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "ui/pages/picture_replacer.h"
#include "ui/pages/preloader.h"

namespace pavolia {

class AudioClip;

/// In `sharedData`: the map level (an int) that a completed level has just opened.
inline constexpr const char* kUnlockedMap = "UnlockedMap";

class BasePageManager : public PictureReplacer {
public:
    using Asset = PreloadAsset;
    using AssetPath = PreloadAsset::AssetPath;
    using AssetType = PreloadAsset::AssetType;
    using Wrap = PreloadAsset::Wrap;

    static void Describe(Type<BasePageManager>& type);

    /// The pictures of the page that is up.
    static SpriteTable& loadedSprite();
    static TextureTable& loadedTexture2D();
    /// Those marked `cache`, which stay for the whole run.
    static SpriteTable& cachedSprite();
    static TextureTable& cachedTexture2D();
    static void DestroyCached();
    /// Values that cross pages.
    static std::map<std::string, std::any>& sharedData();

    virtual void StartPreLoad();
    virtual void PreLoadComplete();
    virtual void displayPreLoadTextures() {}
    void OnTeardown() override;
    /// They go before those that are listed already.
    void AddPreloadAssets(const std::vector<Asset>& assets);

    Shared<AudioClip> bgMusic;
    std::vector<Asset> preLoadTextures;

private:
    Routine RunPreload();
};

}  // namespace pavolia
