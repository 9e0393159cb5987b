/*
 * Tells a voiced story row by row and raises `OnStoryEnd` when it is over. `ReadData` fills two
 * queues that run in step, the rows and their sides, and `StartDialogue` takes one entry from each
 * for every line it speaks. The end of a voice only calls `OnLineEnd`; it is a tap on Next,
 * through `Skip`, that moves the story on. `phase_` goes from Waiting to Telling to Finished and
 * never back, and the public entry points lean on it to ignore calls that come too early or too
 * late.
 */
#include "levels/stories/level_story.h"

#include "core/bus_events.h"
#include "core/messenger.h"
#include "engine/canvas/image.h"
#include "engine/scene/type.h"
#include "ui/widgets/audio_helper.h"
#include "ui/widgets/bottom_text.h"

namespace pavolia {
namespace {

// The queue must not be empty, as `front` on an empty deque is undefined; callers check first.
template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void LevelStory::Describe(Type<LevelStory>& type) {
    type.Field("bottomText", &LevelStory::bottomText)
        .Field("dialogueCsv", &LevelStory::dialogueCsv)
        .Field("headIcons", &LevelStory::headIcons)
        .Field("OnStoryEnd", &LevelStory::OnStoryEnd)
        .Method("SkipAll", &LevelStory::SkipAll);
}

void LevelStory::OnFirstFrame() {
    bottomText->OnNextClick.Add(this, &LevelStory::Skip);
    // Once the story has started, a second read would put rows already spoken back into the queue.
    if (phase_ == Phase::Waiting) ReadData();
}

void LevelStory::ReadData() {
    const auto rows = SoundTimeLinePlayer::ReadVoiceData(dialogueCsv ? dialogueCsv->text : "");
    _datas.assign(rows.begin(), rows.end());
    _totalDialogueCount = static_cast<int>(rows.size());
    _direction.clear();
    // With sides "LR" and three rows this gives left, right, left.
    for (std::size_t row = 0; row < rows.size(); ++row) _direction.push_back(sides_[row % sides_.size()] == 'R');
}

void LevelStory::StartStory() {
    if (phase_ != Phase::Waiting) return;
    phase_ = Phase::Telling;
    // A story on the game view's own object is started before its first frame.
    if (_datas.empty()) ReadData();
    // A story without rows still finishes, so those who wait for `OnStoryEnd` are not left
    // hanging.
    _datas.empty() ? Finish() : StartAnimation();
}

void LevelStory::StartAnimation() {
    StartRoutine(StartDialogue());
}

Routine LevelStory::StartDialogue() {
    // The wait comes before every row, not just the first. A tap on Next during it takes no row,
    // so the same row starts its wait again.
    co_await Wait(firstWait_);
    if (_datas.empty()) co_return;
    const TimeLineData row = TakeFirst(_datas);
    const bool right = TakeFirst(_direction);
    const int line = CurrentLine();
    CheckRoleAnimation(row);
    co_await BeforeLine(line);

    AudioHelper::Instance()->PlaySoundEffectWithText(row.filePath, row.text, right, this,
                                                     [this, line] { OnLineEnd(line); });
}

Routine LevelStory::BeforeLine(int) {
    co_return;
}

void LevelStory::CheckRoleAnimation(const TimeLineData& data) {
    LogInfo("index: {}", CurrentLine());
    PlayCues(CurrentLine());
    // The row's `timeLine` counts icons from 1, so 1 picks `headIcons[0]`. A 0 gives -1, which
    // `ShowHeadIcon` ignores, leaving the previous icon in place.
    const int icon = static_cast<int>(data.timeLine) - 1;
    LogInfo("headIconIndex: {}", icon);
    ShowHeadIcon(icon);
}

void LevelStory::ShowHeadIcon(int index) {
    if (index >= 0 && index < std::ssize(headIcons)) bottomText->headIcon->sprite = headIcons[index];
}

void LevelStory::Skip() {
    if (!IsTelling()) return;
    // Ends a `StartDialogue` that is still waiting, or two of them would draw from the same
    // queues.
    StopAllRoutines();
    if (_datas.empty()) return Finish();
    StartRoutine(StartDialogue());
}

void LevelStory::SkipAll() {
    if (!IsTelling()) return;
    StopAllRoutines();
    bottomText->HideText();
    Messenger::DispatchEvent(EVENT_SKIP_TEXT);
    OnSkipped();
    Finish();
}

// Does not ask for a running story, unlike `SkipAll`. Called while Waiting, it goes straight to
// Finished, and a later `StartStory` then does nothing.
void LevelStory::LeaveOut() {
    OnSkipped();
    Finish();
}

void LevelStory::Finish() {
    // The phase changes before `OnFinish` runs, so a listener that calls back into `Finish` or
    // `SkipAll` cannot end the story twice.
    if (std::exchange(phase_, Phase::Finished) != Phase::Finished) OnFinish();
}

void LevelStory::OnFinish() {
    HideSkipButton();
    OnStoryEnd.Raise();
}

void LevelStory::HideSkipButton() {
    if (const auto button = SceneObject::Find("SkipBtn")) button->SetActive(false);
}

Routine LevelStory::DelayCall(float delay, std::function<void()> callBack) {
    co_await After(delay, std::move(callBack));
}

}  // namespace pavolia
