/*
 * Tells a story in two parts, first an acted dialogue and then a panel of closing texts with
 * voices. OnFinish joins them by opening the panel, where OnNext starts StartText. One skip button
 * serves both parts and gets a new action for the second. soundIndex keeps the place in the
 * closing voices, and both the last voice and a skip end in StoryEnd, which acts once.
 */
#include "levels/stories/level6_story.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "platform/ads/ads_manager.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/audio_helper.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

constexpr const char* kRainLoop = "Sounds/LV6/raining";
constexpr const char* kTypingLoop = "Sounds/LV6/type";
constexpr float kSkipBtnDelay = 1.5f;

}  // namespace

PAVOLIA_COMPONENT(Level6Story);

void Level6Story::Describe(Type<Level6Story>& type) {
    type.Base<LevelStory>()
        .Field("mainArmature", &Level6Story::mainArmature)
        .Field("scaleAppearPar", &Level6Story::scaleAppearPar)
        .Field("raining", &Level6Story::raining)
        .Field("btnSkip", &Level6Story::btnSkip)
        .Field("next", &Level6Story::next)
        .Field("nextText", &Level6Story::nextText)
        .Field("nextBG", &Level6Story::nextBG)
        .Field("nextDisplay", &Level6Story::nextDisplay)
        .Field("nextStrings", &Level6Story::nextStrings)
        .Method("OnNext", &Level6Story::OnNext);
}

void Level6Story::StartStory() {
    LevelStory::StartStory();
    // The base call may leave no story being told, and then there is nothing to skip.
    if (IsTelling()) ShowSkipBtn([this] { SkipAll(); }, kSkipBtnDelay);
}

void Level6Story::PlayCues(int line) {
    constexpr int kRainLine = 3;
    constexpr int kScalesLine = 6;
    constexpr int kThanksLine = 8;
    constexpr int kThanksAnimation = 8;
    mainArmature->Play(line < kThanksLine ? line - 1 : kThanksAnimation);
    if (line == kRainLine) {
        raining->Play();
        StartRoutine(DelayCall(1, [] { PlayLoop(kRainLoop); }));
    } else if (line == kScalesLine) {
        PlayEffect("Sounds/LV6/tail");
        scaleAppearPar->Play();
    }
}

void Level6Story::OnFinish() {
    next->SetActive(true);
    ShowSkipBtn([this] { SkipClosingTexts(); }, kSkipBtnDelay);
    StopLoop(kRainLoop);
}

void Level6Story::ShowSkipBtn(std::function<void()> callback, float delay) {
    // The old action goes at once, so during the delay the button is hidden and has no listener.
    RetireSkipBtn();
    StartRoutine(DelayCall(delay, [this, callback] { PopInSkipBtn(callback); }));
}

void Level6Story::PopInSkipBtn(std::function<void()> callback) {
    const Ref<SceneObject> button = btnSkip->Object();
    BlockLayer::Show();
    button->SetActive(true);
    button->SetLocalScale(0);
    // Not a routine: the next line stops those, and the block would stay.
    tween::Scale(button, 1, 0.5f).OnComplete(this, [] { BlockLayer::Remove(); });
    btnSkip->onTouchClick.Add(this, [this, callback] {
        RetireSkipBtn();
        callback();
    });
}

void Level6Story::RetireSkipBtn() {
    btnSkip->Object()->SetActive(false);
    btnSkip->onTouchClick.Clear();
}

void Level6Story::OnNext() {
    // soundIndex leaves 0 when StartText takes its first voice, so later taps do not start a
    // second run.
    if (soundIndex == 0) StartRoutine(StartText());
}

Routine Level6Story::StartText() {
    constexpr float kPause = 0.8f;
    // Five texts make six voices, 0 to 5: voice 0 plays alone, and voice 1 brings text 0. After a
    // skip the index is already at 6, so a routine that wakes from its wait leaves the loop.
    while (soundIndex < ClosingVoiceCount()) {
        const int voice = soundIndex++;
        const float length = AudioHelper::Instance()->PlaySoundEffect(fmt::format("Sounds/LV6/next{}", voice));
        if (voice > 0) ShowClosingText(voice - 1, length);
        co_await Wait(length + kPause);
    }
    StoryEnd();
}

void Level6Story::ShowClosingText(int index, float voiceLength) {
    constexpr float kTypingLead = 0.2f;
    constexpr float kPictureStep = -kDesignSize.x;
    if (index == 0) {
        nextBG->Object()->SetActive(true);
        PlayLoop(kTypingLoop);
    }
    nextText->text.clear();
    // The typing ends 0.2 seconds before the voice: a voice of 3 seconds types for 2.8. A voice
    // shorter than the lead gives 0, not a negative time.
    tween::TypeText(nextText, nextStrings[index], std::max(voiceLength - kTypingLead, 0.0f)).With(Ease::Linear);
    // The step is relative to where the row stands, so one move must end before the next begins.
    // The pause of 0.8 seconds between voices leaves room for these 0.7.
    tween::AnchorX(nextDisplay, kPictureStep, 0.7f).Relative();
}

void Level6Story::SkipClosingTexts() {
    // Moving the index to the end finishes the loop in StartText, and also keeps OnNext from
    // starting the texts if they had not begun.
    soundIndex = ClosingVoiceCount();
    AudioManager::Instance()->StopAll(/*stopBgMusic=*/false);
    StoryEnd();
}

void Level6Story::StoryEnd() {
    // After a skip, StartText may still run to its own end and call this again; the flag keeps the
    // ads and OnStoryEnd to one time.
    if (std::exchange(_isCallStoryEnd, true)) return;
    // A late tap on it would silence the fanfare.
    RetireSkipBtn();
    StopLoop(kTypingLoop);
    AdsManager::Instance()->ShowAds(AdType::AdTypeCrosspromoAds);
    OnStoryEnd.Raise();
}

}  // namespace pavolia
