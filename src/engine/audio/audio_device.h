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
    void Start(std::shared_ptr<const std::string> file, std::shared_ptr<const Voice> voice);
    /// What goes to the loudspeaker now; nothing where there is none.
    std::vector<Mixer::Mixed> Mixing() const { return mixer_.Mixing(); }

private:
    Mixer mixer_;
    uint32_t id_ = 0;
};

}  // namespace pavolia
