// The running engine. A host (the window, a test, the playtest) makes one and steps it frame by frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/system/application.h"

namespace pavolia {

struct EngineOptions {
    /// Folders of baked content; a file is taken from the first that has it.
    std::vector<std::string> contentDirs;
    std::string dataDir;
    Platform platform = Platform::Desktop;
    Vec2 screenSize = kDesignSize;
    unsigned seed = 1;
    bool openSoundDevice = false;
    /// A host that steps its own clock takes the outcome of work on other threads in the frame after it began,
    /// waiting for it there if need be, so that a seeded run is the same on every machine. On the wall clock no frame
    /// waits: a routine goes on waiting for the work in later frames.
    bool stepsItsClock = true;
    /// Work on another thread that runs longer than this, such as a read from a file that never ends, is given up.
    float workSeconds = 20;
    /// Left empty, links go nowhere.
    std::function<void(const std::string& url)> openUrl;
};

/// Only one exists at a time; its end takes every object and every `Global` with it.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static const EngineOptions& Options();

    /// Runs one frame that follows the last by `seconds`. `draw` is called when the frame's picture is due.
    void Step(float seconds, const std::function<void()>& draw = {});

private:
    void StepPhysics();

    float physicsDebt_ = 0;
};

}  // namespace pavolia
