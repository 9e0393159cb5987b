/*
 * Saves a picture under the first free name in a folder, which it creates if needed. The helpers
 * throw on failure, and `WriteAlbumPicture` turns that into a logged warning and an empty result.
 */
#include "platform/bridge/album.h"

#include <fmt/chrono.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/system/log.h"

namespace pavolia {
namespace {

std::system_error LastError() {
    return {errno, std::generic_category()};
}

/// False when the name is taken.
bool WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    // The "x" makes opening fail if the file exists, so testing and claiming the name are one
    // step.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file && errno == EEXIST) return false;
    if (!file) throw LastError();

    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // `fclose` comes first so that it runs even after a short write; it can also fail itself while
    // flushing.
    if (std::fclose(file) == 0 && written) return true;

    // Read before `remove`, which may change `errno`.
    const std::system_error error = LastError();
    std::remove(path.c_str());
    throw error;
}

}  // namespace

std::optional<std::string> WriteAlbumPicture(const std::string& folder, std::time_t takenAt,
                                             std::span<const std::uint8_t> bytes) {
    try {
        std::filesystem::create_directories(folder);
        const std::string stem = fmt::format("{}/{:%Y%m%d%H%M%S}", folder, fmt::localtime(takenAt));
        std::string path = stem + ".png";
        for (int number = 1; !WriteNewFile(path, bytes); ++number) path = fmt::format("{}_{}.png", stem, number);
        return path;
    } catch (const std::system_error& error) {
        LogWarning("Cannot save a picture in {}: {}", folder, error.what());
        return std::nullopt;
    }
}

}  // namespace pavolia
