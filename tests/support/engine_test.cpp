/*
 * Runs an engine inside a temporary folder and moves its clock only when a test asks for frames.
 * Nearly all waiting and touching ends in Step, which runs one frame at a time and then calls the
 * test's hook, so what a test posts as input is followed by a frame at once. The log sink is set
 * before the first engine starts and outlives the last one, which lets errors from starting and
 * ending count too.
 */
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/content.h"
#include "engine/audio/audio_device.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/system/global.h"

namespace pavolia {
namespace fs = std::filesystem;

constexpr PointerId kFinger = 0;

EngineTest::EngineTest(Platform platform) : folder_(fs::temp_directory_path() / "pavolia-test-XXXXXX") {
    // mkdtemp writes the real name over the X's in place, so folder_ must not be used for the
    // options before this call.
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make a folder for the test");
    SetLogSink([this](LogLevel level, const std::string& line) {
        lines_.push_back(line);
        if (level == LogLevel::Error) errors_.push_back(line);
    });
    options.contentDirs = {folder_ + "/content", Content::BakedDir()};
    options.dataDir = folder_ + "/data";
    options.platform = platform;
    options.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    Restart();
}

EngineTest::~EngineTest() {
    // The order matters: the engine ends while its errors are still collected, the sink that
    // captures `this` is then removed, and the folder goes last, when no engine is using it.
    engine.reset();
    SetLogSink({});
    EXPECT_THAT(errors_, ::testing::IsEmpty());
    fs::remove_all(folder_);
}

void EngineTest::Restart() {
    engine.reset();
    engine.emplace(options);
}

void EngineTest::AddFile(const std::string& relativePath, const std::string& bytes) {
    const fs::path path = fs::path(folder_) / "content" / relativePath;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // method returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

Ref<SceneObject> EngineTest::Build(const std::string& yaml) {
    const Data file = Data::Parse(yaml, "test");
    std::vector<Data> objects;
    for (const Data& object : file.Items()) objects.push_back(Template::Expand(object));
    return SceneBuilder::Build(objects).at(0);
}

void EngineTest::LoadScene(const std::string& name) {
    Scenes::Load(name);
    Step();
}

Ref<SceneObject> EngineTest::Find(const std::string& name) {
    for (const auto& root : SceneObject::Roots()) {
        // A root is compared before its descendants and the first match wins, so of two objects
        // with one name only the first is found.
        if (const auto found = root->name == name ? root : root->FindDescendant(name)) return found;
    }
    throw std::runtime_error("no object " + name);
}

void EngineTest::SkipStoryOf(const std::string& level, float storySeconds, float thenSeconds) {
    LoadScene(level);
    RunFor(storySeconds);
    Tap("SkipBtn");
    RunFor(thenSeconds);
}

void EngineTest::Listen() {
    Global<AudioDevice>().OpenToPull();
}

float EngineTest::LoudestHeard(float seconds) {
    // One Vec2 holds the left and right samples of a moment. Silence gives 0.
    std::vector<Vec2> frames(static_cast<std::size_t>(seconds * Mixer::kSampleRate));
    Global<AudioDevice>().Pull(frames);
    float loudest = 0;
    for (const Vec2 frame : frames) loudest = std::max({loudest, std::abs(frame.x), std::abs(frame.y)});
    return loudest;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine->Step(frameTime);
        if (afterEachFrame) afterEachFrame();
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounding keeps a float quotient just under a whole number from losing a frame. At 60 frames
    // a second, 0.5 seconds make 30 frames.
    Step(static_cast<int>(std::lround(seconds / frameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame and once more at the end, so it should bear being
    // asked twice. With no time given it is judged without running a frame.
    for (; seconds > 0 && !condition(); seconds -= frameTime) Step();
    return condition();
}

void EngineTest::Press(Vec2 point) {
    // The point is remembered for Release and Slide, which start from where the finger last was.
    Input::PostPress(finger_ = point, kFinger);
    Step();
}

void EngineTest::MoveTo(Vec2 point) {
    Input::PostMove(finger_ = point, kFinger);
    Step();
}

void EngineTest::Release() {
    Input::PostRelease(finger_, kFinger);
    Step();
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void EngineTest::Tap(const std::string& objectName) {
    Tap(ScreenPoint(objectName));
}

void EngineTest::Slide(Vec2 to, float seconds) {
    const Vec2 from = finger_;
    // At least one move is made, however short the time. By default 0.3 seconds give 18 moves of a
    // frame each, and the last fraction, 18/18, lands on `to`.
    const float frames = std::max(std::round(seconds / frameTime), 1.0f);
    for (float frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, frame / frames));
}

void EngineTest::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Slide(to, seconds);
    Release();
}

Vec2 EngineTest::ScreenPoint(const std::string& objectName) {
    const auto object = Find(objectName);
    return ScreenPoint(object->WorldMatrix().Point(object->LocalRect().Center()));
}

Vec2 EngineTest::ScreenPoint(Vec2 worldPoint) {
    return Camera::Main()->WorldToScreen(Vec3(worldPoint, 0));
}

std::vector<std::string> EngineTest::TakeErrors() {
    // The list is left empty, so errors logged after this still fail the test.
    return std::exchange(errors_, {});
}

bool EngineTest::Logged(const std::string& text) const {
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace pavolia
