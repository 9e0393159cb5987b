/*
 * Reads a baked clip whole and opens it once with a decoder, only to learn its length; the
 * compressed bytes are then shared with the clip. Each way to fail ends in null.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"
#include "engine/audio/ogg_stream.h"
#include "engine/system/log.h"

namespace pavolia {

Shared<AudioClip> AudioClip::Load(const std::string& path) {
    const auto fullPath = Content::Find("sounds/" + path + ".ogg");
    if (!fullPath) return nullptr;
    FileRead read = ReadWithinPatience(*fullPath);
    if (!read.error.empty()) {
        if (!read.said) LogErrorOnce("The clip {} is left out: {}", path, read.error);
        return nullptr;
    }
    try {
        const auto file = std::make_shared<const std::string>(std::move(read.bytes));
        const float seconds = OggStream(file).Seconds();
        // Also catches the negative value that vorbisfile gives for an unknown length; the handler
        // below logs it.
        if (seconds <= 0) throw std::runtime_error("there is no sound in it");
        return std::make_shared<AudioClip>(path, seconds, file);
    } catch (const std::runtime_error& error) {
        LogError("The clip {} is damaged: {}", *fullPath, error.what());
        return nullptr;
    }
}

}  // namespace pavolia
