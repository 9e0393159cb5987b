// What is seen, frame by frame, as the overlay hands one page over to the next.
#include <algorithm>
#include <numeric>

#include "core/loading.h"
#include "engine/graphics/display.h"
#include "engine/system/settings.h"
#include "ui/pages_fixture.h"

namespace pavolia {
namespace {

/// The screen as drawn in one frame, a pixel in every 16 each way.
struct Picture {
    std::vector<float> channels;

    float Brightness() const {
        return std::accumulate(channels.begin(), channels.end(), 0.0f) / static_cast<float>(channels.size());
    }
    /// How far this is from `page` under an even dark cover, as a share of what shows: the best cover is found.
    float UnlikenessTo(const Picture& page) const {
        const float onPage = std::inner_product(channels.begin(), channels.end(), page.channels.begin(), 0.0f);
        const float pageSquared =
            std::inner_product(page.channels.begin(), page.channels.end(), page.channels.begin(), 0.0f);
        const float shown = onPage / pageSquared;
        float off = 0;
        for (std::size_t i = 0; i < channels.size(); ++i) off += std::abs(channels[i] - shown * page.channels[i]);
        return off / (shown * std::accumulate(page.channels.begin(), page.channels.end(), 0.0f));
    }
};

class PageChangeTest : public PagesTest {
protected:
    PageChangeTest() { frameTime = 1.0f / 60; }

    /// Runs the change of page that has begun, and gives each frame from the start of the target page's load until
    /// a little after the overlay has gone, as drawn.
    std::vector<Picture> RecordChange() {
        const Ref<Loading> loading = Loading::current;
        EXPECT_TRUE(loading);
        if (!loading) return {};
        bool loadingTarget = false;
        loading->OnLoading.Add(loading, [&] { loadingTarget = true; });
        EXPECT_TRUE(RunUntil([&] { return loadingTarget; }, 12));

        std::vector<Picture> frames;
        const auto draw = [&] {
            const Bitmap screen = Display::ReadScreen();
            Picture& picture = frames.emplace_back();
            for (int y = 8; y < screen.Height(); y += 16) {
                for (int x = 8; x < screen.Width(); x += 16) {
                    const Color pixel = screen.GetPixel(x, y);
                    picture.channels.insert(picture.channels.end(), {pixel.r, pixel.g, pixel.b});
                }
            }
        };
        int framesAfter = 10;
        for (int frame = 0; frame < 600 && framesAfter > 0; ++frame) {
            if (!Loading::current) --framesAfter;
            engine->Step(frameTime, draw);
        }
        EXPECT_FALSE(Loading::current) << "the page took the overlay away";
        return frames;
    }

    /// The overlay's picture darkens evenly to black, and only it, and from there on only the next page shows, coming
    /// out of the dark at once: it is never the overlay's picture again, nor the page before its pictures are there.
    static void ExpectOneFadeThenThePage(const std::vector<Picture>& frames) {
        ASSERT_GT(frames.size(), 12u);
        std::vector<float> brightness;
        for (const Picture& frame : frames) brightness.push_back(frame.Brightness());
        const auto darkest = std::ranges::min_element(brightness) - brightness.begin();
        EXPECT_LT(brightness[darkest], 0.01f) << "it goes black";
        for (long i = 1; i < darkest; ++i) {
            EXPECT_LE(brightness[i], brightness[i - 1] + 0.01f) << "frame " << i;
            // Only the overlay's picture is seen going into the dark, never the page waiting under it.
            if (brightness[i] < 0.01f) continue;
            EXPECT_LT(frames[i].UnlikenessTo(frames[0]), 0.1f) << "frame " << i << " of the fade to black";
        }

        // The cover clears in a tenth of a second, and only the page is seen coming out of the dark.
        const float pageBrightness = brightness.back();
        const long full = std::find_if(brightness.begin() + darkest, brightness.end(),
                                       [&](float shown) { return shown > 0.98f * pageBrightness; }) -
                          brightness.begin();
        EXPECT_LE(full - darkest, 6 + 1);
        for (long i = darkest + 1; i < full; ++i) {
            if (brightness[i] < 0.01f) continue;
            EXPECT_LT(frames[i].UnlikenessTo(frames[full]), 0.1f) << "frame " << i - darkest << " after the black one";
            EXPECT_GE(brightness[i], brightness[i - 1] - 0.01f) << "frame " << i - darkest << " after the black one";
        }
    }
};

TEST_F(PageChangeTest, AtLaunchTheStudioFadesOutAndTheHomePageComesRightAfter) {
    LoadScene("Launch");
    ASSERT_TRUE(RunUntil([] { return Loading::current != nullptr; }, 2));
    ExpectOneFadeThenThePage(RecordChange());
}

TEST_F(PageChangeTest, FromTheStorysEndTheShellFadesOutAndTheMapComesRightAfter) {
    LoadScene("StoryPage");
    RunFor(3);
    Tap("SkipBtn");
    ASSERT_TRUE(RunUntil([] { return Loading::current != nullptr; }, 2));
    ExpectOneFadeThenThePage(RecordChange());
}

TEST_F(PageChangeTest, FromTheMapTheShellFadesOutAndTheLevelComesRightAfter) {
    Settings::SetInt("UnlockMapLevel", 1);
    LoadScene("MapPage");
    RunFor(2.5f);
    Tap("L1");
    ASSERT_TRUE(RunUntil([] { return Loading::current != nullptr; }, 3));
    ExpectOneFadeThenThePage(RecordChange());
}

}  // namespace
}  // namespace pavolia
