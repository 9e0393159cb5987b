/*
 * Keeps a list of spoken lines that still wait for their end. PlaySoundEffectWithText() adds one,
 * starts the voice and passes the subtitle on; the line leaves the list when its voice ends, when
 * Skip() takes it as the oldest, or when its path is completed directly. Each way goes through
 * ExcuteCallBack(), which can search by path because no two pending lines share one.
 */
#include "ui/widgets/audio_helper.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/messenger.h"
#include "engine/scene/type.h"
#include "ui/widgets/bottom_text.h"

namespace pavolia {
namespace {

constexpr float kVoiceDelay = 0.3f;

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
    if (std::ranges::count(_soundEffectCallBack, resourcePath, &Line::path) > 0) {
        LogError("The line {} is being spoken already", resourcePath);
        return 0;
    }
    // Say a line gets 4, is skipped and is spoken again as 5: a late end of voice 4 then finds
    // nothing to complete.
    const int serial = ++linesSpoken_;
    // Listed before the clip is loaded, so that a line without a clip completes in the same way as
    // a spoken one.
    _soundEffectCallBack.push_back({resourcePath, serial, owner, std::move(callBack)});
    const Shared<AudioClip> clip = LoadSound(resourcePath);
    if (!clip) {
        ExcuteCallBack(resourcePath);
        return 0;
    }

    AudioManager::Instance()->PlaySoundEffectWithCallBack(clip, 1, kVoiceDelay, this,
                                                          [this, serial] { OnVoiceEnded(serial); });
    // Negative for a clip shorter than the lead, which BottomText raises to 0.
    const float typingTime = clip->Length() - kTypingLeadSeconds;
    if (bottomText) {
        bottomText->ShowText(text, typingTime, dirRight);
    } else {
        // The side goes unsent, so the bar keeps that of the last speaker.
        Messenger::DispatchEvent(EVENT_SHOW_TIMELINE_TEXT, text, typingTime);
    }
    return clip->Length();
}

float AudioHelper::PlaySoundEffect(const std::string& resourcePath, float volume, float delay) {
    const Shared<AudioClip> clip = LoadSound(resourcePath);
    if (!clip) return 0;
    AudioManager::Instance()->PlaySoundEffect(clip, volume, delay);
    return clip->Length();
}

void AudioHelper::Skip() {
    if (_soundEffectCallBack.empty()) return;
    const std::string path = _soundEffectCallBack.front().path;
    AudioManager::Instance()->StopSoundEffect(path);
    ExcuteCallBack(path);
}

void AudioHelper::ExcuteCallBack(const std::string& key) {
    const auto found = std::ranges::find(_soundEffectCallBack, key, &Line::path);
    if (found == _soundEffectCallBack.end()) return;
    // Taken off first: the callback may speak the same line again.
    const Line line = std::move(*found);
    _soundEffectCallBack.erase(found);
    // Without a living owner the line still leaves the list, but its callback is not run; the
    // default null owner has the same effect.
    if (line.owner && line.callBack) line.callBack();
}

// By serial and not by path, so that the end of a skipped voice does not cut short a later line of the same path.
void AudioHelper::OnVoiceEnded(int serial) {
    const auto line = std::ranges::find(_soundEffectCallBack, serial, &Line::serial);
    if (line != _soundEffectCallBack.end()) ExcuteCallBack(line->path);
}

}  // namespace pavolia
