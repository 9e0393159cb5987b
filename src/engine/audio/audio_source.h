// Plays clips. What is playing follows the engine's real-time clock, and the device, if there is one, follows that.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace pavolia {

struct Voice;

/// The master volume, from 0 to 1.
class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);
};

/// Falls silent when it is disabled, deactivated or destroyed, and cannot be started while it is.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// The sources that would sound for ever if nobody stopped them.
    static std::vector<Ref<AudioSource>> PlayingLoops();
    /// The engine's step for all sources.
    static void AdvanceAll(float realSeconds);
    /// Raised as a clip begins to be heard: after its delay, and after any wait for its turn to speak.
    static Event<const AudioClip&>& OnStarted();

    /// Starts `clip` from its beginning, or goes on from where it was paused.
    void Play();
    /// It counts as playing during the delay.
    void PlayDelayed(float seconds);
    /// Plays `shot` once, over whatever else this source plays.
    void PlayOneShot(Shared<AudioClip> shot, float volumeScale = 1);
    /// These two take in the one-shots.
    void Pause();
    void Stop();
    bool IsPlaying() const;
    /// Whether nothing is left to be heard, not even what is paused or waits its turn.
    bool HasEnded() const { return playbacks_.empty(); }

    /// A clip that this source has given to be heard, and the share of `volume` that it is played at.
    struct Sounding {
        Shared<AudioClip> clip;
        Shared<const Voice> voice;
        float volumeScale = 1;
        bool paused = false;
    };
    /// Those past their delay and their turn to speak.
    std::vector<Sounding> Soundings() const;

    Shared<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnActivate = false;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

private:
    struct Playback {
        Shared<AudioClip> clip;
        float time = 0;  ///< Negative during a delay.
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false;
        Shared<Voice> voice;
    };

    bool CanStart() const { return IsEnabled() && Object()->IsActiveInHierarchy(); }
    bool Repeats(const Playback& playback) const { return loop && !playback.oneShot; }
    void Advance(float seconds);
    void TellDevice();
    static void Silence(const Playback& playback);

    std::vector<Playback> playbacks_;
};

}  // namespace pavolia
