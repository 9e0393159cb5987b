#include "engine/graphics/background_load.h"

#include "engine/system/background.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

/// Where each picture's file is, found before the work starts: the work may outlive the engine.
std::vector<std::optional<std::string>> FilesOf(const std::vector<std::string>& paths) {
    std::vector<std::optional<std::string>> files;
    for (const std::string& path : paths) files.push_back(Texture::FileOf(path));
    return files;
}

}  // namespace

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
    for (const std::string& path : paths) textures.push_back(Resources::Held<Texture>(path));
    // One thread for the lot leaves the other cores to the frame.
    auto decoding = InBackground([paths, textures, files = FilesOf(paths)]() mutable {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (!textures[i]) textures[i] = Texture::LoadFile(paths[i], files[i]);
        }
        return textures;
    });
    co_await Wait(seconds);
    co_await UntilSettled(decoding);
    if (auto decoded = decoding.Take()) {
        textures = std::move(*decoded);
    } else {
        LogError("{}", TookTooLong(fmt::format("The pictures of '{}'", folder)));
    }
    result.clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Shared<Texture> texture = Resources::Adopt(paths[i], textures[i]);
        if (auto sprite = texture ? Resources::Load<Sprite>(paths[i]) : nullptr) result.push_back(std::move(sprite));
    }
}

}  // namespace pavolia
