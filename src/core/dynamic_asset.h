// Shows a streaming picture, or a frame of a streaming atlas, on its object's image or sprite renderer or in a
// material.
#pragma once

#include "core/res_manager.h"
#include "engine/graphics/material.h"

namespace pavolia {

class DynamicAsset : public Component {
public:
    static void Describe(Type<DynamicAsset>& type);

    /// Loads the pictures of all, each once, and then shows them together. The callbacks go with `owner`.
    static void Init(const std::vector<Ref<DynamicAsset>>& dynamicAssets, Ref<Tracked> owner,
                     std::function<void()> onInited, std::function<void(float)> onProgress = {});
    static Shared<ResManager::Asset> CreateAsset(const std::string& url);
    /// What an image shows while it has no picture; without a sprite it would be a white box.
    static const Shared<Sprite>& transparentSprite();

    virtual void LoadSprite();
    virtual void ShowSprite();
    virtual void RemoveSprite(bool disposeAsset);

    const std::string& url() const { return _url; }
    void SetUrl(const std::string& newUrl);
    const std::string& frameName() const { return _frameName; }
    void SetFrameName(const std::string& newFrameName);
    const Shared<ResManager::Asset>& asset() const { return _asset; }

    bool autoLoad = false;
    bool replaceMatTexture = false;
    Shared<Material> material;
    std::string nameId{Material::kMainTexture};
    /// Puts `prevTex` into the material when this is deactivated or the picture is removed.
    bool restoreOnDisable = false;
    Shared<Texture> prevTex;
    bool textureReadonly = true;
    bool cacheAsset = false;
    bool autoDisposeAsset = false;
    /// Raised each time a load has been shown.
    Event<> onInited;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;
    void OnTeardown() override;

private:
    void Display(Shared<Sprite> sprite);
    void RestoreMaterial();

    std::string _url;
    std::string _frameName;
    Shared<ResManager::Asset> _asset;
};

}  // namespace pavolia
