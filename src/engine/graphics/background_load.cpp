#include "engine/graphics/background_load.h"

#include "engine/system/background.h"

namespace pavolia {

Routine LoadInBackground(std::string path, Shared<Texture>& result) {
    const auto held = Resources::Held<Texture>(path);
    std::future<Shared<Texture>> decoding;
    if (!held) decoding = InBackground([path] { return Texture::Load(path); });
    co_await NextFrame();
    result = held ? held : Resources::Adopt(path, decoding.get());
}

Routine LoadInBackground(std::string path, Shared<Sprite>& result) {
    // The picture is the slow part, and the sprite finds it held.
    Shared<Texture> texture;
    co_await LoadInBackground(path, texture);
    result = texture ? Resources::Load<Sprite>(path) : nullptr;
}

}  // namespace pavolia
