// Decodes an Ogg Vorbis file that lies in memory, a little at a time.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/system/math.h"

struct OggVorbis_File;

namespace pavolia {

class OggStream {
public:
    /// Throws `std::runtime_error` when `file` is not Ogg Vorbis.
    explicit OggStream(std::shared_ptr<const std::string> file);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int SampleRate() const { return sampleRate_; }
    float Seconds() const;

    /// Decodes (left, right) frames into the front of `frames` and counts them; none at the end of the file.
    size_t Read(std::span<Vec2> frames);
    void Rewind();

private:
    static size_t ReadBytes(void* buffer, size_t size, size_t count, void* self);
    static int SeekBytes(void* self, int64_t offset, int whence);
    static long TellBytes(void* self);

    std::shared_ptr<const std::string> file_;
    size_t offset_ = 0;
    std::unique_ptr<OggVorbis_File> decoder_;
    int sampleRate_ = 0;
};

}  // namespace pavolia
