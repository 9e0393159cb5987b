/*
 * Plays sounds through audio sources. Background music has one fixed source, while every other
 * sound gets a new object and an entry in `sounds_`, both made by `AddSound`. Entries leave the
 * list through `StopWhere` alone, which also destroys their objects; the stop methods, the physics
 * tick and the scene watcher differ in the condition they pass to it. One-shots are found by their
 * object's name, handle sounds by GUID or path.
 */
#include "core/audio_manager.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/type.h"
#include "engine/system/random.h"

namespace pavolia {
namespace {

// A volume of 0.005 counts as off and 0.01 as on. The plain one-shot methods then start nothing;
// handle sounds and background music do not ask, so they can be heard once the volume is raised.
bool SoundIsOff() {
    constexpr float kQuietestAudible = 0.01f;
    return AudioListener::Volume() < kQuietestAudible;
}

std::string NewGuid() {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& letter : guid) {
        if (letter == 'x') letter = kHexDigits[Random::Int(0, kHexDigits.size())];
    }
    return guid;
}

}  // namespace

/// Stands in the scene in order to go with it. Word of a new scene would come too late: by then that scene has started
/// sounds of its own.
class AudioManager::SceneWatcher : public Component {
    void OnTeardown() override {
        if (const auto manager = Existing()) manager->StopWhere(&Sound::endsWithScene);
    }
};

PAVOLIA_COMPONENT(AudioManager);

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Method("Pause", &AudioManager::Pause)
        .Method("Resume", &AudioManager::Resume)
        .Method("StopSoundEffect", &AudioManager::StopSoundEffect)
        .Method("StopMusicByPath", &AudioManager::StopMusicByPath)
        .Method("StopBgMusic", &AudioManager::StopBgMusic)
        .Method("StopAll", &AudioManager::StopAll);
}

void AudioManager::OnCreate() {
    if (!BecomeInstance()) return;
    // A source already on the object keeps its own loop setting; one added here is set to repeat.
    m_musicAS = GetComponent<AudioSource>();
    if (m_musicAS) return;
    m_musicAS = Object()->AddComponent<AudioSource>();
    m_musicAS->loop = true;
}

// One-shots are reaped here too, not by a timer, so that a pause does not cut them short.
void AudioManager::PhysicsTick() {
    // Entries stay while they are paused, looping or playing. A handle sound that does not loop
    // therefore loses its handle once it ends, while a looping one keeps its entry until something
    // stops it.
    StopWhere([](const Sound& sound) {
        return !sound.source || !(sound.paused || sound.source->loop || sound.source->IsPlaying());
    });
}

Ref<AudioSource> AudioManager::PlaySoundEffect(const std::string& resourcePath, float volume, float delay) {
    return SoundIsOff() ? nullptr : PlaySoundEffect(LoadSound(resourcePath), volume, delay);
}

Ref<AudioSource> AudioManager::PlaySoundEffect(Shared<AudioClip> clip, float volume, float delay) {
    return clip && !SoundIsOff() ? StartOneShot(std::move(clip), volume, delay) : nullptr;
}

float AudioManager::PlaySoundEffectWithCallBack(Shared<AudioClip> clip, float volume, float delay, Ref<Tracked> owner,
                                                std::function<void()> callBack) {
    if (!clip) return 0;
    // The clip is copied, not moved, since its length is still needed below. A clip of 2 seconds
    // with a delay of 0.5 returns 2.5, and the callback waits at least that long.
    const auto source = StartOneShot(clip, volume, delay);
    StartRoutine(CallBackAtEnd(source, clip->Length() + std::max(delay, 0.0f), owner, std::move(callBack)));
    return clip->Length() + delay;
}

float AudioManager::PlaySoundEffectWithCallBack(const std::string& resourcePath, float volume, float delay,
                                                Ref<Tracked> owner, std::function<void()> callBack) {
    return PlaySoundEffectWithCallBack(Resources::Load<AudioClip>(resourcePath), volume, delay, owner,
                                       std::move(callBack));
}

void AudioManager::StopSoundEffect(const std::string& resourcePath) {
    Ref<AudioSource> match;
    for (const Sound& sound : sounds_) {
        if (!sound.source || sound.source->loop) continue;
        const std::string& name = sound.source->Object()->name;
        // "Vo/1" must not stop "Vo/12" and play on itself.
        if (name == resourcePath) {
            match = sound.source;
            break;
        }
        // Only the first partial match is kept, and the search goes on because an exact name may
        // still follow.
        if (!match && name.find(resourcePath) != name.npos) match = sound.source;
    }
    // With no match this compares with none, and so removes only entries whose source is already
    // gone.
    StopWhere([match](const Sound& sound) { return sound.source == match; });
}

void AudioManager::RandomPlaySoundEffect(const std::string& resourcePath, float p, float delay) {
    // With `p` at 0.3 the draws 0 to 29 play the sound. With `p` at 0 it never plays, as no draw
    // is below 0.
    if (p > Random::Int(0, 100) / 100.0f) PlaySoundEffect(resourcePath, 1, delay);
}

std::string AudioManager::PlayMusic(const std::string& resourcePath, float volume, bool isLoop, bool dontDestroy) {
    // A sound that is still listed is reused. `volume` and `dontDestroy` are then ignored, and
    // `isLoop` counts only if the sound has to be started again.
    if (const Sound* sound = FindSound(&Sound::path, resourcePath)) {
        if (!sound->source->IsPlaying()) {
            sound->source->loop = isLoop;
            sound->source->Play();
        }
        return sound->guid;
    }
    auto clip = Resources::Load<AudioClip>(resourcePath);
    if (!clip) return {};
    std::string guid = PlayMusic(std::move(clip), volume, isLoop, dontDestroy);
    // `AddSound` appends, so the entry just made is the last one. Without the path neither a
    // repeated call nor `StopMusicByPath` would find it.
    sounds_.back().path = resourcePath;
    return guid;
}

std::string AudioManager::PlayMusic(Shared<AudioClip> clip, float volume, bool isLoop, bool dontDestroy) {
    // One watcher serves all such sounds of a scene. Once it has gone with the scene, the
    // reference is empty and the next sound makes a new one.
    if (!dontDestroy && !sceneWatcher_)
        sceneWatcher_ = SceneObject::Create("[SceneSounds]")->AddComponent<SceneWatcher>();
    std::string guid = NewGuid();
    Sound& sound = AddSound("Music_" + guid, std::move(clip), volume);
    sound.guid = guid;
    sound.endsWithScene = !dontDestroy;
    sound.source->loop = isLoop;
    sound.source->Play();
    return guid;
}

void AudioManager::StopMusicByGUID(const std::string& guid) {
    // One-shots have an empty GUID, so an empty argument would stop them all. The test on the path
    // below is there for the same reason.
    if (!guid.empty()) StopWhere([&](const Sound& sound) { return sound.guid == guid; });
}

void AudioManager::StopMusicByPath(const std::string& path) {
    if (!path.empty()) StopWhere([&](const Sound& sound) { return sound.path == path; });
}

Ref<AudioSource> AudioManager::GetMusicByGUID(const std::string& guid) const {
    const Sound* sound = FindSound(&Sound::guid, guid);
    return sound ? sound->source : nullptr;
}

Ref<AudioSource> AudioManager::GetMusicByPath(const std::string& path) const {
    const Sound* sound = FindSound(&Sound::path, path);
    return sound ? sound->source : nullptr;
}

void AudioManager::PlayBgMusic(const std::string& resourcePath, bool isContinue) {
    if (auto clip = Resources::Load<AudioClip>(resourcePath)) PlayBgMusic(std::move(clip), isContinue);
}

void AudioManager::PlayBgMusic(Shared<AudioClip> clip, bool isContinue) {
    if (isContinue && clip == m_musicAS->clip && m_musicAS->IsPlaying()) return;
    m_musicAS->Stop();
    m_musicAS->clip = std::move(clip);
    m_musicAS->Play();
}

void AudioManager::StopBgMusic() {
    m_musicAS->Stop();
}

void AudioManager::StopAll(bool stopBgMusic) {
    StopWhere([](const Sound&) { return true; });
    if (stopBgMusic) StopBgMusic();
}

// A sound that has already ended is not marked, or `Resume` would start it again.
void AudioManager::Pause() {
    for (Sound& sound : sounds_) {
        if (!sound.source || !sound.source->IsPlaying()) continue;
        sound.source->Pause();
        sound.paused = true;
    }
}

void AudioManager::Resume() {
    for (Sound& sound : sounds_) {
        // The mark is cleared in every case, so a second `Resume` starts nothing.
        if (std::exchange(sound.paused, false) && sound.source && !sound.source->IsPlaying()) sound.source->Play();
    }
}

AudioManager::Sound& AudioManager::AddSound(const std::string& name, Shared<AudioClip> clip, float volume) {
    const auto object = SceneObject::Create(name, Object());
    if (const auto camera = Camera::Main()) object->SetPosition(camera->Object()->Position());
    const auto source = object->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->volume = volume;
    return sounds_.emplace_back(Sound{source});
}

Ref<AudioSource> AudioManager::StartOneShot(Shared<AudioClip> clip, float volume, float delay) {
    // The object takes the clip's name, which is what `StopSoundEffect` searches. The source is
    // copied out, because a reference into the list may not outlast the next change to it.
    const auto source = AddSound(clip->name, clip, volume).source;
    delay > 0 ? source->PlayDelayed(delay) : source->Play();
    return source;
}

// A spoken line that had to wait for another to finish is heard to its end only that much later. A stopped one calls
// back all the same, when its time is up.
Routine AudioManager::CallBackAtEnd(Ref<AudioSource> source, float seconds, Ref<Tracked> owner,
                                    std::function<void()> callBack) {
    // The timed wait covers the delay and the length. The loop then adds whatever the source still
    // needs, and ends at once if the source was destroyed. A callback passed without an owner is
    // never called.
    co_await Wait(seconds);
    while (source && !source->HasEnded()) co_await NextFrame();
    if (owner && callBack) callBack();
}

const AudioManager::Sound* AudioManager::FindSound(std::string Sound::*key, const std::string& value) const {
    // An empty value would match the first sound that lacks this key.
    if (value.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(sounds_, [&](const Sound& sound) { return sound.source && sound.*key == value; });
    return found == sounds_.end() ? nullptr : &*found;
}

void AudioManager::StopWhere(const std::function<bool(const Sound&)>& condition) {
    // `condition` must not add or remove sounds, because the list is being walked. An entry whose
    // source is gone is simply erased.
    std::erase_if(sounds_, [&](const Sound& sound) {
        if (!condition(sound)) return false;
        if (sound.source) sound.source->Object()->DestroyNow();
        return true;
    });
}

Shared<AudioClip> LoadSound(const std::string& path) {
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) LogWarning("Sound not found: {}", path);
    return clip;
}

Ref<AudioSource> PlayEffect(const std::string& path, float delay) {
    return AudioManager::Instance()->PlaySoundEffect(path, 1, delay);
}

void PlayLoop(const std::string& path) {
    AudioManager::Instance()->PlayMusic(path, 1, /*isLoop=*/true);
}

void StopLoop(const std::string& path) {
    AudioManager::Instance()->StopMusicByPath(path);
}

}  // namespace pavolia
