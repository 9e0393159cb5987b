// A camera, a few plain pictures and a way to read the screen, for the tests of painting and foam.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/display.h"
#include "support/engine_test.h"

namespace pavolia {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

inline void PrintTo(Color color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

MATCHER_P(LooksLike, color, testing::PrintToString(color)) {
    const Color off = arg - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

class PaintFixture : public EngineTest {
protected:
    PaintFixture() {
        // Two units wide: green above, blue below.
        Bitmap flag(200, 200, kGreen);
        flag.Paste(0, 0, Bitmap(200, 100, kBlue));
        AddPicture("flag", flag);
        AddPicture("red", Bitmap(200, 200, kRed));
        Build("- {template: MainCamera}");
        ears = Build("- {name: Ears}");
        AudioSource::OnStarted().Add(ears, [this](const AudioClip& clip) { heard.push_back(clip.name); });
    }

    /// Going first, it takes the test's listeners with it, before the tools' own teardown raises their events.
    ~PaintFixture() override { ears->DestroyNow(); }

    void AddPicture(const std::string& name, const Bitmap& picture) {
        const auto png = picture.EncodePng();
        AddFile("pictures/" + name + ".png", {png.begin(), png.end()});
    }

    /// Puts a tool 80 pixels wide on a canvas, at `kToolHome` unless it is given another `x`.
    void AddBarTool(const std::string& name, const std::string& component, int x = 0) {
        const std::string tool = "{name: " + name + ", position: [" + std::to_string(x) +
                                 ", -300], size: [80, 80], components: {Image: {color: [0, 0, 0, 0]}, " + component +
                                 "}}";
        bar_ += (bar_.empty() ? "" : ", ") + tool;
    }

    /// Builds `world` together with the tools added so far, and runs their first frame.
    void Start(const std::string& world) {
        Build(world + "\n- {template: Canvas, children: [" + bar_ + "]}");
        Step();
    }

    /// Slides the finger that is down through points of the world, and lets what it drags catch up at each.
    void Sweep(std::initializer_list<Vec2> points) {
        for (const Vec2 point : points) {
            Slide(ScreenPoint(point));
            for (int frame = 0; frame < 12; ++frame) MoveTo(ScreenPoint(point) + Vec2(frame % 2, 0));
        }
    }

    static Color Seen(Vec2 worldPoint) {
        const glm::ivec2 pixel = ScreenPoint(worldPoint);
        return Display::ReadScreen().GetPixel(pixel.x, pixel.y);
    }

    static constexpr Vec2 kToolHome{0, -3};

    /// The owner of the test's listeners.
    Ref<SceneObject> ears;
    /// The sounds that have started, by path.
    std::vector<std::string> heard;

private:
    std::string bar_;
};

}  // namespace pavolia
