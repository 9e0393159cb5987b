// A camera and a canvas, for the tests of single widgets.
#pragma once

#include <fmt/format.h>

#include <deque>

#include "engine/graphics/display.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace pavolia {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << fmt::format("it is at ({}, {})", arg.x, arg.y);
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

class WidgetTest : public EngineTest {
protected:
    WidgetTest() { Build("[{template: MainCamera}, {template: Canvas}]"); }

    /// Builds one object and puts it on the canvas.
    Ref<SceneObject> OnCanvas(const std::string& yaml) {
        AddFile("templates/Widget" + std::to_string(++built_) + ".yaml", yaml);
        return Instantiate("Widget" + std::to_string(built_), Find("Canvas"));
    }

    /// What the screen shows at a point of the world.
    static Color ColorAt(Vec2 worldPoint) {
        const Vec2 pixel = ScreenPoint(worldPoint);
        return Display::ReadScreen().GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// Gives the number of times that `event` has been raised since.
    template <class AnyEvent>
    const int& Count(AnyEvent& event) {
        int& count = counts_.emplace_back();
        event.Add(Find("Canvas"), [&count] { ++count; });
        return count;
    }

private:
    int built_ = 0;
    std::deque<int> counts_;
};

}  // namespace pavolia
