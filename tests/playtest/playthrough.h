// One run of the real game, from a first scene until the goal is reached, on a stepped clock.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/system/engine.h"
#include "engine/system/log.h"
#include "engine/system/window.h"
#include "figures.h"
#include "frame_rules.h"
#include "mischief.h"
#include "run_record.h"
#include "script.h"

namespace pavolia::playtest {

struct PlayOptions {
    EngineOptions engine;
    int framesPerSecond = 60;
    std::string shotsDir;
    int replays = 1;
    bool draw = false;
    bool mischief = false;
    bool verbose = false;
    /// Plays in a real window on the display, with the mouse and the Escape key; drawing every frame.
    bool window = false;
};

class Playthrough final : private Stage {
public:
    /// Plays that one scene to its end, or the whole game when `scene` is empty.
    Playthrough(PlayOptions options, std::string scene);

    /// Prints a line for each scene, and tells whether all went well.
    bool Play();

private:
    float FrameTime() const override { return 1.0f / static_cast<float>(options_.framesPerSecond); }
    void Frame() override;
    void Reach(const std::string& milestone) override;
    void Expect(const std::string& what) override { visit_.expected = what; }

    void Launch(const std::string& scene);
    void Step(float seconds) override;
    void PlayScene();
    void MakeMove(Script* script);
    bool IsSceneOver() const;
    void Report();
    void SaveShot(const std::string& label);
    void OnLog(LogLevel level, const std::string& line);

    struct Visit {
        std::string scene;
        int completionsBefore = 0;
        /// Seen before the scene was left: from then on, the level must count however it is left.
        bool playOver = false;
        std::set<std::string> milestones;
        std::string expected = "the scene to start";
        float secondsSinceMilestone = 0;
        Figures figures;
        /// What the scene before has left behind; empty once the loading page has been seen clean.
        std::optional<std::string> leftovers;
    };

    PlayOptions options_;
    std::string firstScene_;
    Visit visit_;
    bool failed_ = false;
    /// Made before the window and the engine, so that what they log as they start counts as well.
    RunRecord record_;
    /// It outlives the engine, whose textures live in its context.
    std::unique_ptr<Window> window_;
    std::optional<Engine> engine_;
    std::unique_ptr<Hands> hands_;
    Player player_;
    std::optional<Mischief> mischief_;
    double rulesMs_ = 0;
    FrameRules rules_{[this](const std::string& label) { SaveShot(label); }};
    Goal goal_;
    std::map<std::string, int> timesDone_;
    int visits_ = 0;
    /// Each visit measures its own peak, which the system then forgets.
    std::size_t peakResidentKib_ = 0;
};

}  // namespace pavolia::playtest
