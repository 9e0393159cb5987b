/*
 * Drives the game from scene to scene until no goal is left, and judges the run from what it logs,
 * misses and leaves undone. Play launches the game and repeats PlayScene, which asks the scene's
 * script for one move after another and then reports the visit. The moves run game time through
 * Frame and Step, and Step breaks them off by throwing when the scene changes, the game ends or
 * patience runs out. The state of the current scene is kept in visit_, which is replaced at the
 * start of each visit, while failed_, goal_ and timesDone_ last for the whole run.
 */
#include "playthrough.h"

#include <chrono>

#include "app/start.h"
#include "core/loading.h"
#include "core/sprite_layer_input_manager.h"
#include "core/unlock_manager.h"
#include "engine/graphics/display.h"
#include "engine/scene/scenes.h"
#include "leftovers.h"
#include "levels/pack_up/packup_game_view_controller.h"
#include "levels/scaffold/tool_level_view.h"
#include "moves.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia::playtest {
namespace {

constexpr float kPatienceSeconds = 120;
constexpr float kPauseBetweenMoves = 0.2f;
// Multiplied by the number of replays, so a run with 2 replays may make 1200 visits.
constexpr int kMostVisits = 600;
constexpr int kLevels = 6;
constexpr std::string_view kLoadingPage = "LoadingPage";
constexpr std::string_view kLevelPrefix = "Level";

// These unwind the move that is being made.
struct SceneLeft {};
// Neither type derives from std::logic_error, so both pass through the handlers in MakeMove.
// SceneLeft stops in PlayScene and the run goes on; Stuck goes on up to Play and ends it.
struct Stuck {};

/// 0 for a scene that is no level.
int LevelNumber(const std::string& scene) {
    // "Level4" gives 4; a name with no digits after the prefix gives 0, like any other scene.
    return scene.starts_with(kLevelPrefix) ? std::atoi(scene.c_str() + kLevelPrefix.size()) : 0;
}

/// What the child sees when a level's play is over and its closing has begun: every tool stamped, or every item found
/// and their panel gone.
bool PlayLooksOver() {
    if (const auto view = SceneObject::FindComponent<ToolLevelView>()) {
        return std::ranges::all_of(view->tools, [](const auto& icon) { return icon->Complete(); });
    }
    const auto packing = SceneObject::FindComponent<PackupGameViewController>();
    return packing && packing->GetComponent<SpriteLayerInputManager>()->IsEnabled() && !packing->hiddenSelecUI;
}

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The engine's screen is the part of the window that shows the game, if there is a window.
EngineOptions& ShownIn(EngineOptions& options, const Window* window) {
    // Written into the caller's options, so an engine that is started again later gets the same
    // size.
    if (window) options.screenSize = window->Viewport().Size();
    return options;
}

std::string AsFileName(std::string label) {
    label.resize(std::min<std::size_t>(label.size(), 32));
    // "try 3 at a dish" becomes "try-3-at-a-dish". The parameter is an unsigned char because
    // std::isalnum is undefined for negative values.
    std::ranges::replace_if(
        label, [](unsigned char c) { return !std::isalnum(c); }, '-');
    return label;
}

}  // namespace

// Members are made in the order of their declaration, and this relies on it: the log sink may be
// called as soon as record_ exists, and OnLog touches options_, visit_ and failed_, which come
// before it. The hands need the window, and the player needs the hands.
Playthrough::Playthrough(PlayOptions options, std::string scene)
    : options_(std::move(options)),
      firstScene_(std::move(scene)),
      record_([this](LogLevel level, const std::string& line) { OnLog(level, line); }),
      window_(options_.window ? std::make_unique<Window>("Pavolia", options_.engine.screenSize) : nullptr),
      engine_(std::in_place, ShownIn(options_.engine, window_.get())),
      hands_(window_ ? std::unique_ptr<Hands>(std::make_unique<WindowHands>(*window_))
                     : std::make_unique<PostingHands>()),
      player_(*this, *hands_, options_.engine.seed) {
    if (options_.mischief) mischief_.emplace(static_cast<Stage&>(*this), player_, options_.engine.seed);
    goal_.hearsStories = options_.engine.seed % 2 == 1;
    if (!firstScene_.empty()) {
        goal_.scenes = {firstScene_};
        // The saved game of a child who has come this far.
        UnlockManager::instance().SetMapLevel(LevelNumber(firstScene_));
        return;
    }
    for (int level = 1; level <= kLevels; ++level) goal_.scenes.insert(fmt::format("{}{}", kLevelPrefix, level));
}

bool Playthrough::Play() {
    Launch(firstScene_);
    try {
        while (!goal_.scenes.empty()) {
            // Read before the scene is played, because the active scene is another one afterwards.
            const bool wasLevel = LevelNumber(Scenes::ActiveName()) > 0;
            PlayScene();
            // A level's end is the map, with whatever has just opened there.
            if (wasLevel && goal_.scenes.empty()) goal_.scenes = {"MapPage"};
        }
    } catch (const Stuck&) {
        fmt::print("{} stuck: waited for {}\n", visit_.scene, visit_.expected);
        // A run that gets stuck leaves a picture even if no folder for screenshots was given.
        if (options_.shotsDir.empty()) options_.shotsDir = std::string(".");
        SaveShot("stuck");
        failed_ = true;
    }
    // Done for a stuck run too, so its summary and its missing resources are still printed.
    rules_.Finish();
    fmt::print("the frame rules took {:.0f} ms\n", rulesMs_);
    const std::set<std::string> missing = record_.Missing();
    for (const std::string& path : missing) fmt::print("missing resource: {}\n", path);
    if (options_.draw) fmt::print("whole run peak_mib={:.1f}\n", static_cast<double>(peakResidentKib_) / (1 << 10));
    return !failed_ && missing.empty();
}

void Playthrough::Launch(const std::string& scene) {
    if (options_.draw) Display::Prepare();
    StartGame(scene);
    // Steps the engine itself and not through Playthrough::Step, which would throw SceneLeft here:
    // visit_ still names the scene before, or none at all.
    engine_->Step(FrameTime());
}

void Playthrough::PlayScene() {
    if (++visits_ > kMostVisits * options_.replays) {
        Expect("an end to going round in circles");
        throw Stuck();
    }
    // Errors counted since the last reset, such as those logged while the game was launched, are
    // carried over into the new visit. The assignment below sets everything else back to its
    // default.
    const int errorsOnLoad = std::exchange(visit_.figures.errors, 0);
    visit_ = {Scenes::ActiveName(), UnlockManager::instance().GetLvCompleteCount()};
    visit_.figures.errors = errorsOnLoad;
    const auto script = Script::For(visit_.scene, player_, goal_);
    try {
        while (!IsSceneOver()) MakeMove(script.get());
    } catch (const SceneLeft&) {
    }
    // Reached when the scene was left as well as when it ended, but not when the run is stuck, as
    // Stuck passes by.
    Report();
    if (Application::ExitStatus()) {
        fmt::print("the game was quit, and is started again\n");
        // The record keeps the old engine's missing resources. The hands, the player and the goal
        // live on, and the game starts from its usual beginning.
        record_.StartEngine(engine_, options_.engine);
        Launch("");
    }
}

void Playthrough::MakeMove(Script* script) {
    try {
        // The last move may have been broken off with the finger still down.
        player_.Release();
        player_.Idle(kPauseBetweenMoves);
        if (ClearTheWay(player_)) return;
        // No look has been taken while this is unset, and unset also differs from "". So the page
        // is searched on each move until one search finds nothing, and what lingers for a moment
        // is not held against the scene before.
        if (visit_.scene == kLoadingPage && visit_.leftovers != "") visit_.leftovers = FindLeftovers();
        if (script && !Loading::current) script->Move();
    } catch (const Mischief::Distracted&) {
    } catch (const std::logic_error& gone) {
        // Reaching through a dead Ref ends the move here. The reason is added to what is expected,
        // so that a run stuck on it can name it; the next Expect wipes it out.
        visit_.expected += fmt::format(" ({})", gone.what());
    }
}

/// The map never ends by itself: with no level left to play, it is over once it is ready.
bool Playthrough::IsSceneOver() const {
    return visit_.scene == "MapPage" && goal_.scenes == std::set{visit_.scene} && visit_.milestones.contains("ready");
}

void Playthrough::Report() {
    if (options_.draw) {
        visit_.figures.peakResidentKib = PeakResidentKib();
        peakResidentKib_ = std::max(peakResidentKib_, visit_.figures.peakResidentKib);
        ForgetPeakResident();
    }
    if (visit_.scene == kLoadingPage) {
        if (!visit_.leftovers.value_or("").empty()) LogError("after the last scene:{}", *visit_.leftovers);
        if (options_.draw) fmt::print("{} done {}\n", visit_.scene, visit_.figures.Summary());
        return;
    }
    // A difference, since the manager's count goes on over the whole game.
    const int completions = UnlockManager::instance().GetLvCompleteCount() - visit_.completionsBefore;
    const int level = LevelNumber(visit_.scene);
    // A level is done when its count has risen; any other scene is done by being left.
    const bool done = level == 0 || completions > 0;
    // Left during its closing, a level counts all the same.
    if (level > 0 && (done || visit_.playOver)) {
        const int opened = UnlockManager::instance().GetUnlockMapLevel();
        if (completions != 1) LogError("the level was counted {} times", completions);
        // After level 3 the map must be open to 4 or further; after level 6 it stays at 6, the
        // last one.
        if (opened < std::min(level + 1, kLevels)) LogError("the map is open only to level {}", opened);
    }
    const int plays = level > 0 ? options_.replays : 1;
    // The count rises only for visits that were done. With 3 replays a level leaves the goal after
    // its third, and erasing a scene that is not in the goal does nothing.
    if (done && ++timesDone_[visit_.scene] >= plays) goal_.scenes.erase(visit_.scene);
    fmt::print("{} {} {}\n", visit_.scene, done ? "done" : "left", visit_.figures.Summary());
    if (done && plays > 1) {
        visit_.figures = {};
        fmt::print("  after play {}: {}\n", timesDone_[visit_.scene], MemorySummary());
    }
    std::fflush(stdout);
    // What is logged from here on counts towards the next visit.
    visit_.figures.errors = 0;
}

void Playthrough::Frame() {
    if (mischief_) mischief_->MaybeStrike();
    Step(FrameTime());
}

// Runs one frame, measures it and checks it, then decides whether the visit can go on. The order
// matters: the frame rules also see the frame in which the scene changes, while the level's
// closing is looked for only if the scene is still the same.
void Playthrough::Step(float seconds) {
    if (const auto status = Application::ExitStatus()) {
        // With mischief, a clean exit can be the result of a prank, so the visit just ends and
        // PlayScene starts the game again. Any other exit ends the run.
        if (*status == EXIT_SUCCESS && mischief_) throw SceneLeft();
        Expect("the game to go on, but it has ended");
        throw Stuck();
    }
    // No handler in MakeMove, PlayScene or Play takes a runtime_error, so closing the window ends
    // the whole run.
    if (window_ && !window_->PollEvents()) throw std::runtime_error("the window was closed");
    Figures& figures = visit_.figures;
    double drawMs = 0;
    const auto draw = [this] { window_ ? window_->Draw() : Display::DrawUnseen(); };
    // Drawing happens inside the engine's step and is timed on its own, so that it can be taken
    // off: a frame of 9 ms with 6 ms of drawing leaves 3 ms of logic.
    const double frameMs = MillisecondsOf(
        [&] { engine_->Step(seconds, [&] { drawMs = options_.draw || window_ ? MillisecondsOf(draw) : 0; }); });
    if (window_) window_->Show();
    figures.logicMs.push_back(frameMs - drawMs);
    rulesMs_ += MillisecondsOf([this] { rules_.Check(); });
    if (options_.draw) {
        figures.frameMs.push_back(frameMs);
        figures.drawCallsMax = std::max(figures.drawCallsMax, Display::Stats().drawCalls);
        figures.textureBytesMax = std::max(figures.textureBytesMax, Display::Stats().textureBytes);
    }
    if (Scenes::ActiveName() != visit_.scene) throw SceneLeft();
    if (!visit_.playOver && LevelNumber(visit_.scene) > 0) visit_.playOver = PlayLooksOver();
    // Each call counts as one normal frame, whatever `seconds` was. At 60 frames per second,
    // patience ends after about 7200 frames without a new milestone.
    if ((visit_.secondsSinceMilestone += FrameTime()) > kPatienceSeconds) throw Stuck();
}

void Playthrough::Reach(const std::string& milestone) {
    // A milestone that is reached again does not renew the patience, so repeating the same step
    // cannot keep a run alive.
    if (!visit_.milestones.insert(milestone).second) return;
    visit_.secondsSinceMilestone = 0;
    if (options_.verbose) fmt::print("  reached: {}\n", milestone);
    SaveShot(milestone);
}

void Playthrough::SaveShot(const std::string& label) {
    // Counts over the whole run, so the files sort in the order they were taken, as in
    // "007_MapPage_ready.png".
    static int taken = 0;
    if (options_.shotsDir.empty()) return;
    const std::string path =
        fmt::format("{}/{:03}_{}_{}.png", options_.shotsDir, ++taken, visit_.scene, AsFileName(label));
    window_ ? Display::SaveScreenshot(path, window_->ReadPixels()) : Display::SaveScreenshot(path);
}

void Playthrough::OnLog(LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) {
        ++visit_.figures.errors;
        // Never taken back: a single error fails the run, even if each scene is played to its end.
        failed_ = true;
        fmt::print("  error: {}\n", line);
    } else if (level == LogLevel::Warning || options_.verbose) {
        fmt::print("  {}{}\n", level == LogLevel::Warning ? "warning: " : "", line);
    }
}

}  // namespace pavolia::playtest
