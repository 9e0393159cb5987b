// Keeps spoken lines from talking over each other, whichever sources play them.
#pragma once

#include <set>
#include <string>

#include "engine/audio/audio_clip.h"

namespace pavolia {

struct Voice;

/// A line that is nearly over is heard out, and a longer one gives way to the newcomer. Other sounds are left alone.
class Speech {
public:
    /// Reads which clips are spoken from the list that the bake leaves.
    Speech();

    bool MustWait(const AudioClip& clip) const;
    /// To be told of every clip as it starts to sound.
    void Begin(const AudioClip& clip, Shared<Voice> voice);
    void Advance(float seconds);

private:
    std::set<std::string> spokenClips_;
    Shared<Voice> speaker_;
    float secondsLeft_ = 0;
};

}  // namespace pavolia
