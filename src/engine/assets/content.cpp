#include "engine/assets/content.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <set>

#include "engine/system/engine.h"

namespace pavolia {
namespace fs = std::filesystem;
namespace {

struct OpenFile {
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    explicit operator bool() const { return descriptor >= 0; }

    int descriptor;
};

std::string LastError(const char* action, const std::string& path) {
    return fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(errno));
}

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
    const OpenFile file(fullPath, O_RDONLY);
    FileRead result;
    std::array<char, 1 << 16> buffer;
    while (file) {
        const ssize_t count = read(file.descriptor, buffer.data(), buffer.size());
        if (count == 0) return result;
        if (count < 0 && errno != EINTR) break;
        if (count > 0) result.bytes.append(buffer.data(), count);
    }
    return {"", LastError("read", fullPath)};
}

std::string WriteFile(const std::string& fullPath, std::string_view bytes) {
    const fs::path folder = fs::path(fullPath).parent_path();
    std::error_code ignored;  // Opening the file tells what is wrong.
    fs::create_directories(folder, ignored);

    const std::string draftPath = fullPath + ".new";
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    if (!draft || !WriteAndSync(draft, bytes) || rename(draftPath.c_str(), fullPath.c_str()) != 0) {
        std::string error = LastError("write", fullPath);
        unlink(draftPath.c_str());
        return error;
    }
    if (const OpenFile entry{folder, O_RDONLY}) fsync(entry.descriptor);
    return "";
}

std::string Content::BakedDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

std::optional<std::string> Content::Find(const std::string& relativePath) {
    for (const std::string& dir : Engine::Options().contentDirs) {
        std::string path = dir + "/" + relativePath;
        if (access(path.c_str(), F_OK) == 0) return path;
    }
    return std::nullopt;
}

std::vector<std::string> Content::List(const std::string& folder, const std::string& extension) {
    std::set<std::string> names;
    for (const std::string& dir : Engine::Options().contentDirs) {
        const fs::path root = fs::path(dir) / folder;
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root, absent)) {
            if (entry.path().extension() != extension) continue;
            names.insert(entry.path().lexically_relative(root).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<Data> Content::ReadYaml(const std::string& relativePath) {
    return ReadYamlAt(Find(relativePath), relativePath);
}

std::optional<Data> Content::ReadYamlAt(const std::optional<std::string>& path, const std::string& relativePath) {
    if (!path) return std::nullopt;
    const FileRead file = ReadFile(*path);
    if (!file.error.empty()) throw ContentError(file.error);
    return Data::Parse(file.bytes, relativePath);
}

std::string Content::StreamingDir() {
    return Find("streaming").value_or("streaming") + "/";
}

}  // namespace pavolia
