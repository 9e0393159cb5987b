/*
 * Each source keeps a list of playbacks whose clocks advance with real time, whether or not a
 * device is there. Every change ends in `TellDevice`, which gives a playback its voice once its
 * delay is over and `Speech` lets it begin, and afterwards only updates that voice. Stopping sets
 * a flag on the voice, which the mixer reads from its own thread. `AdvanceAll` has to run
 * regularly, or delays, waits and endings never come about.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/speech.h"
#include "engine/scene/roster.h"
#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

struct Master {
    float volume = 1;
};

struct Starts {
    Event<const AudioClip&> started;
};

}  // namespace

float AudioListener::Volume() {
    return Global<Master>().volume;
}

void AudioListener::SetVolume(float volume) {
    // Voices take on the new volume when their source next runs `TellDevice`, at the latest in its
    // next `Advance`.
    Global<Master>().volume = Clamp01(volume);
}

PAVOLIA_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnActivate", &AudioSource::playOnActivate)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

std::vector<Ref<AudioSource>> AudioSource::PlayingLoops() {
    std::vector<Ref<AudioSource>> loops;
    Global<Roster<AudioSource>>().ForEachRunning([&](AudioSource& source) {
        // A loop still in its delay counts too; paused ones and one-shots do not.
        const auto endless = [&](const Playback& playback) { return source.Repeats(playback) && !playback.paused; };
        if (std::ranges::any_of(source.playbacks_, endless)) loops.push_back(&source);
    });
    return loops;
}

void AudioSource::AdvanceAll(float realSeconds) {
    // Speech goes first, so that a line that runs out now frees the turn for a source waiting in
    // the same step.
    Global<Speech>().Advance(realSeconds);
    Global<Roster<AudioSource>>().ForEachRunning([=](AudioSource& source) { source.Advance(realSeconds); });
}

Event<const AudioClip&>& AudioSource::OnStarted() {
    return Global<Starts>().started;
}

void AudioSource::Play() {
    bool resumed = false;
    for (Playback& playback : playbacks_) {
        // The exchange stands first so that every playback is unpaused, one-shots included. Only
        // the main playback, and only if it still has the current `clip`, counts as resumed;
        // otherwise `clip` starts afresh.
        if (std::exchange(playback.paused, false) && !playback.oneShot && playback.clip == clip) resumed = true;
    }
    resumed ? TellDevice() : PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    // At most one playback is not a one-shot, and this keeps it so. The old one ends even when
    // there is no clip or the source cannot start.
    if (const auto old = std::ranges::find(playbacks_, false, &Playback::oneShot); old != playbacks_.end()) {
        Silence(*old);
        playbacks_.erase(old);
    }
    if (clip && CanStart()) playbacks_.push_back({.clip = clip, .time = -std::max(seconds, 0.0f)});
    TellDevice();
}

void AudioSource::PlayOneShot(Shared<AudioClip> shot, float volumeScale) {
    if (!shot || !CanStart()) return;
    playbacks_.push_back({.clip = std::move(shot), .volumeScale = volumeScale, .oneShot = true});
    TellDevice();
}

void AudioSource::Pause() {
    for (Playback& playback : playbacks_) playback.paused = true;
    TellDevice();
}

void AudioSource::Stop() {
    std::ranges::for_each(playbacks_, Silence);
    playbacks_.clear();
}

bool AudioSource::IsPlaying() const {
    // With no playbacks `all_of` is true, so an empty source is not playing.
    return !std::ranges::all_of(playbacks_, &Playback::paused);
}

std::vector<AudioSource::Sounding> AudioSource::Soundings() const {
    std::vector<Sounding> soundings;
    for (const Playback& playback : playbacks_) {
        if (playback.voice) soundings.push_back({playback.clip, playback.voice, playback.volumeScale, playback.paused});
    }
    return soundings;
}

void AudioSource::OnCreate() {
    Global<Roster<AudioSource>>().Add(this);
}

void AudioSource::OnActivate() {
    if (playOnActivate) Play();
}

void AudioSource::Advance(float seconds) {
    for (Playback& playback : playbacks_) {
        if (playback.paused) continue;
        // A delay ends on the frame that reaches it, so that the clock and the device start together; what rounding
        // leaves of it does not hold the sound back for another frame.
        constexpr float kRoundingLeft = 1e-4f;
        if (playback.time < 0) {
            // Overshoot is dropped as well: -0.01 with a step of 0.016 becomes 0, not 0.006.
            playback.time = playback.time + seconds > -kRoundingLeft ? 0 : playback.time + seconds;
        } else {
            playback.time += seconds;
        }
        // Wrapping keeps a loop's time below its length, so the sweep at the end never removes it.
        if (Repeats(playback) && playback.time > 0) playback.time = std::fmod(playback.time, playback.clip->Length());
    }
    // Comes before the sweep, because it sets the clock of a clip that waits its turn back to 0; a
    // very short one would otherwise be removed unheard.
    TellDevice();
    // The device lags a little, so what has ended is left to ring out.
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.time >= playback.clip->Length(); });
}

void AudioSource::TellDevice() {
    for (Playback& playback : playbacks_) {
        // A clip without a file never gets a voice and simply runs out by the clock.
        if (playback.time < 0 || !playback.clip->File()) continue;
        const bool starts = !playback.voice;
        if (starts && Global<Speech>().MustWait(*playback.clip)) {
            playback.time = 0;
            continue;
        }
        if (starts) {
            playback.voice = std::make_shared<Voice>();
            Global<Speech>().Begin(*playback.clip, playback.voice);
        }
        // The clamp comes before the master volume: 0.8 with a scale of 1.5 is held to 1, and a
        // master of 0.5 then gives 0.5. A new voice must have its controls before `Start`, since
        // the mixer takes its first gain from them without a ramp.
        playback.voice->volume = Clamp01(volume * playback.volumeScale) * AudioListener::Volume();
        playback.voice->loop = Repeats(playback);
        playback.voice->paused = playback.paused;
        if (!starts) continue;
        Global<AudioDevice>().Start(playback.clip->File(), playback.voice);
        OnStarted().Raise(*playback.clip);
    }
}

void AudioSource::Silence(const Playback& playback) {
    if (playback.voice) playback.voice->stopped = true;
}

}  // namespace pavolia
