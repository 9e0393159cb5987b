/*
 * Fetches a picture through `ResManager` and shows it as a sprite or as a material's texture.
 * `LoadSprite` sends the request; when it is answered, the asset is kept in `_asset` and
 * `ShowSprite` picks the frame from it. A new URL starts this path again, while a new frame name
 * only repeats the last step. `RemoveSprite` takes the picture down and, if asked, disposes of the
 * asset.
 */
#include "core/dynamic_asset.h"

#include "engine/canvas/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

struct TransparentSprite {
    Shared<Sprite> sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(2, 2, kWhite.WithAlpha(0))), Vec2(0));
};

}  // namespace

PAVOLIA_COMPONENT(DynamicAsset);

void DynamicAsset::Describe(Type<DynamicAsset>& type) {
    type.Field("autoLoad", &DynamicAsset::autoLoad)
        .Field("url", &DynamicAsset::_url)
        .Field("frameName", &DynamicAsset::_frameName)
        .Field("replaceMatTexture", &DynamicAsset::replaceMatTexture)
        .Field("material", &DynamicAsset::material)
        .Field("nameId", &DynamicAsset::nameId)
        .Field("restoreOnDisable", &DynamicAsset::restoreOnDisable)
        .Field("prevTex", &DynamicAsset::prevTex)
        .Field("textureReadonly", &DynamicAsset::textureReadonly)
        .Field("cacheAsset", &DynamicAsset::cacheAsset)
        .Field("autoDisposeAsset", &DynamicAsset::autoDisposeAsset)
        .Field("onInited", &DynamicAsset::onInited)
        .Method("LoadSprite", &DynamicAsset::LoadSprite)
        .Method("ShowSprite", &DynamicAsset::ShowSprite)
        .Method("RemoveSprite", &DynamicAsset::RemoveSprite)
        .Method("SetUrl", &DynamicAsset::SetUrl)
        .Method("SetFrameName", &DynamicAsset::SetFrameName);
}

void DynamicAsset::Init(const std::vector<Ref<DynamicAsset>>& dynamicAssets, Ref<Tracked> owner,
                        std::function<void()> onInited, std::function<void(float)> onProgress) {
    ResManager::AssetGroup group;
    std::set<std::string> urls;
    for (const auto& component : dynamicAssets) {
        const std::string& url = component->url();
        // Three components on two URLs give a group of two. Empty URLs are not loaded, but their
        // components still clear themselves in `showAll`.
        if (!url.empty() && urls.insert(url).second) group.push_back(CreateAsset(url));
    }
    const auto showAll = [dynamicAssets, onInited](const ResManager::AssetGroup&) {
        // A component may be gone by the time the load is done, hence the test. Each one left goes
        // through its own `LoadSprite`, which makes a request of its own for the URL.
        for (const auto& component : dynamicAssets) {
            if (component) component->LoadSprite();
        }
        if (onInited) onInited();
    };
    ResManager::Instance()->LoadGroup(group, owner, showAll, [onProgress](const ResManager::AssetGroup&, float done) {
        if (onProgress) onProgress(done);
    });
}

Shared<ResManager::Asset> DynamicAsset::CreateAsset(const std::string& url) {
    // An ".xml" anywhere after the first character makes it an atlas: "ui/icons.xml" is requested
    // as `Sprites`, "ui/icon.png" as `Sprite`.
    const bool isAtlas = url.find(".xml", 1) != url.npos;
    return std::make_shared<ResManager::Asset>(url,
                                               isAtlas ? ResManager::AssetType::Sprites : ResManager::AssetType::Sprite,
                                               ResManager::AssetPath::StreamingAssets);
}

const Shared<Sprite>& DynamicAsset::transparentSprite() {
    return Global<TransparentSprite>().sprite;
}

void DynamicAsset::LoadSprite() {
    if (_url.empty()) return RemoveSprite(false);
    const auto request = CreateAsset(_url);
    request->textureReadonly = textureReadonly;
    ResManager::Instance()->LoadAsset(request, this, [this](const Shared<ResManager::Asset>& loaded) {
        // A slow load must not cover the picture that was asked for after it.
        if (loaded->url != _url) return;
        _asset = loaded;
        if (cacheAsset) _asset->cached = true;
        // Shown before the event is raised, so that listeners find the picture in place.
        ShowSprite();
        onInited.Raise();
    });
}

void DynamicAsset::ShowSprite() {
    // A frame name may be set before the load is done; the load calls this method again.
    if (!_asset) return;
    if (replaceMatTexture) {
        if (material && _asset->texture) material->SetTexture(nameId, _asset->texture);
        return;
    }
    const auto frame = _asset->sprites.find(_frameName);
    // A frame name that the asset lacks falls back to its `sprite`.
    Display(frame == _asset->sprites.end() ? _asset->sprite : frame->second);
}

void DynamicAsset::RemoveSprite(bool disposeAsset) {
    if (replaceMatTexture) {
        RestoreMaterial();
    } else {
        Display(GetComponent<Image>() ? transparentSprite() : nullptr);
    }
    // Without `disposeAsset` the asset is kept, and `ShowSprite` can bring the picture back
    // without a load. Otherwise `_asset` is emptied as well, so that nothing shows a disposed
    // asset later.
    if (disposeAsset && _asset && ResManager::IsInited()) std::exchange(_asset, nullptr)->Dispose();
}

void DynamicAsset::SetUrl(const std::string& newUrl) {
    if (newUrl == _url) return;
    _url = newUrl;
    _url.empty() ? RemoveSprite(false) : LoadSprite();
}

void DynamicAsset::SetFrameName(const std::string& newFrameName) {
    if (newFrameName == _frameName) return;
    _frameName = newFrameName;
    // Going from "idle" to an empty name and then to "walk" needs no load, as the asset is kept
    // throughout.
    _frameName.empty() ? RemoveSprite(false) : ShowSprite();
}

void DynamicAsset::OnCreate() {
    if (const auto image = GetComponent<Image>(); image && !image->sprite) image->sprite = transparentSprite();
}

void DynamicAsset::OnFirstFrame() {
    if (autoLoad) LoadSprite();
}

void DynamicAsset::OnDeactivate() {
    if (replaceMatTexture) RestoreMaterial();
}

void DynamicAsset::OnTeardown() {
    // `cacheAsset` wins over `autoDisposeAsset`.
    if (autoDisposeAsset && !cacheAsset) RemoveSprite(true);
}

void DynamicAsset::Display(Shared<Sprite> sprite) {
    // With both components present only the image is changed.
    if (const auto image = GetComponent<Image>()) {
        image->sprite = std::move(sprite);
    } else if (const auto renderer = GetComponent<SpriteRenderer>()) {
        renderer->sprite = std::move(sprite);
    }
}

void DynamicAsset::RestoreMaterial() {
    // `prevTex` has to be set beforehand; nothing in this class reads it from the material.
    if (material && restoreOnDisable) material->SetTexture(nameId, prevTex);
}

}  // namespace pavolia
