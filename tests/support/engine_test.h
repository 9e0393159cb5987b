// The fixture of most tests: a fresh engine on a stepped clock, with the baked content and the test's own files.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/engine.h"

namespace pavolia {

/// A test fails if an error is logged that it has not taken with `TakeErrors`.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(Platform platform = Platform::Desktop);
    ~EngineTest() override;

    /// Ends the engine and starts another with `options`; the data folder stays.
    void Restart();

    /// Adds a content file, such as "templates/Door.yaml", that hides any baked one of the same name.
    void AddFile(const std::string& relativePath, const std::string& bytes);
    /// Builds a list of objects, written as in a scene file, and gives the first.
    Ref<SceneObject> Build(const std::string& yaml);
    /// Loads a scene and runs its first frame.
    void LoadScene(const std::string& name);
    /// Loads a level, lets its story run for `storySeconds`, taps its skip button and runs `thenSeconds` more, by when
    /// the level's play has begun.
    void SkipStoryOf(const std::string& level, float storySeconds = 1, float thenSeconds = 5);

    /// By name, active or not; throws when there is none.
    static Ref<SceneObject> Find(const std::string& name);
    template <class T>
    static Ref<T> Get(const std::string& objectName) {
        return Find(objectName)->GetComponent<T>();
    }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Tells whether `condition` came true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// One finger, through the real input. Points are screen pixels; each of these three runs a frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    /// Taps the middle of that object.
    void Tap(const std::string& objectName);
    /// Moves the finger that is down along a straight line, for `seconds`.
    void Slide(Vec2 to, float seconds = 0.3f);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Where the main camera shows the middle of an object's rectangle, or a point of the world.
    static Vec2 ScreenPoint(const std::string& objectName);
    static Vec2 ScreenPoint(Vec2 worldPoint);

    /// From now on the mixer's output is kept for `LoudestHeard`, in place of a loudspeaker.
    static void Listen();
    /// The loudest sample, of either side, of what the mixer puts out over the next `seconds`.
    static float LoudestHeard(float seconds);

    std::vector<std::string> TakeErrors();
    /// Whether any line so far, of any level, contains `text`.
    bool Logged(const std::string& text) const;

    float frameTime = 1.0f / 60;
    /// Called after each frame that the test runs, as a recorder watches what changed.
    std::function<void()> afterEachFrame;
    EngineOptions options;
    std::optional<Engine> engine;
    std::vector<std::string> openedUrls;

private:
    std::string folder_;
    Vec2 finger_{0};
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace pavolia
