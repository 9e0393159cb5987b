/*
 * Tracks the one spoken line now heard and the seconds it has left. A source asks `MustWait`
 * before starting a clip and reports the start with `Begin`. Without a readable list no clip
 * counts as spoken.
 */
#include "engine/audio/speech.h"

#include "engine/assets/content.h"
#include "engine/audio/mixer.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

/// Enough for a word of praise, and too little to make a hint come late.
constexpr float kLongestWait = 1.5f;

}  // namespace

Speech::Speech() {
    try {
        const std::optional<Data> list = Content::ReadYaml("spoken.yaml");
        if (!list) return;
        for (const Data& name : list->Items()) spokenClips_.insert(name.AsString());
    } catch (const ContentError& error) {
        if (!error.Said()) LogError("{}", error.what());
    }
}

bool Speech::MustWait(const AudioClip& clip) const {
    const bool speaking = speaker_ && !speaker_->stopped && !speaker_->paused;
    // With 1.2 seconds left the newcomer waits; with 4 it starts at once, and `Begin` cuts the old
    // line off.
    return speaking && secondsLeft_ <= kLongestWait && spokenClips_.contains(clip.name);
}

void Speech::Begin(const AudioClip& clip, Shared<Voice> voice) {
    if (!spokenClips_.contains(clip.name)) return;
    if (speaker_) speaker_->stopped = true;
    speaker_ = std::move(voice);
    secondsLeft_ = clip.Length();
}

void Speech::Advance(float seconds) {
    // A paused line keeps its remaining time.
    if (!speaker_ || speaker_->paused) return;
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) speaker_ = nullptr;
}

}  // namespace pavolia
