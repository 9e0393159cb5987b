#include "core/streaming_read.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/system/background.h"

namespace pavolia {
namespace {

struct StoredFile : FileRead {
    bool isReversed;
};

StoredFile ReadForm(const std::string& plainPath, bool reversed) {
    return {ReadFile(reversed ? plainPath + ".txt" : plainPath), reversed};
}

StoredFile ReadEitherForm(const std::string& plainPath, FileForms forms) {
    StoredFile first = ReadForm(plainPath, forms == FileForms::ReversedThenPlain);
    if (first.error.empty() || forms == FileForms::Plain) return first;
    return ReadForm(plainPath, !first.isReversed);
}

PictureRead ReadPicture(const std::string& path, bool readable, FileForms forms) {
    StoredFile file = ReadEitherForm(path, forms);
    if (!file.error.empty()) return {nullptr, file.error};
    if (file.isReversed) std::ranges::reverse(file.bytes);
    auto texture = Texture::Decode(file.bytes, readable);
    if (!texture) return {nullptr, fmt::format("{} is not a PNG or JPEG picture", path)};
    texture->name = path.substr(path.rfind('/') + 1);
    return {std::move(texture), ""};
}

}  // namespace

StreamingRead<PictureRead> ReadStreamingPicture(const std::string& url, bool readable, FileForms forms) {
    return StreamingRead(InBackground(std::bind_front(ReadPicture, Content::StreamingDir() + url, readable, forms)));
}

StreamingRead<FileRead> ReadStreamingText(const std::string& url, FileForms forms) {
    return StreamingRead(InBackground(
        [path = Content::StreamingDir() + url, forms]() -> FileRead { return ReadEitherForm(path, forms); }));
}

}  // namespace pavolia
