/*
 * Mixes on the caller's thread, usually the device's, while the game starts clips and steers them
 * through the atomics in `Voice`. `Start` leaves a new channel in `started_`; the next `Mix` takes
 * it over, adds up all channels and limits the sum. Ended voices are then struck from `taken_`,
 * the list that `Mixing` reads. The lock covers only these lists, never the decoding.
 */
#include "engine/audio/mixer.h"

#include <array>
#include <optional>

#include "engine/audio/ogg_stream.h"

namespace pavolia {
namespace {

// A full swing from 0 to 1 takes 441 frames, or 10 ms.
constexpr float kRampPerFrame = 1 / (0.01f * Mixer::kSampleRate);
constexpr float kLimiterCeiling = 0.95f;
// The missing gain shrinks by 1/11025 per frame, so about a third of it is left after a quarter of
// a second.
constexpr float kLimiterRecoveryPerFrame = 1 / (0.25f * Mixer::kSampleRate);
constexpr size_t kDecodeBlock = 1024;

}  // namespace

/// Decodes one voice and brings it to the mixer's sample rate.
class Mixer::Channel {
public:
    Channel(std::shared_ptr<const std::string> file, std::shared_ptr<const Voice> voice)
        : stream_(std::move(file)), voice_(std::move(voice)), gain_(voice_->volume) {}

    /// False once there is nothing more to hear.
    bool AddTo(std::span<Vec2> frames) {
        const bool stopped = voice_->stopped;
        const bool halting = stopped || voice_->paused;
        const float targetGain = GainOf(*voice_);
        const double step = static_cast<double>(stream_.SampleRate()) / kSampleRate;
        for (Vec2& frame : frames) {
            // The ramp lands on exactly 0, so the comparison holds. A paused channel then stays
            // for later, while a stopped one is over.
            if (halting && gain_ == 0) return !stopped;
            // `phase_` is the place between two source frames. At 22050 Hz the step is 0.5, so
            // every second output frame fetches a new one; at 88200 Hz each fetches two.
            for (; phase_ >= 1; phase_ -= 1) {
                const std::optional<Vec2> next = NextFrame();
                if (!next) return false;
                window_ = {window_[1], window_[2], window_[3], *next};
            }
            gain_ += std::clamp(targetGain - gain_, -kRampPerFrame, kRampPerFrame);
            frame += Interpolate(static_cast<float>(phase_)) * gain_;
            phase_ += step;
        }
        return true;
    }

    const std::shared_ptr<const Voice>& Voiced() const { return voice_; }

private:
    std::optional<Vec2> NextFrame() {
        if (used_ == decoded_) {
            used_ = 0;
            decoded_ = stream_.Read(block_);
            // `loop` is asked only at the end of the file, so turning it off lets the current
            // round finish. If nothing comes after the rewind either, the channel ends instead of
            // trying for ever.
            if (decoded_ == 0 && voice_->loop) {
                stream_.Rewind();
                decoded_ = stream_.Read(block_);
            }
            if (decoded_ == 0) return std::nullopt;
        }
        return block_[used_++];
    }

    /// A Catmull-Rom curve between the middle two frames; straight lines make low-rate voices hiss.
    Vec2 Interpolate(float t) const {
        const auto& [a, b, c, d] = window_;
        // Gives `b` at t = 0 and `c` at t = 1, so neighbouring stretches join.
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }

    OggStream stream_;
    std::shared_ptr<const Voice> voice_;
    float gain_;
    std::array<Vec2, kDecodeBlock> block_{};
    size_t decoded_ = 0;
    size_t used_ = 0;
    std::array<Vec2, 4> window_{};
    // Starts at 1 so that a frame is fetched before anything is heard.
    double phase_ = 1;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::Start(std::shared_ptr<const std::string> file, std::shared_ptr<const Voice> voice) {
    // Built before the lock is taken, as opening the stream reads the file's headers.
    auto channel = std::make_unique<Channel>(std::move(file), voice);
    const std::scoped_lock lock(startedMutex_);
    started_.push_back(std::move(channel));
    taken_.push_back(std::move(voice));
}

void Mixer::Mix(std::span<Vec2> frames) {
    {
        const std::scoped_lock lock(startedMutex_);
        std::ranges::move(started_, std::back_inserter(channels_));
        started_.clear();
    }
    std::ranges::fill(frames, Vec2{0});
    std::vector<std::shared_ptr<const Voice>> ended;
    std::erase_if(channels_, [&](const auto& channel) {
        const bool over = !channel->AddTo(frames);
        if (over) ended.push_back(channel->Voiced());
        return over;
    });
    Limit(frames);
    if (ended.empty()) return;
    const std::scoped_lock lock(startedMutex_);
    std::erase_if(taken_, [&](const auto& voice) { return std::ranges::find(ended, voice) != ended.end(); });
}

std::vector<Mixer::Mixed> Mixer::Mixing() const {
    std::vector<Mixed> mixing;
    const std::scoped_lock lock(startedMutex_);
    for (const auto& voice : taken_) mixing.push_back({voice, GainOf(*voice)});
    return mixing;
}

float Mixer::GainOf(const Voice& voice) {
    return voice.stopped || voice.paused ? 0 : voice.volume.load();
}

void Mixer::Limit(std::span<Vec2> frames) {
    for (Vec2& frame : frames) {
        const float peak = std::max(std::abs(frame.x), std::abs(frame.y));
        limiterGain_ += (1 - limiterGain_) * kLimiterRecoveryPerFrame;
        // Falls at once and recovers slowly: a peak of 1.9 at full gain sets the gain to 0.5,
        // which yields 0.95. Both sides share the gain, so the balance stays.
        if (peak * limiterGain_ > kLimiterCeiling) limiterGain_ = kLimiterCeiling / peak;
        frame *= limiterGain_;
    }
}

}  // namespace pavolia
