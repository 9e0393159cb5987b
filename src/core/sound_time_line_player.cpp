/*
 * Turns CSV text into queues of timed rows and plays each queue against its own clock.
 * PlayTimeLine parses the text and StartVoiceTimeLine adds a scheduler to the player's list; the
 * component's Tick then advances the schedulers in turn and erases those that report their end. A
 * row that comes due plays its clip and sends its text out as a messenger event. A skip is only
 * noted when asked for and is carried out in a later Tick.
 */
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

// A missing clip is logged but does not hold back the text: its length counts as 0, so the event
// then carries minus kTypingLeadSeconds.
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

// Returns false even in the call that starts the last row; the next call finds the queue empty and
// reports the end. Rows that share a time start in successive frames. A row at 2.0 starts in the
// first frame that brings timeTick above 2.1.
bool SoundTimeLinePlayer::TimeLineScheduler::Tick(float delta) {
    if (_isSkip) return true;
    timeTick += Time::Delta() + delta;
    if (!_nowData) {
        if (_timeLineQueue.empty()) return true;
        _nowData = std::move(_timeLineQueue.front());
        _timeLineQueue.pop_front();
        LogInfo("time line: {} {}", _nowData->timeLine, _nowData->filePath);
    }
    // Taken off first, so that a listener that throws does not make the row start again in every frame.
    if (timeTick - _nowData->timeLine > kRowLagSeconds) StartRow(*std::exchange(_nowData, std::nullopt));
    return false;
}

// Negative when the row's time has passed but its lag has not: for a row at 5.5 it gives 1.5 at
// 4.0, and -0.05 at 5.55.
float SoundTimeLinePlayer::TimeLineScheduler::Skip() {
    _isSkip = true;
    const float offset = _nowData ? _nowData->timeLine - timeTick : 0;
    LogInfo("Skip: {}", offset);
    return offset;
}

PAVOLIA_COMPONENT(SoundTimeLinePlayer);

void SoundTimeLinePlayer::Describe(Type<SoundTimeLinePlayer>& type) {
    type.Method("PlayTimeLine", &SoundTimeLinePlayer::PlayTimeLine).Method("Skip", &SoundTimeLinePlayer::Skip);
}

Ref<SoundTimeLinePlayer> SoundTimeLinePlayer::Instance() {
    return m_instance ? m_instance : SceneObject::Create(kObjectName)->AddComponent<SoundTimeLinePlayer>();
}

std::vector<SoundTimeLinePlayer::TimeLineData> SoundTimeLinePlayer::ReadVoiceData(const std::string& csvString) {
    enum Column { kTime, kClip, kText, kColumnCount };
    const std::vector<CSV::Row> rows = *CSV::Decode(csvString);
    std::vector<TimeLineData> datas;
    // Row 0 is the header, so the numbers in the log count the data rows from 1.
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
    _schedulers.emplace_back(datas);
    LogInfo("_schedulers: {}", _schedulers.size());
}

// Instance() finds the player through this pointer, and a later player takes it over from an
// earlier one.
void SoundTimeLinePlayer::OnCreate() {
    Object()->name = kObjectName;
    m_instance = this;
}

void SoundTimeLinePlayer::Tick() {
    if (_schedulers.empty()) return;
    // Taken before any scheduler advances. The skipped one returns true from its Tick before it
    // uses the offset, so only the others jump ahead.
    const float offset = std::exchange(_needSkip, false) ? _schedulers.front().Skip() : 0;
    // A list keeps this iterator valid if a listener starts another timeline from inside the loop;
    // that one is appended and gets its first Tick in the same pass.
    for (auto scheduler = _schedulers.begin(); scheduler != _schedulers.end();) {
        if (scheduler->Tick(offset)) {
            scheduler = _schedulers.erase(scheduler);
            LogInfo("_schedulers.Remove (scheduler);");
        } else {
            ++scheduler;
        }
    }
}

}  // namespace pavolia
