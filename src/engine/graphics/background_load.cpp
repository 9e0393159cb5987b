#include "engine/graphics/background_load.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/system/background.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

/// Enough to take most of the wait out of a scene's pictures, while leaving cores to the rest of the machine.
constexpr unsigned kMostDecodingThreads = 4;
constexpr std::size_t kFewestToShare = 2;

/// The pictures that the threads take one by one, the largest first so that none is left with a big one at the end.
struct DecodingQueue {
    std::vector<std::string> paths;
    std::vector<std::string> files;
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> givenUp = false;
};

using Decoded = std::vector<std::pair<std::size_t, Shared<Texture>>>;

/// A picture that fails in any way is left out, for the usual load to report it once.
Decoded DecodeFrom(DecodingQueue& queue) {
    Decoded decoded;
    std::string failure;
    for (std::size_t i = queue.next++; i < queue.paths.size() && !queue.givenUp; i = queue.next++) {
        try {
            if (auto texture = Texture::LoadFile(queue.paths[i], queue.files[i], &failure))
                decoded.emplace_back(i, std::move(texture));
        } catch (const std::exception&) {
        }
    }
    return decoded;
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

std::vector<Shared<Texture>> LoadSideBySide(std::vector<std::string> paths,
                                            std::chrono::steady_clock::duration patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    struct Picture {
        std::uintmax_t bytes;
        std::string path;
        std::string file;
    };
    std::vector<Picture> pictures;
    for (std::string& path : paths) {
        // A picture that is held or missing is for the usual load to find or to report.
        std::optional<std::string> file = Resources::Held<Texture>(path) ? std::nullopt : Texture::FileOf(path);
        std::error_code unknown;
        if (file) pictures.push_back({std::filesystem::file_size(*file, unknown), std::move(path), std::move(*file)});
    }
    // For one picture a thread costs more than it saves.
    if (pictures.size() < kFewestToShare) return {};
    std::ranges::sort(pictures, std::greater(), &Picture::bytes);
    const auto queue = std::make_shared<DecodingQueue>();
    for (Picture& picture : pictures) {
        queue->paths.push_back(std::move(picture.path));
        queue->files.push_back(std::move(picture.file));
    }

    const std::size_t threads = std::min<std::size_t>(
        {queue->paths.size(), std::max(std::thread::hardware_concurrency(), 1u), kMostDecodingThreads});
    std::vector<Background<Decoded>> workers;
    for (std::size_t i = 0; i < threads; ++i) workers.push_back(InBackground([queue] { return DecodeFrom(*queue); }));

    std::vector<Shared<Texture>> held;
    for (Background<Decoded>& worker : workers) {
        if (!worker.IsInBy(until)) {
            queue->givenUp = true;
            continue;
        }
        std::optional<Decoded> decoded = worker.Take();
        for (auto& [i, texture] : *decoded) held.push_back(Resources::Adopt(queue->paths[i], std::move(texture)));
    }
    return held;
}

}  // namespace pavolia
