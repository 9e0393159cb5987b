// A camera and a canvas for the tests of what stands on it.
#pragma once

#include <sstream>

#include "support/engine_test.h"

namespace pavolia {

class CanvasFixture : public EngineTest {
protected:
    /// Puts a list of objects on a new canvas in front of a black camera, and runs a frame.
    void Show(const std::string& children) {
        std::string scene = R"(
- {name: Camera, position: [0, 0, -10], components: {Camera: {}}}
- name: Canvas
  components: {Canvas: {}}
  children:
)";
        std::istringstream lines(children);
        for (std::string line; std::getline(lines, line);) scene += "    " + line + "\n";
        Build(scene);
        Step();
    }

    /// The screen point of a place on the canvas.
    static Vec2 At(float x, float y) { return ScreenPoint(Vec2(x, y) / kPixelsPerUnit); }
};

}  // namespace pavolia
