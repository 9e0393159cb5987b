// Writes a picture into a folder of the device's photo album.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>

namespace pavolia {

/// Names the file after the local time `takenAt` ("20240131235959.png", then "20240131235959_1.png", ...) and returns
/// its path. It never replaces a file. A failure is logged, returns nothing and leaves no file behind.
std::optional<std::string> WriteAlbumPicture(const std::string& folder, std::time_t takenAt,
                                             std::span<const std::uint8_t> bytes);

}  // namespace pavolia
