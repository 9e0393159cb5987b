/*
 * Lets vorbisfile read from a shared string through callbacks that act like `fread`, `fseek` and
 * `ftell` on `offset_`. `Read` turns its separate channels into stereo frames.
 */
#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace pavolia {

OggStream::OggStream(std::shared_ptr<const std::string> file)
    : file_(std::move(file)), decoder_(std::make_unique<OggVorbis_File>()) {
    // The decoder keeps `this` for its callbacks, so the object must stay where it is. There is no
    // close callback, since `file_` owns the bytes.
    if (ov_open_callbacks(this, decoder_.get(), nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0) {
        throw std::runtime_error("not an Ogg Vorbis file");
    }
    sampleRate_ = static_cast<int>(ov_info(decoder_.get(), 0)->rate);
}

OggStream::~OggStream() {
    ov_clear(decoder_.get());
}

float OggStream::Seconds() const {
    return static_cast<float>(ov_time_total(decoder_.get(), -1));
}

size_t OggStream::Read(std::span<Vec2> frames) {
    float** channels = nullptr;
    // Starts as a hole to enter the loop, which skips gaps in the data; other errors count as the
    // end.
    long count = OV_HOLE;
    while (count == OV_HOLE) count = ov_read_float(decoder_.get(), &channels, static_cast<int>(frames.size()), nullptr);
    if (count <= 0) return 0;

    // Asked after the read, as -1 means the section just decoded. Mono plays its one channel on
    // both sides.
    const float* right = channels[ov_info(decoder_.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) frames[i] = {channels[0][i], right[i]};
    return static_cast<size_t>(count);
}

void OggStream::Rewind() {
    ov_pcm_seek(decoder_.get(), 0);
}

size_t OggStream::ReadBytes(void* buffer, size_t size, size_t count, void* self) {
    auto& stream = *static_cast<OggStream*>(self);
    const size_t copied = stream.file_->copy(static_cast<char*>(buffer), size * count, stream.offset_);
    stream.offset_ += copied;
    return copied / size;
}

int OggStream::SeekBytes(void* self, int64_t offset, int whence) {
    auto& stream = *static_cast<OggStream*>(self);
    const auto end = static_cast<int64_t>(stream.file_->size());
    if (whence == SEEK_CUR) offset += static_cast<int64_t>(stream.offset_);
    if (whence == SEEK_END) offset += end;
    // The end itself is allowed, and `copy` then yields 0 bytes; beyond it `copy` would throw.
    if (offset < 0 || offset > end) return -1;
    stream.offset_ = static_cast<size_t>(offset);
    return 0;
}

long OggStream::TellBytes(void* self) {
    return static_cast<long>(static_cast<OggStream*>(self)->offset_);
}

}  // namespace pavolia
