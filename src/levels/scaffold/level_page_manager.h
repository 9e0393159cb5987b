// The page manager of every level: it starts the story, brings in the HUD, and hands a finished level to the map.
#pragma once

#include "ui/pages/game_page_manager.h"

namespace pavolia {

class LevelHud;
class LevelView;

class LevelPageManager : public GamePageManager {
public:
    /// What differs from level to level.
    struct Values {
        int opensMapLevel;
        float hudDelay = 0;
        float celebration = 1;
        float mapDelay = 0.5f;
    };

    static void Describe(Type<LevelPageManager>& type);
    /// The page manager of the level that is up.
    static Ref<LevelPageManager> Current();

    /// A level completes once, however often this is started.
    Routine ShowLevelComplete();
    void SetLevelComplete();
    /// The child has done all the level asks. What follows is its closing: leaving the level now still completes it.
    void SetPlayOver() { playOver_ = true; }
    bool PlayOver() const { return playOver_; }

    /// Ticks a line of the checklist, counted from 0.
    void TickChecklist(std::size_t line);
    /// The small sparkle and chime that mark a finished target.
    void ShowSmallBurst(Vec3 position);

    Ref<LevelHud> uiController;
    Ref<LevelView> gameViewController;

protected:
    explicit LevelPageManager(Values values) : values_(values) {}

    void Init() override {}
    void OnTeardown() override;
    /// What each level's own start step does.
    void StartLevel();
    virtual void OnStoryEnd();

private:
    /// Opens the next level on the map and counts the completion, once.
    void StoreCompletion();

    Values values_;
    bool playOver_ = false;
    bool stored_ = false;
    bool completed_ = false;
};

/// Gives a level's page manager its static `Instance`.
template <class Self>
class LevelPage : public LevelPageManager {
public:
    static inline Ref<Self> Instance;

    void OnCreate() override { Instance = static_cast<Self*>(this); }

protected:
    using LevelPageManager::LevelPageManager;
};

}  // namespace pavolia
