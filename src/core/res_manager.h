// Loads sprites, textures and atlases, a few at a time, and keeps them by path until the scene changes.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"

namespace pavolia {

enum class FileForms;

/// Every sprite is drawn as its rectangle; the choice only travels with a request.
enum class SpriteMeshType { FullRect, Tight };
inline EnumNames<SpriteMeshType> NamesOf(SpriteMeshType) {
    return {{"FullRect", SpriteMeshType::FullRect}, {"Tight", SpriteMeshType::Tight}};
}

class ResManager : public Singleton<ResManager> {
public:
    /// `Sprites` is an atlas: an XML file beside its PNG, or a folder of the resources.
    enum class AssetType { Sprite, Texture2D, Sprites };
    enum class AssetPath { StreamingAssets, Resources };

    /// A request and, once it is loaded, its result.
    struct Asset {
        Asset() = default;
        Asset(std::string assetUrl, AssetType assetType, AssetPath source, bool isCached = false)
            : url(std::move(assetUrl)), type(assetType), path(source), cached(isCached) {}

        void Dispose();
        std::string pathName() const;

        std::string url;
        AssetType type = AssetType::Sprite;
        AssetPath path = AssetPath::StreamingAssets;
        SpriteMeshType meshType = SpriteMeshType::FullRect;
        bool textureReadonly = true;
        /// For `Texture2D` only.
        WrapMode warpMode = WrapMode::Clamp;
        /// Keeps its pictures when the scene changes, though the loader forgets it.
        bool cached = false;

        std::map<std::string, Shared<Sprite>> sprites;
        Shared<Sprite> sprite;
        Shared<Texture> texture;
    };

    struct PathUtil {
        /// With a closing slash.
        static std::string streamingAssetPath();
    };

    using AssetGroup = std::vector<Shared<Asset>>;
    using OnAsset = std::function<void(const Shared<Asset>&)>;

    static void Describe(Type<ResManager>& type);

    static bool IsInited() { return Existing(); }
    static std::string streamingAssetPath() { return PathUtil::streamingAssetPath(); }
    static std::string ReverseBytes(const std::string& bytes) { return {bytes.rbegin(), bytes.rend()}; }

    /// `onLoaded` gets the loader's record, which is `asset` only for the first request of a path. It is not called
    /// when the load fails or `owner` is gone.
    void LoadAsset(Shared<Asset> asset, Ref<Tracked> owner = nullptr, OnAsset onLoaded = {});
    void LoadGroup(const AssetGroup& assetGroup, Ref<Tracked> owner, std::function<void(const AssetGroup&)> onLoaded,
                   std::function<void(const AssetGroup&, float)> onProgress = {});
    /// None unless it is loaded.
    Shared<Asset> GetAsset(const std::string& url, AssetPath path) const;

    /// Lets go of the pictures; whatever still shows one keeps it.
    void DisposeAsset(const std::string& url, AssetPath path);
    void DisposeAsset(Asset& asset);
    /// Also ends the loads in progress, which do not call back.
    void DisposeAll(bool containCache);

    bool disposeAssetsOnSceneLoad = true;
    /// Tries the reversed ".txt" form of a streaming file before the plain one.
    bool priorityLoadEncrypted = true;
    int maxLoadingCount = 5;
    /// Logs failed loads.
    bool debug = true;

protected:
    void OnCreate() override;
    void PhysicsTick() override;

private:
    struct Request {
        void Answer(Shared<Asset> asset) const;

        std::string key;
        Ref<Tracked> owner;
        OnAsset onLoaded;
    };

    Routine Load(Shared<Asset> asset, Request request);
    Routine ReadPicture(Shared<Asset> asset, std::string& error);
    Routine ReadAtlas(Shared<Asset> asset, std::string& error);
    FileForms Forms() const;

    std::map<std::string, Shared<Asset>> m_LoadedKV;
    /// From the request to the end of the load.
    std::set<std::string> m_LoadingAssets;
    /// Requests for what another request is loading.
    std::vector<Request> waiting_;
    int m_CurrentCount = 0;
};

}  // namespace pavolia
