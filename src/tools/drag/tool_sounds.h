// A tool's sound is given as a clip or as a path. The clip wins; with neither, nothing plays.
#pragma once

#include "core/audio_manager.h"

namespace pavolia {

inline void PlayToolEffect(const Shared<AudioClip>& clip, const std::string& path) {
    if (clip) {
        AudioManager::Instance()->PlaySoundEffect(clip);
    } else if (!path.empty()) {
        PlayEffect(path);
    }
}

/// Gives the sound's handle.
inline std::string PlayToolMusic(const Shared<AudioClip>& clip, const std::string& path, bool loop = false) {
    if (clip) return AudioManager::Instance()->PlayMusic(clip, 1, loop);
    return path.empty() ? "" : AudioManager::Instance()->PlayMusic(path, 1, loop);
}

}  // namespace pavolia
