/*
 * Runs the story and passes its end on to whoever asked for it. `ShowStory` only starts a routine,
 * so it returns before the story is over, and the outcome comes through the callback.
 */
#include "levels/scaffold/level_view.h"

#include "core/audio_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "levels/scaffold/level_hud.h"
#include "levels/stories/level_story.h"
#include "ui/widgets/ui_sounds.h"

namespace pavolia {

void LevelView::Describe(Type<LevelView>& type) {
    type.Base<BaseView>()
        .Field("story", &LevelView::story)
        .Field("debugTest", &LevelView::debugTest)
        .Method("OnGameDone", &LevelView::OnGameDone)
        .Method("ShowMagicParticle", &LevelView::ShowMagicParticle);
}

void LevelView::ShowStory(std::function<void()> callBack) {
    StartRoutine(RunStory(std::move(callBack)));
}

Routine LevelView::RunStory(std::function<void()> callBack) {
    if (storyDelay_ > 0) co_await Wait(storyDelay_);
    PlayEffect(kSlideSound);
    if (debugTest) {
        story->LeaveOut();
        callBack();
        co_return;
    }
    // Registered before the story starts, so that its end cannot be missed. The callback is
    // captured by copy because this routine finishes long before the story does. It runs ahead of
    // `AfterStory`, so what a level adds there finds the page manager already told.
    story->OnStoryEnd.Add(this, [this, callBack] {
        callBack();
        AfterStory();
    });
    story->StartStory();
}

void LevelView::OnGameDone() {
    Page()->SetLevelComplete();
}

void LevelView::ShowMagicParticle() {
    Instantiate("MagicParticle")->SetActive(true);
}

Routine LevelView::DelayCallBack(float delay, std::function<void()> callBack) {
    co_await After(delay, std::move(callBack));
}

}  // namespace pavolia
