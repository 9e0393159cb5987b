/*
 * Reads files whole, replaces them in one step, and looks content up by relative path in the
 * engine's content folders. ReadFile does the blocking work; ReadWithinPatience runs it on another
 * thread and hands back failures as text, which ReadYaml throws as a ContentError. A shared hold,
 * guarded by a mutex, can delay a read just before its first byte.
 */
#include "engine/assets/content.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/system/background.h"
#include "engine/system/engine.h"
#include "engine/system/global.h"

namespace pavolia {
namespace fs = std::filesystem;
namespace {

/// Opens again when a signal cuts the open short.
int OpenAgainWhenCut(const fs::path& path, int flags) {
    int descriptor = -1;
    do {
        descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

struct OpenFile {
    OpenFile(const fs::path& path, int flags) : descriptor(OpenAgainWhenCut(path, flags)) {}
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    explicit operator bool() const { return descriptor >= 0; }

    int descriptor;
};

struct ReadHold {
    std::mutex mutex;
    std::function<void(const std::string&)> hold;
};

ReadHold& TheReadHold() {
    // Never destroyed, for a read may still run while the program ends.
    static ReadHold& readHold = *new ReadHold;
    return readHold;
}

void HoldRead(const std::string& fullPath) {
    ReadHold& readHold = TheReadHold();
    std::unique_lock lock(readHold.mutex);
    // Called as a copy with the mutex released, so that a hold that blocks doesn't keep
    // SetReadHold waiting.
    const auto hold = readHold.hold;
    lock.unlock();
    if (hold) hold(fullPath);
}

// Reads `errno`, so call it before anything else can change it.
std::string LastError(const char* action, const std::string& path) {
    return fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(errno));
}

std::string NotAFile(const std::string& path) {
    return fmt::format("{} is not a file", path);
}

// One write may take only part of the bytes, so the rest is offered again until none is left; a
// call cut short by a signal is repeated.
bool WriteAndSync(const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.descriptor) == 0;
}

}  // namespace

FileRead ReadFile(const std::string& fullPath) {
    // Opened without waiting, for a pipe or a device in the file's place would wait for a writer without end; then
    // refused unless it is a plain file.
    const OpenFile file(fullPath, O_RDONLY | O_NONBLOCK);
    if (!file) return {"", LastError("read", fullPath)};
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) return {"", LastError("read", fullPath)};
    if (!S_ISREG(status.st_mode)) return {"", NotAFile(fullPath)};
    HoldRead(fullPath);
    FileRead result;
    std::array<char, 1 << 16> buffer;
    while (true) {
        const ssize_t count = read(file.descriptor, buffer.data(), buffer.size());
        // Zero is the end of the file. A read cut short by a signal matches no branch and goes
        // round again.
        if (count == 0) return result;
        if (count < 0 && errno != EINTR) return {"", LastError("read", fullPath)};
        if (count > 0) result.bytes.append(buffer.data(), count);
    }
}

FileRead ReadWithinPatience(const std::string& fullPath) {
    // The lambda holds its own copy of the path, since the read may outlast this call. Exceptions
    // become an error text there.
    Awaited<FileRead> read = Global<LateWork<FileRead>>().Await(fullPath, [fullPath] {
        try {
            return ReadFile(fullPath);
        } catch (const std::exception& error) {
            return FileRead{"", fmt::format("{} could not be read: {}", fullPath, error.what())};
        }
    });
    if (read.result) return std::move(*read.result);
    if (read.why == Missing::NotEnded) return {"", fmt::format("reading {} has not ended", fullPath)};
    return {"", fmt::format("no thread came free to read {}", fullPath), true};
}

void detail::SetReadHold(std::function<void(const std::string& fullPath)> hold) {
    ReadHold& readHold = TheReadHold();
    const std::scoped_lock lock(readHold.mutex);
    readHold.hold = std::move(hold);
}

std::string WriteFile(const std::string& fullPath, std::string_view bytes) {
    const fs::path folder = fs::path(fullPath).parent_path();
    std::error_code ignored;  // Opening the file tells what is wrong.
    fs::create_directories(folder, ignored);

    // The draft lies in the same folder, because a rename replaces a file in one step only within
    // a file system.
    const std::string draftPath = fullPath + ".new";
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    // The bytes are synced before the rename, so that a crash can't leave the final name on a
    // half-written file.
    if (!draft || !WriteAndSync(draft, bytes) || rename(draftPath.c_str(), fullPath.c_str()) != 0) {
        // Taken before `unlink`, which may set `errno` anew.
        std::string error = LastError("write", fullPath);
        unlink(draftPath.c_str());
        return error;
    }
    // Syncs the folder too, since the rename is a change to its entries; a failure here isn't
    // reported.
    if (const OpenFile entry{folder, O_RDONLY}) fsync(entry.descriptor);
    return "";
}

std::string Content::BakedDir() {
    // A program at /opt/game/bin/game gets /opt/game/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

std::optional<std::string> Content::Find(const std::string& relativePath) {
    // The first folder that has the file wins, so the order of `contentDirs` decides between
    // namesakes.
    for (const std::string& dir : Engine::Options().contentDirs) {
        std::string path = dir + "/" + relativePath;
        if (access(path.c_str(), F_OK) == 0) return path;
    }
    return std::nullopt;
}

std::vector<std::string> Content::List(const std::string& folder, const std::string& extension) {
    // The set sorts the names and drops repeats that several folders share.
    std::set<std::string> names;
    for (const std::string& dir : Engine::Options().contentDirs) {
        const fs::path root = fs::path(dir) / folder;
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root, absent)) {
            // `extension` needs its dot: with ".ogg", "UI/shiny.ogg" becomes "UI/shiny".
            if (entry.path().extension() != extension) continue;
            names.insert(entry.path().lexically_relative(root).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<Data> Content::ReadYaml(const std::string& relativePath) {
    const std::optional<std::string> path = Find(relativePath);
    if (!path) return std::nullopt;
    const FileRead file = ReadWithinPatience(*path);
    if (!file.error.empty()) throw ContentError(file.error, file.said);
    return Data::Parse(file.bytes, relativePath);
}

std::optional<Data> Content::ReadYamlAt(const std::optional<std::string>& path, const std::string& relativePath) {
    if (!path) return std::nullopt;
    // Blocks the calling thread until the read ends, with no limit on the wait.
    const FileRead file = ReadFile(*path);
    if (!file.error.empty()) throw ContentError(file.error);
    return Data::Parse(file.bytes, relativePath);
}

std::string Content::StreamingDir() {
    return Find("streaming").value_or("streaming") + "/";
}

}  // namespace pavolia
