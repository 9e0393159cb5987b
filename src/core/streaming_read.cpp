/*
 * Builds the full path, then reads the file on a background thread, trying its plain and reversed
 * forms in the order asked for; pictures are also decoded there.
 */
#include "core/streaming_read.h"

#include <fmt/core.h>

#include <algorithm>

namespace pavolia {
namespace {

struct StoredFile : FileRead {
    bool isReversed;
};

StoredFile ReadForm(const std::string& plainPath, bool reversed) {
    return {ReadFile(reversed ? plainPath + ".txt" : plainPath), reversed};
}

// With ReversedThenPlain, "a.png" is tried as "a.png.txt" and then as "a.png". If both fail, the
// error is that of the second.
StoredFile ReadEitherForm(const std::string& plainPath, FileForms forms) {
    StoredFile first = ReadForm(plainPath, forms == FileForms::ReversedThenPlain);
    if (first.error.empty() || forms == FileForms::Plain) return first;
    return ReadForm(plainPath, !first.isReversed);
}

PictureRead ReadPicture(const std::string& path, bool readable, FileForms forms) {
    StoredFile file = ReadEitherForm(path, forms);
    if (!file.error.empty()) return {nullptr, file.error};
    if (file.isReversed) std::ranges::reverse(file.bytes);
    std::string error;
    auto texture = Texture::Decode(file.bytes, readable, &error);
    if (!texture) return {nullptr, fmt::format("{} is refused: {}", path, error)};
    // "MapPage/bg.jpg" is named "bg.jpg". Without a slash, `npos + 1` wraps to 0 and keeps the
    // whole path.
    texture->name = path.substr(path.rfind('/') + 1);
    return {std::move(texture), ""};
}

}  // namespace

StreamingRead<PictureRead> ReadStreamingPicture(const std::string& url, bool readable, FileForms forms) {
    std::string path = Content::StreamingDir() + url;
    // Braces evaluate from left to right, so the task has copied `path` before it is moved.
    return {InBackground(std::bind_front(ReadPicture, path, readable, forms)), std::move(path)};
}

StreamingRead<FileRead> ReadStreamingText(const std::string& url, FileForms forms) {
    std::string path = Content::StreamingDir() + url;
    return {InBackground([path, forms]() -> FileRead { return ReadEitherForm(path, forms); }), std::move(path)};
}

}  // namespace pavolia
