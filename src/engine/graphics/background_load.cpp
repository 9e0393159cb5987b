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

Background<Decoded> Decoding(std::string path, std::string file, Urgency urgency) {
    return InBackground([path = std::move(path), file = std::move(file)] { return Decode(path, file); }, urgency);
}

/// The reads that the main thread went on without, by path, until their pictures are taken; and the pictures that
/// were refused before any read, said once each.
struct LateReads {
    struct Late {
        Background<Decoded> read;
        bool told = false;
    };
    std::map<std::string, Late> reads;
    std::set<std::string> notFiles;
};

/// A pipe or a device could hold a thread for good, so only a plain file is read.
bool IsPlainFile(const std::string& file) {
    std::error_code unknown;
    return std::filesystem::is_regular_file(file, unknown);
}

Clock::time_point PatientUntil(Clock::duration patience) {
    // Stepping its own clock, the host waits as long as the work may take, so that a seeded run is always the same.
    return Engine::Options().stepsItsClock ? Clock::time_point::max() : Clock::now() + patience;
}

Shared<Texture> Taken(Background<Decoded>& read) {
    std::optional<Decoded> decoded = read.Take();
    if (!decoded) return nullptr;
    if (!decoded->failure.empty()) LogError("{}", decoded->failure);
    return std::move(decoded->texture);
}

/// The file of the picture, or nothing when there is none or it is not a plain file, which it says.
std::optional<std::string> FileToRead(const std::string& path) {
    std::optional<std::string> file = Texture::FileOf(path);
    if (!file) {
        LogWarning("There is no picture '{}'", path);
    } else if (!IsPlainFile(*file)) {
        if (Global<LateReads>().notFiles.insert(path).second) {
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
    result = Resources::Adopt(path, Taken(decoding));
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
    auto decoding = InBackground([paths, files] {
        std::vector<Decoded> decoded(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (files[i]) decoded[i] = Decode(paths[i], files[i]);
        }
        return decoded;
    });
    co_await Wait(seconds);
    if (!decoding.IsSettled()) co_await UntilSettled(decoding);
    const std::optional<std::vector<Decoded>> decoded = decoding.Take();
    if (!decoded) LogError("{}", TookTooLong(fmt::format("The pictures of '{}'", folder)));
    result.clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!textures[i] && decoded) {
            textures[i] = (*decoded)[i].texture;
            if (!(*decoded)[i].failure.empty()) LogError("{}", (*decoded)[i].failure);
        }
        const Shared<Texture> texture = Resources::Adopt(paths[i], textures[i]);
        if (auto sprite = texture ? Resources::Load<Sprite>(paths[i]) : nullptr) result.push_back(std::move(sprite));
    }
}

std::vector<Shared<Texture>> LoadSideBySide(std::vector<std::string> paths, Clock::duration patience) {
    auto until = PatientUntil(patience);
    auto& late = Global<LateReads>().reads;
    struct Picture {
        std::uintmax_t bytes;
        std::string path;
        std::string file;
    };
    std::vector<Picture> pictures;
    for (std::string& path : paths) {
        // A picture that is held, missing or still being read is for the usual load to find or to report.
        if (Resources::Held<Texture>(path) || late.contains(path)) continue;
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
    std::vector<Shared<Texture>> held;
    // Those whose reads are stuck are given up, and their threads no longer serve; those that waited behind them are
    // read again, on the threads that take their place, for as long as some get a thread.
    for (std::size_t waited = pictures.size() + 1; !pictures.empty() && pictures.size() < waited;) {
        waited = pictures.size();
        std::vector<std::pair<const Picture*, Background<Decoded>>> reads;
        for (const Picture& picture : pictures) {
            reads.emplace_back(&picture, Decoding(picture.path, picture.file, Urgency::Urgent));
        }
        const auto inNow = [&] {
            return std::ranges::count_if(reads, [](const auto& each) { return each.second.IsInBy(Clock::now()); });
        };
        auto in = inNow();
        std::vector<Picture> unread;
        for (auto& [picture, read] : std::views::reverse(reads)) {
            // A machine that is slow is waited for while the pictures keep coming in; one that is stuck, no longer.
            bool comes = read.IsInBy(until);
            for (auto more = inNow(); !comes && !Engine::Options().stepsItsClock && more > in; more = inNow()) {
                in = more;
                until = Clock::now() + patience;
                comes = read.IsInBy(until);
            }
            if (!comes) read.GiveUp();
            if (comes || read.IsInBy(Clock::now())) {
                // A picture that failed is left out, for the usual load to report it once.
                std::optional<Decoded> decoded = read.Take();
                if (decoded->texture) held.push_back(Resources::Adopt(picture->path, std::move(decoded->texture)));
            } else if (read.WasDropped()) {
                unread.insert(unread.begin(), *picture);
            } else {
                late[picture->path].read = std::move(read);
            }
        }
        pictures = std::move(unread);
        until = PatientUntil(patience);
    }
    return held;
}

Shared<Texture> LoadWithinPatience(const std::string& path) {
    auto& late = Global<LateReads>().reads;
    if (const auto found = late.find(path); found != late.end()) {
        LateReads::Late& read = found->second;
        if (read.read.IsInBy(Clock::now())) {
            Background<Decoded> done = std::move(read.read);
            late.erase(found);
            return Taken(done);
        }
        if (!read.read.WasDropped()) {
            if (!std::exchange(read.told, true)) {
                LogError("The picture '{}' is left out: reading it has not ended", path);
            }
            return nullptr;
        }
        // Its read never began: this load reads it.
        late.erase(found);
    }
    const std::optional<std::string> file = FileToRead(path);
    if (!file) return nullptr;
    Background<Decoded> read = Decoding(path, *file, Urgency::Urgent);
    if (read.IsInBy(MainThread::PatientUntil())) return Taken(read);
    read.GiveUp();
    if (read.IsInBy(Clock::now())) return Taken(read);
    if (read.WasDropped()) {
        LogError("The picture '{}' is left out: no thread came free to read it", path);
        return nullptr;
    }
    LogError("The picture '{}' is left out: reading it has not ended", path);
    late[path] = {std::move(read), true};
    return nullptr;
}

}  // namespace pavolia
