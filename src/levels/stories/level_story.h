// The voiced dialogue that opens a level: one row for each tap on Next, or none after a tap on the skip button.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/sound_time_line_player.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"

namespace pavolia {

class BottomText;

class LevelStory : public Component {
public:
    using TimeLineData = SoundTimeLinePlayer::TimeLineData;

    static void Describe(Type<LevelStory>& type);

    void OnFirstFrame() override;
    void ReadData();

    virtual void StartStory();
    /// The opening. It starts `StartDialogue`, at once unless a level has more to show.
    virtual void StartAnimation();
    /// Speaks the next row.
    Routine StartDialogue();
    /// Goes on to the next row, or to the finish.
    void Skip();
    virtual void SkipAll();
    /// In place of `StartStory`: clears the stage for play, as the story's end would.
    virtual void LeaveOut();
    Routine DelayCall(float delay, std::function<void()> callBack);

    Ref<BottomText> bottomText;
    Shared<TextAsset> dialogueCsv;
    std::vector<Shared<Sprite>> headIcons;
    Event<> OnStoryEnd;

protected:
    /// `sides` has an 'L' or an 'R' for each row, and repeats past its end.
    LevelStory(std::string_view sides, float firstWait) : sides_(sides), firstWait_(firstWait) {}

    // A level's own steps. Lines count from 1.

    virtual void PlayCues(int /*line*/) {}
    virtual Routine BeforeLine(int line);
    /// The line's voice has ended or was cut short.
    virtual void OnLineEnd(int /*line*/) {}
    /// On a whole-story skip, just before `OnFinish`.
    virtual void OnSkipped() {}
    /// Runs once. Hides the skip button and raises `OnStoryEnd`.
    virtual void OnFinish();

    /// Between `StartStory` and the finish.
    bool IsTelling() const { return phase_ == Phase::Telling; }
    void Finish();
    static void HideSkipButton();
    void ShowHeadIcon(int index);

    int _totalDialogueCount = 0;
    /// The rows not yet spoken, and for each whether it is spoken on the right.
    std::deque<TimeLineData> _datas;
    std::deque<bool> _direction;

private:
    enum class Phase { Waiting, Telling, Finished };

    int CurrentLine() const { return _totalDialogueCount - static_cast<int>(_datas.size()); }
    void CheckRoleAnimation(const TimeLineData& data);

    std::string_view sides_;
    float firstWait_;
    Phase phase_ = Phase::Waiting;
};

}  // namespace pavolia
