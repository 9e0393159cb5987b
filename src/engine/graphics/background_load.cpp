#include "engine/graphics/background_load.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>
#include <set>

#include "engine/system/background.h"
#include "engine/system/engine.h"
#include "engine/system/global.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"

namespace pavolia {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kFewestToShare = 2;
/// How long a scene build lets reads hold their threads while none comes in and others may wait for one.
constexpr auto kQuiet = MainThread::kPatience / 4;

/// A picture as it comes off another thread, which logs nothing.
struct Decoded {
    Shared<Texture> texture;
    std::string failure;
};

/// A picture that cannot be decoded is left out, with why; it stops nothing else.
Decoded Decode(const std::string& path, const std::optional<std::string>& file) {
    Decoded decoded;
    try {
        decoded.texture = Texture::LoadFile(path, file, &decoded.failure);
    } catch (const std::exception& error) {
        decoded = {nullptr, fmt::format("The picture '{}' is refused: {}: {}", path, file.value_or(""), error.what())};
    }
    return decoded;
}

Background<Decoded> Decoding(std::string path, std::string file, Urgency urgency,
                             std::shared_ptr<Arrivals> arrivals = nullptr) {
    return InBackground([path = std::move(path), file = std::move(file)] { return Decode(path, file); }, urgency,
                        std::move(arrivals), Use::Picture);
}

/// The pictures that the main thread went on without, until they are taken; and those refused before any read.
struct Pictures {
    LateWork<Decoded> late{Use::Picture};
    std::set<std::string> notFiles;
};

/// A pipe or a device could hold a thread for good, so only a plain file is read.
bool IsPlainFile(const std::string& file) {
    std::error_code unknown;
    return std::filesystem::is_regular_file(file, unknown);
}

/// The picture, or nothing when it failed, which is said once.
Shared<Texture> Taken(std::optional<Decoded> decoded) {
    if (!decoded) return nullptr;
    if (!decoded->failure.empty()) LogErrorOnce("{}", decoded->failure);
    return std::move(decoded->texture);
}

/// The file of the picture, or nothing when there is none or it is not a plain file, which it says.
std::optional<std::string> FileToRead(const std::string& path) {
    std::optional<std::string> file = Texture::FileOf(path);
    if (!file) {
        LogWarning("There is no picture '{}'", path);
    } else if (!IsPlainFile(*file)) {
        if (Global<Pictures>().notFiles.insert(path).second) {
            LogError("The picture '{}' is refused: {} is not a file", path, *file);
        }
        return std::nullopt;
    }
    return file;
}

}  // namespace

Routine LoadInBackground(std::string path, Shared<Texture>& result) {
    const auto held = Resources::Held<Texture>(path);
    const auto file = held ? std::nullopt : FileToRead(path);
    Background<Decoded> decoding;
    if (file) decoding = Decoding(path, *file, Urgency::Routine);
    co_await UntilSettled(decoding);
    if (held) {
        result = held;
        co_return;
    }
    if (decoding.IsStarted() && !decoding.IsInBy(Clock::now()))
        LogError("{}", TookTooLong(fmt::format("The picture '{}'", path)));
    result = Resources::Adopt(path, Taken(decoding.Take()));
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
        files.push_back(textures.back() ? std::nullopt : FileToRead(path));
    }
    // One thread for the lot leaves the other threads to the rest.
    auto decoding = InBackground(
        [paths, files] {
            std::vector<Decoded> decoded(paths.size());
            for (std::size_t i = 0; i < paths.size(); ++i) {
                if (files[i]) decoded[i] = Decode(paths[i], files[i]);
            }
            return decoded;
        },
        Urgency::Routine, nullptr, Use::Picture);
    co_await Wait(seconds);
    if (!decoding.IsSettled()) co_await UntilSettled(decoding);
    const std::optional<std::vector<Decoded>> decoded = decoding.Take();
    if (!decoded) LogError("{}", TookTooLong(fmt::format("The pictures of '{}'", folder)));
    result.clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!textures[i] && decoded) {
            textures[i] = (*decoded)[i].texture;
            if (!(*decoded)[i].failure.empty()) LogErrorOnce("{}", (*decoded)[i].failure);
        }
        const Shared<Texture> texture = Resources::Adopt(paths[i], textures[i]);
        if (auto sprite = texture ? Resources::Load<Sprite>(paths[i]) : nullptr) result.push_back(std::move(sprite));
    }
}

std::vector<Shared<Texture>> LoadSideBySide(std::vector<std::string> paths) {
    LateWork<Decoded>& late = Global<Pictures>().late;
    struct Picture {
        std::uintmax_t bytes;
        std::string path;
        std::string file;
    };
    std::vector<Picture> pictures;
    for (std::string& path : paths) {
        // A picture that is held, missing or still being read is for the usual load to find or to report.
        if (Resources::Held<Texture>(path) || late.IsLate(path)) continue;
        // Nor is one that is not a plain file, which is refused before it takes a thread.
        std::optional<std::string> file = Texture::FileOf(path);
        if (!file || !IsPlainFile(*file)) continue;
        std::error_code unknown;
        const std::uintmax_t bytes = std::filesystem::file_size(*file, unknown);
        pictures.push_back({unknown ? 0 : bytes, std::move(path), std::move(*file)});
    }
    // For one picture the usual load costs no more.
    if (pictures.size() < kFewestToShare) return {};
    // Each goes before the work that routines wait for, as this wait holds up the frame. Put in front from the smallest
    // on, they start with the largest, so that no thread is left with a big one at the end.
    std::ranges::sort(pictures, std::less(), &Picture::bytes);
    // While every thread that pictures may use is held by a read that has not ended, none is waited for.
    if (detail::WorkersAllStuck(true)) {
        for (const Picture& picture : pictures)
            late.Leave(picture.path, Decoding(picture.path, picture.file, Urgency::Urgent));
        return {};
    }
    const auto arrivals = std::make_shared<Arrivals>();
    std::vector<Background<Decoded>> reads;
    for (const Picture& picture : pictures)
        reads.push_back(Decoding(picture.path, picture.file, Urgency::Urgent, arrivals));

    // The window stands still until all are in, or for a second past the last that came in. While none comes in, the
    // reads that have begun leave their threads to the pictures that wait for one, and are still waited for.
    const auto givenUp = reads.front().Deadline();
    auto until = std::min(MainThread::PatientUntil(), givenUp);
    for (std::size_t in = 0; in < reads.size() && Clock::now() < until;) {
        if (const std::size_t now = arrivals->WaitForMore(in, std::min(until, Clock::now() + kQuiet)); now > in) {
            in = now;
            until = std::min(MainThread::PatientUntil(), givenUp);
        } else {
            for (auto& read : reads) {
                if (read.HasBegun()) read.GiveUp();
            }
        }
    }
    std::vector<Shared<Texture>> held;
    for (std::size_t i = 0; i < reads.size(); ++i) {
        if (!reads[i].IsInBy(Clock::now())) {
            // Left to go on, or to wait for a thread: the loads that ask for it take it once it is in.
            late.Leave(pictures[i].path, std::move(reads[i]));
        } else if (auto texture = reads[i].Take()->texture) {
            // One that failed is left out, for the usual load to report.
            held.push_back(Resources::Adopt(pictures[i].path, std::move(texture)));
        }
    }
    return held;
}

Shared<Texture> LoadWithinPatience(const std::string& path) {
    const std::optional<std::string> file = FileToRead(path);
    if (!file) return nullptr;
    Awaited<Decoded> awaited = Global<Pictures>().late.Await(path, [path, file = *file] { return Decode(path, file); });
    if (awaited.result) return Taken(std::move(awaited.result));
    // The lack of a thread is said by the pool, once in all.
    if (awaited.tell && awaited.why == Missing::NotEnded) {
        LogError("The picture '{}' is left out: reading it has not ended", path);
    }
    return nullptr;
}

}  // namespace pavolia
