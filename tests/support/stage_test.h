// A fixture for things that are touched: a camera, a canvas, and a record of the events that were raised.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace pavolia {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.005 && std::abs(arg.y - y) < 0.005;
}

class StageTest : public EngineTest {
protected:
    using EngineTest::EngineTest;
    /// What the stage raises as it ends is still heard.
    ~StageTest() override { engine.reset(); }

    /// Builds `objects` beside a camera and runs their first frame.
    void Stage(const std::string& objects) {
        Build("- {name: Camera, position: [0, 0, -10], components: {Camera: {}}}\n" + objects);
        Step();
    }

    /// Each raise of `event` adds `name` to `heard`.
    template <class AnyEvent>
    void Listen(AnyEvent& event, const std::string& name) {
        event.Add(Camera::Main(), [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    static Vec2 At(float worldX, float worldY) { return ScreenPoint(Vec2(worldX, worldY)); }

    /// Presses an object, takes it to `point` and holds it there until it has caught up.
    void Carry(const std::string& objectName, Vec2 point) {
        Press(ScreenPoint(objectName));
        Step();
        Slide(point);
        RunFor(0.5f);
    }

    std::vector<std::string> heard;
};

}  // namespace pavolia
