// Finds and reads files: the baked content by its relative paths, and any local file by its full one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data.h"

namespace pavolia {

/// The outcome of reading a local file.
struct FileRead {
    std::string bytes;
    /// Empty when all went well; otherwise it names the file.
    std::string error;
    /// Whether the error is said already, as the lack of a thread is, once in all: the reader says no more of it.
    bool said = false;
};

/// Refuses at once, without waiting, what is not a plain file: a pipe, a device or a folder in the file's place. Safe
/// from any thread.
FileRead ReadFile(const std::string& fullPath);

/// For the main thread, which never stands still on a read: `ReadFile` on another thread, waited for within the main
/// thread's patience. A read that has not ended by then is left to go on, and the error says so; a later call for
/// the same file takes its bytes once they are in, and starts no other read of it meanwhile.
FileRead ReadWithinPatience(const std::string& fullPath);

namespace detail {
/// Called on the reading thread before each plain file is read, with its full path. Tests hold reads up with it, as a
/// disk that never answers would; empty, it is not called. Safe from any thread.
void SetReadHold(std::function<void(const std::string& fullPath)> hold);
}  // namespace detail

/// Makes the folders on the way, and replaces the file in one synced step: whatever happens, it is the old or the
/// new one. Returns an error text, empty when all went well.
[[nodiscard]] std::string WriteFile(const std::string& fullPath, std::string_view bytes);

class Content {
public:
    /// Where the build puts the baked content: beside the folder of the running program.
    static std::string BakedDir();
    /// The full path of a content file such as "sounds/UI/shiny.ogg".
    static std::optional<std::string> Find(const std::string& relativePath);
    /// The sorted names of the files anywhere below `folder` that end in `extension`, without either.
    static std::vector<std::string> List(const std::string& folder, const std::string& extension);
    /// None when there is no such file; throws a `ContentError` when it is not YAML or cannot be read in time. Main
    /// thread only.
    static std::optional<Data> ReadYaml(const std::string& relativePath);
    /// `ReadYaml` of a file already found, which needs nothing of the engine. Safe from any thread.
    static std::optional<Data> ReadYamlAt(const std::optional<std::string>& fullPath, const std::string& relativePath);
    /// The folder of the pictures that the game reads as files, with a closing slash.
    static std::string StreamingDir();
};

}  // namespace pavolia
