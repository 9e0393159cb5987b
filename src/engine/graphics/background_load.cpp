#include "engine/graphics/background_load.h"

#include "engine/system/background.h"
#include "engine/system/log.h"

namespace pavolia {

Routine LoadInBackground(std::string path, Shared<Texture>& result) {
    const auto held = Resources::Held<Texture>(path);
    Background<Shared<Texture>> decoding;
    if (!held) decoding = InBackground([path, file = Texture::FileOf(path)] { return Texture::LoadFile(path, file); });
    co_await UntilSettled(decoding);
    if (held) {
        result = held;
        co_return;
    }
    const std::optional<Shared<Texture>> texture = decoding.Take();
    if (!texture) LogError("{}", TookTooLong(fmt::format("The picture '{}'", path)));
    result = Resources::Adopt(path, texture.value_or(nullptr));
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
    std::vector<std::optional<std::string>> files;
    for (const std::string& path : paths) {
        textures.push_back(Resources::Held<Texture>(path));
        // The work holds no texture that the graphics card has, for it may be the last to let go of it.
        files.push_back(textures.back() ? std::nullopt : Texture::FileOf(path));
    }
    // One thread for the lot leaves the other cores to the frame.
    auto decoding = InBackground([paths, files] {
        std::vector<Shared<Texture>> decoded;
        for (std::size_t i = 0; i < paths.size(); ++i)
            decoded.push_back(files[i] ? Texture::LoadFile(paths[i], files[i]) : nullptr);
        return decoded;
    });
    co_await Wait(seconds);
    if (!decoding.IsSettled()) co_await UntilSettled(decoding);
    const std::optional<std::vector<Shared<Texture>>> decoded = decoding.Take();
    if (!decoded) LogError("{}", TookTooLong(fmt::format("The pictures of '{}'", folder)));
    result.clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!textures[i] && decoded) textures[i] = (*decoded)[i];
        const Shared<Texture> texture = Resources::Adopt(paths[i], textures[i]);
        if (auto sprite = texture ? Resources::Load<Sprite>(paths[i]) : nullptr) result.push_back(std::move(sprite));
    }
}

}  // namespace pavolia
