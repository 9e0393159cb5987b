/*
 * Loads sprites, textures and atlases and keeps one record for each url and place. `LoadAsset`
 * answers at once from `m_LoadedKV`, starts `Load` for a key that nobody is loading, or queues the
 * request in `waiting_`. `Load` takes a slot, reads from the resources or the streaming files,
 * stores the record and answers its own request; `PhysicsTick` answers the queued ones afterwards.
 * `m_LoadingAssets` holds a key from the request until its load ends.
 */
#include "core/res_manager.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/decimal.h"
#include "core/streaming_read.h"
#include "engine/graphics/background_load.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

using Asset = ResManager::Asset;
using AssetType = ResManager::AssetType;
using AssetPath = ResManager::AssetPath;

std::string NameOf(AssetPath path) {
    return path == AssetPath::Resources ? "Resources" : "StreamingAssets";
}

// The place is part of the key, so `ui/a` can be held from both, as `Resourcesui/a` and
// `StreamingAssetsui/a`. The asset type is not, so the first load decides what later requests for
// that url receive.
std::string KeyOf(const std::string& url, AssetPath path) {
    return NameOf(path) + url;
}

std::string LoadError(const Asset& asset) {
    return "ResManager>>>>> Load error :" + asset.url;
}

/// A missing texture is no error: its record is kept, empty.
Routine LoadFromResources(Shared<Asset> asset, std::string& error) {
    if (asset->type == AssetType::Sprites) {
        // Of sprites with the same name the last one stays.
        for (const auto& sprite : Sprite::LoadAll(asset->url)) asset->sprites[sprite->name] = sprite;
        if (asset->sprites.empty()) error = LoadError(*asset);
    } else if (asset->type == AssetType::Texture2D) {
        co_await LoadInBackground(asset->url, asset->texture);
    } else {
        co_await LoadInBackground(asset->url, asset->sprite);
        if (asset->sprite) {
            asset->texture = asset->sprite->texture;
        } else {
            error = LoadError(*asset);
        }
    }
}

/// The file counts y from the top, a sprite from the bottom. None unless the frame lies within the picture.
std::optional<Rect> FrameRect(pugi::xml_node frame, Vec2 pictureSize) {
    const auto number = [&](const char* name) { return ParseDecimal(frame.attribute(name).value()); };
    const auto x = number("x"), y = number("y"), width = number("width"), height = number("height");
    if (!x || !y || !width || !height || std::min({*x, *y, *width, *height}) < 0) return std::nullopt;
    if (*x + *width > pictureSize.x || *y + *height > pictureSize.y) return std::nullopt;
    // In a picture 256 high, a frame at y 10 with height 50 starts at 256 - 50 - 10 = 196 from the
    // bottom.
    return Rect{*x, pictureSize.y - *height - *y, *width, *height};
}

/// Gives what is wrong with the atlas, if anything; `asset` is then left as it was.
std::string CutAtlas(const std::string& xml, const Shared<Texture>& texture, Asset& asset) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) return parsed.description();
    const pugi::xml_node atlas = document.child("TextureAtlas");
    if (!atlas) return "no TextureAtlas element";

    // Filled apart from `asset` and moved in after the last frame, so an error halfway leaves no
    // partial atlas.
    std::map<std::string, Shared<Sprite>> sprites;
    for (const pugi::xml_node frame : atlas.children()) {
        if (frame.type() != pugi::node_element) continue;
        std::string name = frame.attribute("name").value();
        const auto rect = FrameRect(frame, texture->Size());
        if (name.empty() || !rect) return fmt::format("the frame '{}' needs a name and a place in the picture", name);
        // Done before the check for duplicates, so `a/b` and `a_b` count as the same name.
        std::ranges::replace(name, '/', '_');
        if (sprites.contains(name)) {
            LogWarning("The atlas {} names the frame '{}' more than once; the last one is kept", asset.url, name);
        }
        sprites[name] = Sprite::Create(texture, *rect);
        sprites[name]->name = name;
    }
    asset.sprites = std::move(sprites);
    asset.texture = texture;
    return {};
}

}  // namespace

void ResManager::Asset::Dispose() {
    Instance()->DisposeAsset(*this);
}

std::string ResManager::Asset::pathName() const {
    return NameOf(path);
}

void ResManager::Request::Answer(Shared<Asset> asset) const {
    // A request whose owner is gone, or that has no callback, ends in silence.
    if (owner && onLoaded) Guarded([&] { onLoaded(asset); });
}

PAVOLIA_COMPONENT(ResManager);

void ResManager::Describe(Type<ResManager>& type) {
    type.Field("disposeAssetsOnSceneLoad", &ResManager::disposeAssetsOnSceneLoad)
        .Field("priorityLoadEncrypted", &ResManager::priorityLoadEncrypted)
        .Field("maxLoadingCount", &ResManager::maxLoadingCount)
        .Field("debug", &ResManager::debug);
}

std::string ResManager::PathUtil::streamingAssetPath() {
    return Content::StreamingDir();
}

void ResManager::OnCreate() {
    if (!BecomeInstance()) return;
    // Only the copy that became the instance subscribes. Scenes loaded on top of the current one
    // leave the assets alone.
    Scenes::OnLoaded().Add(this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Single && disposeAssetsOnSceneLoad) DisposeAll(false);
    });
}

void ResManager::PhysicsTick() {
    // One at a time, since an answer may add requests or end them all.
    const auto isOver = [this](const Request& request) { return !m_LoadingAssets.contains(request.key); };
    for (auto over = std::ranges::find_if(waiting_, isOver); over != waiting_.end();
         over = std::ranges::find_if(waiting_, isOver)) {
        // Moved out and erased before the answer, since a handler that changes `waiting_` would
        // invalidate `over`.
        const Request request = std::move(*over);
        waiting_.erase(over);
        // A failed load left no record, so the requests that waited for it end here unanswered.
        if (const auto found = m_LoadedKV.find(request.key); found != m_LoadedKV.end()) request.Answer(found->second);
    }
}

void ResManager::LoadAsset(Shared<Asset> asset, Ref<Tracked> owner, OnAsset onLoaded) {
    Request request{KeyOf(asset->url, asset->path), owner, std::move(onLoaded)};
    if (const auto held = GetAsset(asset->url, asset->path)) {
        // Runs inside the call, so `onLoaded` may come before `LoadAsset` returns. It receives the
        // held record, not the `asset` passed in.
        request.Answer(held);
    } else if (m_LoadingAssets.insert(request.key).second) {
        StartRoutine(Load(std::move(asset), std::move(request)));
    } else {
        // Another request is loading this key, so the file is not read twice.
        waiting_.push_back(std::move(request));
    }
}

void ResManager::LoadGroup(const AssetGroup& assetGroup, Ref<Tracked> owner,
                           std::function<void(const AssetGroup&)> onLoaded,
                           std::function<void(const AssetGroup&, float)> onProgress) {
    // Shared by every copy of the callback, since arrivals may come long after this call has
    // returned.
    const auto arrived = std::make_shared<std::size_t>(0);
    const OnAsset onArrival = [=](const Shared<Asset>&) {
        ++*arrived;
        // Four assets give 0.25, 0.5, 0.75 and 1. The size is that of the whole group from the
        // start, so assets answered at once within the loop below cannot complete it early. An
        // empty group calls neither callback.
        if (onProgress) onProgress(assetGroup, static_cast<float>(*arrived) / assetGroup.size());
        if (onLoaded && *arrived == assetGroup.size()) onLoaded(assetGroup);
    };
    for (const auto& asset : assetGroup) LoadAsset(asset, owner, onArrival);
}

Shared<Asset> ResManager::GetAsset(const std::string& url, AssetPath path) const {
    const auto found = m_LoadedKV.find(KeyOf(url, path));
    return found == m_LoadedKV.end() ? nullptr : found->second;
}

void ResManager::DisposeAsset(const std::string& url, AssetPath path) {
    // The local pointer keeps the record alive while the other overload erases it from the map.
    if (const auto asset = GetAsset(url, path)) DisposeAsset(*asset);
}

void ResManager::DisposeAsset(Asset& asset) {
    // The record itself is emptied, so whoever still shares it loses the sprites and the texture
    // too.
    asset.sprite = nullptr;
    asset.sprites.clear();
    asset.texture = nullptr;
    m_LoadedKV.erase(KeyOf(asset.url, asset.path));
}

void ResManager::DisposeAll(bool containCache) {
    // Stopped loads never reach the lines that give back their slot and key, so both are reset
    // here. A key left behind would make later requests for it wait forever.
    StopAllRoutines();
    m_CurrentCount = 0;
    m_LoadingAssets.clear();
    waiting_.clear();
    // The map is emptied first, because `DisposeAsset` erases from `m_LoadedKV` and would
    // otherwise do so under the running loop.
    for (const auto& [key, asset] : std::exchange(m_LoadedKV, {})) {
        if (containCache || !asset->cached) DisposeAsset(*asset);
    }
}

Routine ResManager::Load(Shared<Asset> asset, Request request) {
    while (m_CurrentCount >= maxLoadingCount) co_await NextFrame();
    // Nothing suspends between the check and this line, so two routines cannot both take the last
    // slot.
    ++m_CurrentCount;
    // Lives in this routine's frame, which outlasts the awaited readers that write to it by
    // reference.
    std::string error;
    if (asset->path == AssetPath::Resources) {
        co_await LoadFromResources(asset, error);
    } else if (asset->type == AssetType::Sprites) {
        co_await ReadAtlas(asset, error);
    } else {
        co_await ReadPicture(asset, error);
    }
    --m_CurrentCount;
    // No suspension lies between this and the storing below, so `PhysicsTick` cannot find the key
    // in neither place and drop the waiting requests.
    m_LoadingAssets.erase(request.key);

    if (error.empty()) {
        // Stored before the answer, so a handler that asks for the same url gets it at once.
        m_LoadedKV[request.key] = asset;
        request.Answer(asset);
    } else if (debug) {
        LogError("{}", error);
    }
}

Routine ResManager::ReadPicture(Shared<Asset> asset, std::string& error) {
    const PictureRead read = co_await ReadStreamingPicture(asset->url, !asset->textureReadonly, Forms());
    error = read.error;
    if (!read.texture) co_return;
    asset->texture = read.texture;
    if (asset->type == AssetType::Sprite) {
        asset->sprite = Sprite::Create(read.texture);
    } else {
        read.texture->wrapMode = asset->warpMode;
    }
}

Routine ResManager::ReadAtlas(Shared<Asset> asset, std::string& error) {
    const std::size_t ending = asset->url.rfind(".xml");
    if (ending == std::string::npos) {
        error = LoadError(*asset);
        co_return;
    }
    const FileRead xml = co_await ReadStreamingText(asset->url, Forms());
    error = xml.error;
    if (!error.empty()) co_return;

    // `ui/icons.xml` is paired with `ui/icons.png`; anything after the last `.xml` is cut off.
    const std::string pictureUrl = asset->url.substr(0, ending) + ".png";
    const PictureRead picture = co_await ReadStreamingPicture(pictureUrl, !asset->textureReadonly, Forms());
    error = picture.error;
    if (!error.empty()) co_return;

    const std::string fault = CutAtlas(xml.bytes, picture.texture, *asset);
    // `CutAtlas` gives only the reason, so the url is put before it.
    if (!fault.empty()) error = fmt::format("{} ({})", LoadError(*asset), fault);
}

FileForms ResManager::Forms() const {
    return priorityLoadEncrypted ? FileForms::ReversedThenPlain : FileForms::PlainThenReversed;
}

}  // namespace pavolia
