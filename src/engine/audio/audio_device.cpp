/*
 * Connects the mixer to an SDL device, whose own thread calls `FillBuffer` whenever it needs more
 * sound. Without a device `id_` stays 0 and `Start` drops its clip, unless the owner has chosen to
 * pull the frames itself.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include "engine/system/log.h"

namespace pavolia {
namespace {

constexpr int kBufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    // SDL counts bytes: 1024 frames of two 4-byte floats are 8192 bytes, which makes 1024 `Vec2`.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(buffer), bytes / sizeof(Vec2)});
}

}  // namespace

AudioDevice::~AudioDevice() {
    if (id_ == 0) return;
    // Closing ends the callbacks, and must do so before `mixer_` is destroyed.
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
    SDL_AudioSpec format{};
    format.freq = Mixer::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kBufferFrames;
    format.callback = FillBuffer;
    format.userdata = &mixer_;

    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver) id_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (id_ == 0) {
        LogWarning("No sound device, so the game runs silent: {}", SDL_GetError());
        // The destructor does nothing when `id_` is 0, so the subsystem is given back here.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(id_, 0);
}

void AudioDevice::OpenToPull() {
    pulled_ = true;
}

void AudioDevice::Pull(std::span<Vec2> frames) {
    if (pulled_) {
        mixer_.Mix(frames);
    } else {
        std::ranges::fill(frames, Vec2{0});
    }
}

void AudioDevice::Start(std::shared_ptr<const std::string> file, std::shared_ptr<const Voice> voice) {
    if (id_ != 0 || pulled_) mixer_.Start(std::move(file), std::move(voice));
}

}  // namespace pavolia
