// The audio service: background music, one-shot effects, and sounds that are kept by a handle until they are stopped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"

namespace pavolia {

class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(Type<AudioManager>& type);

    /// The master volume.
    float Volume() const { return AudioListener::Volume(); }
    void SetVolume(float volume) { AudioListener::SetVolume(volume); }
    float BgMusicVolume() const { return m_musicAS->volume; }
    void SetBgMusicVolume(float volume) { m_musicAS->volume = volume; }

    // One-shot effects

    /// None when the clip is missing or the sound is off.
    Ref<AudioSource> PlaySoundEffect(const std::string& resourcePath, float volume = 1, float delay = 0);
    Ref<AudioSource> PlaySoundEffect(Shared<AudioClip> clip, float volume = 1, float delay = 0);
    /// Plays even with the sound off, and gives the clip's length with its delay. `callBack` comes when the clip has
    /// been heard to its end, later if a spoken line had to wait its turn, and is dropped if `owner` is gone by then. A
    /// missing clip gives 0 and never calls back.
    float PlaySoundEffectWithCallBack(Shared<AudioClip> clip, float volume = 1, float delay = 0,
                                      Ref<Tracked> owner = nullptr, std::function<void()> callBack = {});
    float PlaySoundEffectWithCallBack(const std::string& resourcePath, float volume = 1, float delay = 0,
                                      Ref<Tracked> owner = nullptr, std::function<void()> callBack = {});
    /// Stops one effect: the first of that name, or else the first whose name contains it.
    void StopSoundEffect(const std::string& resourcePath);
    /// `p` is the chance that it plays.
    void RandomPlaySoundEffect(const std::string& resourcePath, float p, float delay = 0);

    // Handle sounds. They end with their scene unless `dontDestroy` is set.

    /// One sound for each path: asking again gives the same handle. Empty when the clip is missing.
    std::string PlayMusic(const std::string& resourcePath, float volume = 1, bool isLoop = false,
                          bool dontDestroy = false);
    std::string PlayMusic(Shared<AudioClip> clip, float volume = 1, bool isLoop = false, bool dontDestroy = false);
    void StopMusicByGUID(const std::string& guid);
    void StopMusicByPath(const std::string& path);
    Ref<AudioSource> GetMusicByGUID(const std::string& guid) const;
    Ref<AudioSource> GetMusicByPath(const std::string& path) const;

    // Background music, and the whole service

    /// With `isContinue`, a clip that is playing already is left alone.
    void PlayBgMusic(const std::string& resourcePath, bool isContinue = true);
    void PlayBgMusic(Shared<AudioClip> clip, bool isContinue = true);
    void StopBgMusic();
    void StopAll(bool stopBgMusic);
    /// These two leave the background music alone.
    void Pause();
    void Resume();

protected:
    void OnCreate() override;
    void PhysicsTick() override;

private:
    class SceneWatcher;

    /// A one-shot has no handle, and only a handle sound that was started by its path has a path.
    struct Sound {
        Ref<AudioSource> source;
        std::string guid = {};
        std::string path = {};
        bool endsWithScene = false;
        bool paused = false;
    };

    Sound& AddSound(const std::string& name, Shared<AudioClip> clip, float volume);
    Ref<AudioSource> StartOneShot(Shared<AudioClip> clip, float volume, float delay);
    Routine CallBackAtEnd(Ref<AudioSource> source, float seconds, Ref<Tracked> owner, std::function<void()> callBack);
    const Sound* FindSound(std::string Sound::*key, const std::string& value) const;
    void StopWhere(const std::function<bool(const Sound&)>& condition);

    Ref<AudioSource> m_musicAS;
    std::vector<Sound> sounds_;
    Ref<SceneWatcher> sceneWatcher_;
};

/// None, and a warning, when the clip is missing.
Shared<AudioClip> LoadSound(const std::string& path);
/// A one-shot effect at full volume.
Ref<AudioSource> PlayEffect(const std::string& path, float delay = 0);
/// Repeats a sound at full volume until `StopLoop`, or the end of the scene.
void PlayLoop(const std::string& path);
void StopLoop(const std::string& path);

}  // namespace pavolia
