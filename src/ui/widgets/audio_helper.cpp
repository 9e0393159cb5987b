#include "ui/widgets/audio_helper.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/messenger.h"
#include "engine/scene/type.h"
#include "ui/widgets/bottom_text.h"

namespace pavolia {
namespace {

constexpr float kVoiceDelay = 0.3f;
/// The subtitle is complete this long before its voice is.
constexpr float kTypingLead = 0.2f;

Shared<AudioClip> LoadVoice(const std::string& path) {
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) LogWarning("Sound not found: {}", path);
    return clip;
}

}  // namespace

PAVOLIA_COMPONENT(AudioHelper);

void AudioHelper::Describe(Type<AudioHelper>& type) {
    type.Field("bottomText", &AudioHelper::bottomText).Method("Skip", &AudioHelper::Skip);
}

void AudioHelper::OnCreate() {
    BecomeInstance(Lives::WithItsScene);
}

void AudioHelper::OnActivate() {
    Messenger::AddListener(EVENT_SKIP_TEXT, this, &AudioHelper::Skip);
}

void AudioHelper::OnDeactivate() {
    Messenger::RemoveListener(EVENT_SKIP_TEXT, this, &AudioHelper::Skip);
}

float AudioHelper::PlaySoundEffectWithText(const std::string& resourcePath, const std::string& text, bool dirRight,
                                           Ref<Tracked> owner, std::function<void()> callBack) {
    if (std::ranges::count(pending_, resourcePath, &Line::path) > 0) {
        LogError("The line {} is being spoken already", resourcePath);
        return 0;
    }
    const int serial = ++linesSpoken_;
    pending_.push_back({resourcePath, serial, owner, std::move(callBack)});
    const Shared<AudioClip> clip = LoadVoice(resourcePath);
    if (!clip) {
        ExcuteCallBack(resourcePath);
        return 0;
    }

    AudioManager::Instance()->PlaySoundEffectWithCallBack(clip, 1, kVoiceDelay, this,
                                                          [this, serial] { OnVoiceEnded(serial); });
    const float typingTime = clip->Length() - kTypingLead;
    if (bottomText) {
        bottomText->ShowText(text, typingTime, dirRight);
    } else {
        Messenger::DispatchEvent(EVENT_SHOW_TIMELINE_TEXT, text, typingTime);
    }
    return clip->Length();
}

float AudioHelper::PlaySoundEffect(const std::string& resourcePath, float volume, float delay) {
    const Shared<AudioClip> clip = LoadVoice(resourcePath);
    if (!clip) return 0;
    AudioManager::Instance()->PlaySoundEffect(clip, volume, delay);
    return clip->Length();
}

void AudioHelper::Skip() {
    if (pending_.empty()) return;
    const std::string path = pending_.front().path;
    AudioManager::Instance()->StopSoundEffect(path);
    ExcuteCallBack(path);
}

void AudioHelper::ExcuteCallBack(const std::string& key) {
    const auto found = std::ranges::find(pending_, key, &Line::path);
    if (found == pending_.end()) return;
    // Taken off first: the callback may speak the same line again.
    const Line line = std::move(*found);
    pending_.erase(found);
    if (line.owner && line.callBack) line.callBack();
}

// By serial and not by path, so that the end of a skipped voice does not cut short a later line of the same path.
void AudioHelper::OnVoiceEnded(int serial) {
    const auto line = std::ranges::find(pending_, serial, &Line::serial);
    if (line != pending_.end()) ExcuteCallBack(line->path);
}

}  // namespace pavolia
