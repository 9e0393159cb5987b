// The game view of every level: it plays the story, and tells the page manager when the game is done.
#pragma once

#include <functional>

#include "levels/scaffold/level_page_manager.h"
#include "ui/pages/base_view.h"

namespace pavolia {

class LevelStory;

class LevelView : public BaseView {
public:
    static void Describe(Type<LevelView>& type);

    /// `callBack` runs when the story has ended; with `debugTest`, in place of the story.
    void ShowStory(std::function<void()> callBack);
    virtual void OnGameDone();
    void ShowMagicParticle();
    Routine DelayCallBack(float delay, std::function<void()> callBack);

    Ref<LevelStory> story;
    bool debugTest = false;

protected:
    /// The make-up and pack-up stories start at once; the others after this.
    static constexpr float kStoryDelay = 0.1f;

    explicit LevelView(float storyDelay) : storyDelay_(storyDelay) {}

    /// Follows the story's `callBack`, unless `debugTest` has left the story out.
    virtual void AfterStory() {}

    static Ref<LevelPageManager> Page() { return LevelPageManager::Current(); }
    template <class Hud = LevelHud>
    static Ref<Hud> HudAs() {
        return Page()->uiController.template As<Hud>();
    }

private:
    Routine RunStory(std::function<void()> callBack);

    float storyDelay_;
};

}  // namespace pavolia
