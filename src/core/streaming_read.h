// Reads from the streaming folder on another thread. The work starts with the call; `co_await` gives its outcome in
// the next frame, so several reads that are started first and awaited afterwards run side by side.
//
//   const PictureRead read = co_await ReadStreamingPicture("MapPage/bg.jpg");
//   if (!read.texture) LogError("{}", read.error);
#pragma once

#include <string>

#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/graphics/texture.h"
#include "engine/scene/routine.h"
#include "engine/system/background.h"

namespace pavolia {

struct PictureRead {
    /// Named after the last part of its path; none when the read failed.
    Shared<Texture> texture;
    /// Why there is no texture. It names the file, and has not been logged.
    std::string error;
};

/// A streaming picture may also be stored under its path plus ".txt", with its bytes in reverse order.
enum class FileForms { Plain, PlainThenReversed, ReversedThenPlain };

/// A read in progress, to be awaited once. One that is given up fails with an error that names the file.
template <class Outcome>
class [[nodiscard]] StreamingRead {
public:
    StreamingRead(Background<Outcome> outcome, std::string path)
        : outcome_(std::move(outcome)), path_(std::move(path)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiting) const { UntilSettled(outcome_).await_suspend(waiting); }
    Outcome await_resume() {
        if (std::optional<Outcome> outcome = outcome_.Take()) return std::move(*outcome);
        Outcome late{};
        late.error = TookTooLong(path_);
        return late;
    }

private:
    Background<Outcome> outcome_;
    std::string path_;
};

/// `url` is a PNG or JPEG file under the streaming folder.
StreamingRead<PictureRead> ReadStreamingPicture(const std::string& url, bool readable = false,
                                                FileForms forms = FileForms::Plain);
/// A text is never reversed, whichever of its two files is read.
StreamingRead<FileRead> ReadStreamingText(const std::string& url, FileForms forms = FileForms::Plain);

}  // namespace pavolia
