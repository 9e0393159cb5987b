#include "core/sound_time_line_player.h"

#include "core/audio_manager.h"
#include "core/csv.h"
#include "core/decimal.h"
#include "core/messenger.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {
namespace {

constexpr char kObjectName[] = "[SoundTimeLinePlayer]";
/// How long after its time a row starts.
constexpr float kRowLagSeconds = 0.1f;
/// How much sooner than its voice a subtitle is complete.
constexpr float kTypingLeadSeconds = 0.2f;

void StartRow(const SoundTimeLinePlayer::TimeLineData& row) {
    const auto clip = Resources::Load<AudioClip>(row.filePath);
    if (clip) {
        AudioManager::Instance()->PlaySoundEffect(clip);
    } else {
        LogError("can not find sound with path: {}", row.filePath);
    }
    const float typingSeconds = (clip ? clip->Length() : 0) - kTypingLeadSeconds;
    if (!row.text.empty()) Messenger::DispatchEvent(EVENT_SHOW_TIMELINE_TEXT, row.text, typingSeconds);
}

}  // namespace

bool SoundTimeLinePlayer::TimeLineScheduler::Tick(float delta) {
    if (isSkip_) return true;
    timeTick += Time::Delta() + delta;
    if (!nowData_) {
        if (queue_.empty()) return true;
        nowData_ = std::move(queue_.front());
        queue_.pop_front();
        LogInfo("time line: {} {}", nowData_->timeLine, nowData_->filePath);
    }
    // Taken off first, so that a listener that throws does not make the row start again in every frame.
    if (timeTick - nowData_->timeLine > kRowLagSeconds) StartRow(*std::exchange(nowData_, std::nullopt));
    return false;
}

float SoundTimeLinePlayer::TimeLineScheduler::Skip() {
    isSkip_ = true;
    const float offset = nowData_ ? nowData_->timeLine - timeTick : 0;
    LogInfo("Skip: {}", offset);
    return offset;
}

PAVOLIA_COMPONENT(SoundTimeLinePlayer);

void SoundTimeLinePlayer::Describe(Type<SoundTimeLinePlayer>& type) {
    type.Method("PlayTimeLine", &SoundTimeLinePlayer::PlayTimeLine).Method("Skip", &SoundTimeLinePlayer::Skip);
}

Ref<SoundTimeLinePlayer> SoundTimeLinePlayer::Instance() {
    return instance_ ? instance_ : SceneObject::Create(kObjectName)->AddComponent<SoundTimeLinePlayer>();
}

std::vector<SoundTimeLinePlayer::TimeLineData> SoundTimeLinePlayer::ReadVoiceData(const std::string& csvString) {
    enum Column { kTime, kClip, kText, kColumnCount };
    const std::vector<CSV::Row> rows = *CSV::Decode(csvString);
    std::vector<TimeLineData> datas;
    for (std::size_t number = 1; number < rows.size(); ++number) {
        const CSV::Row& row = rows[number];
        if (row.size() < kColumnCount) {
            LogError("Voice row {} is skipped: it needs a time, a clip and a text", number);
        } else if (const auto time = ParseDecimal(row[kTime])) {
            datas.push_back({*time, row[kClip], row[kText]});
        } else {
            LogError("Voice row {} is skipped: its time '{}' is no number", number, row[kTime]);
        }
    }
    return datas;
}

void SoundTimeLinePlayer::PlayTimeLine(const Shared<TextAsset>& csvText) {
    if (!csvText) return LogError("There is no timeline text to play");
    StartVoiceTimeLine(ReadVoiceData(csvText->text));
}

void SoundTimeLinePlayer::StartVoiceTimeLine(const std::vector<TimeLineData>& datas) {
    schedulers_.emplace_back(datas);
    LogInfo("_schedulers: {}", schedulers_.size());
}

void SoundTimeLinePlayer::OnCreate() {
    Object()->name = kObjectName;
    instance_ = this;
}

void SoundTimeLinePlayer::Tick() {
    if (schedulers_.empty()) return;
    const float offset = std::exchange(needSkip_, false) ? schedulers_.front().Skip() : 0;
    for (auto scheduler = schedulers_.begin(); scheduler != schedulers_.end();) {
        if (scheduler->Tick(offset)) {
            scheduler = schedulers_.erase(scheduler);
            LogInfo("_schedulers.Remove (scheduler);");
        } else {
            ++scheduler;
        }
    }
}

}  // namespace pavolia
