// Loads one picture, without a cache, and hands it over. The caller starts or awaits the routines.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace pavolia {

class Image;

/// A streaming read that fails is logged; its callback still comes, with none, and the target keeps its picture.
class SpriteLoader {
public:
    enum class ResourceType { Resources, StreamingAssets };

    /// At once, from the resources; none when it is missing.
    static Shared<Sprite> LoadSprite(const std::string& url);

    /// Onto the object's sprite renderer.
    static Routine LoadTexture(ResourceType type, std::string url, Ref<SceneObject> object,
                               std::function<void()> callBack = {});
    static Routine LoadTexture(ResourceType type, std::string url, Ref<Image> iamge,
                               std::function<void()> callBack = {});
    static Routine LoadTexture(ResourceType type, std::string url, std::function<void(Shared<Sprite>)> callBack);
    /// A texture that the resources lack calls nothing.
    static Routine LoadTexture(ResourceType type, std::string url, std::function<void(Shared<Texture>)> callBack);
};

}  // namespace pavolia
