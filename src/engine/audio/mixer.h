// Adds the sounding clips into one stereo signal that never clips. The game steers it while the device's thread mixes.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/system/math.h"

namespace pavolia {

/// The controls of one sounding clip. Changes are ramped, so that none of them clicks.
struct Voice {
    std::atomic<float> volume = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;
};

class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    Mixer();
    ~Mixer();

    /// Streams the Ogg `file` until it ends or `voice` is stopped.
    void Start(std::shared_ptr<const std::string> file, std::shared_ptr<const Voice> voice);
    /// Fills `frames` with the next (left, right) samples.
    void Mix(std::span<Vec2> frames);

    /// A voice that the mixer has taken and mixes still, and the gain that it brings the voice to.
    struct Mixed {
        std::shared_ptr<const Voice> voice;
        float gain = 0;
    };
    /// What it mixes now, as the game has last steered it.
    std::vector<Mixed> Mixing() const;
    /// The gain at which the mixer sounds `voice`, once any change has been ramped.
    static float GainOf(const Voice& voice);

private:
    class Channel;

    void Limit(std::span<Vec2> frames);

    mutable std::mutex startedMutex_;
    std::vector<std::unique_ptr<Channel>> started_;
    /// The voices of `started_` and `channels_`, for the game to read.
    std::vector<std::shared_ptr<const Voice>> taken_;
    /// Touched only by the mixing thread, so that the game never waits for decoding.
    std::vector<std::unique_ptr<Channel>> channels_;
    float limiterGain_ = 1;
};

}  // namespace pavolia
