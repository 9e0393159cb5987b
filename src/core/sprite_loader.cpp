/*
 * Fetches a texture from the resources or the streaming folder and delivers it as a sprite on a
 * target or through a callback. The LoadTexture routines all wait for Fetch, and those with a
 * target look at it again afterwards.
 */
#include "core/sprite_loader.h"

#include "core/streaming_read.h"
#include "engine/canvas/image.h"
#include "engine/graphics/sprite_renderer.h"

namespace pavolia {
namespace {

// The result goes out through a reference, so the caller's variable must live until the `co_await`
// ends; a local of the awaiting routine does.
Routine Fetch(SpriteLoader::ResourceType type, std::string url, Shared<Texture>& texture) {
    if (type == SpriteLoader::ResourceType::Resources) {
        texture = Resources::Load<Texture>(url);
        co_return;
    }
    const PictureRead read = co_await ReadStreamingPicture(url);
    if (!read.texture) LogError("{}", read.error);
    texture = read.texture;
}

}  // namespace

Shared<Sprite> SpriteLoader::LoadSprite(const std::string& url) {
    return Sprite::Create(Resources::Load<Texture>(url));
}

Routine SpriteLoader::LoadTexture(ResourceType type, std::string url, Ref<SceneObject> object,
                                  std::function<void()> callBack) {
    // Gives an object without a renderer one frame to get it.
    if (!object->GetComponent<SpriteRenderer>()) co_await NextFrame();
    Shared<Texture> texture;
    co_await Fetch(type, url, texture);
    // The object may have been destroyed while the picture was loading. The callback below comes
    // even then, so it signals the end of the load, not its success.
    if (object && texture) {
        if (const auto renderer = object->GetComponent<SpriteRenderer>()) {
            renderer->sprite = Sprite::Create(texture);
        } else {
            LogError("{} has no sprite renderer to show '{}'", object->Path(), url);
        }
    }
    if (callBack) callBack();
}

Routine SpriteLoader::LoadTexture(ResourceType type, std::string url, Ref<Image> iamge,
                                  std::function<void()> callBack) {
    Shared<Texture> texture;
    co_await Fetch(type, url, texture);
    if (iamge && texture) iamge->sprite = Sprite::Create(texture);
    if (callBack) callBack();
}

// Unlike the texture overload, this one also calls back when the resources lack the picture.
Routine SpriteLoader::LoadTexture(ResourceType type, std::string url, std::function<void(Shared<Sprite>)> callBack) {
    Shared<Texture> texture;
    co_await Fetch(type, url, texture);
    if (callBack) callBack(Sprite::Create(texture));
}

Routine SpriteLoader::LoadTexture(ResourceType type, std::string url, std::function<void(Shared<Texture>)> callBack) {
    Shared<Texture> texture;
    co_await Fetch(type, url, texture);
    if (callBack && (texture || type == ResourceType::StreamingAssets)) callBack(texture);
}

}  // namespace pavolia
