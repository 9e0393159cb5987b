// The loudspeaker. Until it is opened, and where there is none, the game runs the same but silent.
#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"

namespace pavolia {

class AudioDevice {
public:
    ~AudioDevice();

    /// Warns when there is no device.
    void Open();
    /// In place of a loudspeaker, the owner takes what would be heard with `Pull`: to record it, or to check it.
    void OpenToPull();
    /// What would be heard next, when opened to pull; silence otherwise.
    void Pull(std::span<Vec2> frames);
    void Start(std::shared_ptr<const std::string> file, std::shared_ptr<const Voice> voice);
    /// What goes to the loudspeaker now; nothing where there is none.
    std::vector<Mixer::Mixed> Mixing() const { return mixer_.Mixing(); }

private:
    Mixer mixer_;
    uint32_t id_ = 0;
    bool pulled_ = false;
};

}  // namespace pavolia
