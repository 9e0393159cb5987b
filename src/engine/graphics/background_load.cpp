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

Routine LoadAllInBackground(std::string folder, std::vector<Shared<Sprite>>& result, float seconds) {
    const std::vector<std::string> paths = Sprite::PathsIn(folder);
    std::vector<Shared<Texture>> textures;
    for (const std::string& path : paths) textures.push_back(Resources::Held<Texture>(path));
    // One thread for the lot leaves the other cores to the frame.
    auto decoding = InBackground([paths, textures]() mutable {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (!textures[i]) textures[i] = Texture::Load(paths[i]);
        }
        return textures;
    });
    co_await Wait(seconds);
    textures = decoding.get();
    result.clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Shared<Texture> texture = Resources::Adopt(paths[i], textures[i]);
        if (auto sprite = texture ? Resources::Load<Sprite>(paths[i]) : nullptr) result.push_back(std::move(sprite));
    }
}

}  // namespace pavolia
