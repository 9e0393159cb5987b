#include "levels/stories/level2_story.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/widgets/audio_helper.h"

namespace pavolia {
namespace {

constexpr float kWalkIn = -6;
constexpr Vec3 kZuliOnThePhone{1.8f, -7, -2};
constexpr Vec3 kZuliOffStage{6, -4.44f, -2};
constexpr float kUpperSlide = 9;
constexpr float kUpperSeconds = 0.3f;
constexpr float kLowerSlide = 8;
constexpr float kLowerSeconds = 0.2f;
/// Zuli looks around for this long before she speaks.
constexpr float kDoubtSeconds = 3;

// Lines count from 1 and Zuli opens, so 2 and 4 are the mother's.
bool IsMothers(int line) {
    return line % 2 == 0;
}

Routine Say(Ref<Armature> speaker, int speak, float seconds, int listen) {
    speaker->Play(speak);
    co_await Wait(seconds);
    // The armature may have been destroyed during the wait.
    if (speaker) speaker->Play(listen);
}

}  // namespace

PAVOLIA_COMPONENT(Level2Story);

void Level2Story::Describe(Type<Level2Story>& type) {
    type.Base<LevelStory>()
        .Field("upBg", &Level2Story::upBg)
        .Field("downBg", &Level2Story::downBg)
        .Field("momArmature", &Level2Story::momArmature)
        .Field("zuliArmature", &Level2Story::zuliArmature)
        .Field("talkBg", &Level2Story::talkBg);
}

void Level2Story::StartAnimation() {
    zuliArmature->Play(ZuliAnimation::MoveIn);
    tween::LocalMoveX(zuliArmature->Object(), kWalkIn, 1).Relative().OnComplete(this, [this] {
        talkBg->Object()->SetActive(true);
        zuliArmature->Play(ZuliAnimation::Doubt);
    });
    StartRoutine(StartDialogue());
}

Routine Level2Story::BeforeLine(int line) {
    if (line == 1) co_await Wait(kDoubtSeconds);
}

void Level2Story::PlayCues(int line) {
    if (line < 2 || line > 5) return;
    if (line == 2) ShowCall();
    momArmature->Play(IsMothers(line) ? MomAnimation::Speak : MomAnimation::Listen);
    zuliArmature->Play(IsMothers(line) ? ZuliAnimation::Listen : ZuliAnimation::Speak);
}

void Level2Story::ShowCall() {
    tween::LocalMove(zuliArmature->Object(), kZuliOnThePhone, 0.5f);
    tween::LocalMoveY(upBg, -kUpperSlide, kUpperSeconds).Relative();
    tween::LocalMoveY(downBg, kLowerSlide, kLowerSeconds).Relative();
}

void Level2Story::OnLineEnd(int line) {
    if (line == 1) {
        if (!_isSkipAll) PlayEffect("Sounds/LV2/ring", 0.5f);
    } else if (IsMothers(line)) {
        momArmature->Play(MomAnimation::Listen);
    } else {
        zuliArmature->Play(ZuliAnimation::Listen);
    }
}

void Level2Story::SkipAll() {
    // Set before the base call, so that a line end which that call brings about already finds the
    // flag and does not ring.
    _isSkipAll = true;
    LevelStory::SkipAll();
}

void Level2Story::OnFinish() {
    HideSkipButton();
    // A skip can come in the middle of any move, which would outlast the closing ones.
    for (const auto& moving : {zuliArmature->Object(), upBg, downBg}) tween::Kill(moving);

    // The halves leave by the distances they came. The upper one takes the longest, 0.3 seconds
    // against 0.2, so its end is the one that raises OnStoryEnd.
    tween::LocalMoveY(upBg, kUpperSlide, kUpperSeconds).Relative().OnComplete(this, [this] {
        upBg->Destroy();
        OnStoryEnd.Raise();
    });
    tween::LocalMoveY(downBg, -kLowerSlide, kLowerSeconds).Relative().OnComplete(this, [this] { downBg->Destroy(); });
    tween::LocalMove(zuliArmature->Object(), kZuliOffStage, 0.2f);
    talkBg->Object()->Destroy();
}

void Level2Story::PlaySound(bool continuous) {
    ++_soundPlayCount;
    if (_datas.empty()) return Finish();
    const TimeLineData row = _datas.front();
    _currentTimeData = row;
    const auto onEnd = [this, continuous] {
        // The row stays at the front of the queue while it sounds and is removed at its end,
        // before the next call reads the front.
        if (!_datas.empty()) _datas.pop_front();
        _currentTimeData.reset();
        if (continuous) PlaySound(true);
    };
    const float length =
        AudioHelper::Instance()->PlaySoundEffectWithText(row.filePath, row.text, /*dirRight=*/true, this, onEnd);

    // Count 1 is Zuli's opening line and starts neither routine; count 2 goes to MomSay with icon
    // 1, count 3 to ZuliSay with icon 0.
    if (IsMothers(_soundPlayCount)) {
        MomSay(length);
    } else if (_soundPlayCount > 1) {
        ZuliSay(length);
    }
    ShowHeadIcon(IsMothers(_soundPlayCount) ? 1 : 0);
}

void Level2Story::MomSay(float time) {
    LogInfo("MomSay");
    // Stopping the other routine drops its pending return to Listen, so that animation is played
    // here instead.
    zuliSay.Stop();
    zuliArmature->Play(ZuliAnimation::Listen);
    momSay = StartRoutine(Say(momArmature, MomAnimation::Speak, time, MomAnimation::Listen));
}

void Level2Story::ZuliSay(float time) {
    LogInfo("ZuliSay");
    momSay.Stop();
    momArmature->Play(MomAnimation::Listen);
    zuliSay = StartRoutine(Say(zuliArmature, ZuliAnimation::Speak, time, ZuliAnimation::Listen));
}

void Level2Story::ZuliAnimationCallBack(int index) {
    const auto again = [this, index] { ZuliAnimationCallBack(index); };
    if (index == ZuliAnimation::MoveIn) {
        zuliArmature->Play(ZuliAnimation::Doubt, this, again);
        StartRoutine(DelayCall(kDoubtSeconds, [this] { PlaySound(false); }));
    } else if (index == ZuliAnimation::Doubt && _soundPlayCount == 1) {
        PlaySound(true);
        zuliArmature->Play(ZuliAnimation::Listen, this, again);
        ShowCall();
    }
}

}  // namespace pavolia
