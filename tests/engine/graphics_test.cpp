// Drawing, tested on pixels read back from the real renderer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/content.h"
#include "engine/graphics/background_load.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/system/window.h"
#include "support/engine_test.h"
#include "support/stuck_reads.h"

namespace pavolia {

// This stands outside the unnamed namespace below because the test library finds it by
// argument-dependent lookup, which searches the namespace of Color and would not look inside an
// unnamed one. Without it a failed match would print raw bytes in place of the four channels.
void PrintTo(Color color, std::ostream* out) {
    *out << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a;
}

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares all four channels and lets the worst one decide, so a wrong alpha fails as a wrong hue
// does. The margin of 0.03 is a little over seven steps of 255, which takes in rounding: an alpha
// written as 80 in hex is 128 / 255 = 0.502 and still matches 0.5.
MATCHER_P(Shows, color, "") {
    const Color off = arg - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

/// Red at the bottom left, green at the bottom right, blue on top.
Bitmap Flag() {
    // The blue ground is laid first and the two lower quarters are pasted over it, row 0 being the
    // bottom row. As left, right and top all differ, a picture drawn mirrored or upside down shows
    // a wrong colour at some quarter.
    Bitmap flag(100, 100, kBlue);
    flag.Paste(0, 0, Bitmap(50, 50, kRed));
    flag.Paste(50, 0, Bitmap(50, 50, kGreen));
    return flag;
}

// Gives each test two pictures and a camera at the start. Tests change the scene through AddSprite
// or Build and then look at it through ScreenAt, which relies on the camera member being the one
// that draws the screen.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() {
        AddPicture("Test/white", Bitmap(100, 100, kWhite));
        AddPicture("Test/flag", Flag());
        MakeCamera();
    }

    // Kept apart from the constructor because a test that calls Restart needs a camera in the new
    // scene before it may call ScreenAt again. The camera stands at z = -10, so objects at depth 0
    // are in front of it, and a smaller z is nearer to it.
    void MakeCamera() {
        camera = Build("[{name: Eye, position: [0, 0, -10], components: {Camera: {}}}]")->GetComponent<Camera>();
    }

    // Writes the picture as a PNG file, so that tests go through the same reading and decoding as
    // real content. The path has neither folder nor extension: 'Test/white' becomes
    // pictures/Test/white.png, and sprites name it as 'Test/white'.
    void AddPicture(const std::string& path, const Bitmap& picture) {
        const auto png = picture.EncodePng();
        AddFile("pictures/" + path + ".png", {png.begin(), png.end()});
    }

    // Both arguments are pasted into the scene text as they are. Fields must therefore be valid
    // inside braces, and position may hold a third number for the depth, as in "0, 0, -11".
    Ref<SpriteRenderer> AddSprite(const std::string& fields, const std::string& position = "0, 0") {
        return Build("[{name: Sprite, position: [" + position + "], components: {SpriteRenderer: {" + fields + "}}}]")
            ->GetComponent<SpriteRenderer>();
    }

    // Turns a world point at depth 0 into a pixel of the screen and reads it. The screen is read
    // anew for each call, so a change to a sprite shows at the next call with no frame stepped in
    // between. The point has to lie within the view.
    Color ScreenAt(float x, float y) const {
        const Vec3 point = camera->WorldToScreen({x, y, 0});
        return Display::ReadScreen().GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // Refers to an object of the current scene, so MakeCamera has to set it again after Restart.
    Ref<Camera> camera;
};

TEST_F(GraphicsTest, PicturesSurviveEncodingAndDamagedOnesAreRefused) {
    Bitmap picture = Flag();
    // The clear patch reaches past the edge of the picture and is cut there: from 60 on, only 40
    // of its 99 pixels fit each way. It gives the PNG some alpha to keep, which the byte
    // comparison below checks exactly.
    picture.Paste(60, 60, Bitmap(99, 99, kClear));
    const auto png = picture.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(png).value().Bytes(), picture.Bytes()));

    const Bitmap jpeg = Bitmap::Decode(picture.EncodeJpeg(90)).value();
    EXPECT_THAT(jpeg.GetPixel(20, 20), Shows(kRed));
    // JPEG has no alpha, so the clear corner has to come out as some colour, and that is white.
    // The comparison is by Shows because JPEG does not keep exact values.
    EXPECT_THAT(jpeg.GetPixel(90, 90), Shows(kWhite));

    EXPECT_FALSE(Bitmap::Decode({}));
    // Half of a valid PNG starts like a picture and then ends too early, so it is the decoding
    // that must refuse it. The load gives nothing and leaves one error that names the picture.
    AddFile("pictures/Test/torn.png", {png.begin(), png.begin() + png.size() / 2});
    EXPECT_FALSE(Resources::Load<Sprite>("Test/torn"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/torn")));
    EXPECT_FALSE(Resources::Load<Sprite>("Test/absent"));
    EXPECT_TRUE(Logged("Test/absent"));
}

TEST_F(GraphicsTest, ASpriteStandsUprightOnItsPivotAndFlipsAboutIt) {
    // The settings file beside the picture moves the pivot to its lower left corner and makes 100
    // pixels 100 / 50 = 2 units wide. Placed at (1, 1), the sprite covers 1 to 3 both ways.
    AddFile("pictures/Test/flag.yaml", "{pivot: [0, 0], pixelsPerUnit: 50}");
    const auto flag = AddSprite("sprite: Test/flag", "1, 1");
    EXPECT_EQ(flag->Bounds(), (Rect{1, 1, 2, 2}));
    EXPECT_THAT(ScreenAt(1.5f, 1.5f), Shows(kRed));
    EXPECT_THAT(ScreenAt(2.5f, 1.5f), Shows(kGreen));
    EXPECT_THAT(ScreenAt(2.5f, 2.5f), Shows(kBlue));
    EXPECT_THAT(ScreenAt(0.9f, 1.5f), Shows(kBlack));

    // Flipping mirrors about the pivot at x = 1, so the sprite now covers -1 to 1. The point -0.5
    // lies 1.5 left of the pivot, where 2.5 lay to the right of it, and shows the green quarter,
    // at half strength over black.
    flag->flipX = true;
    flag->color.a = 0.5f;
    EXPECT_THAT(ScreenAt(-0.5f, 1.5f), Shows(Color{0, 0.5f, 0, 1}));
}

TEST_F(GraphicsTest, AFolderGivesItsOwnSpritesByNameAtOnceOrReadOnAnotherThread) {
    // A picture of the same name one folder down. It must not turn up when 'Test' is loaded,
    // neither at once nor in the background.
    AddPicture("Test/Deeper/flag", Flag());
    const auto names = [](const std::vector<Shared<Sprite>>& sprites) {
        std::vector<std::string> found;
        for (const auto& sprite : sprites) found.push_back(sprite->name);
        return found;
    };
    EXPECT_THAT(names(Sprite::LoadAll("Test")), ElementsAre("flag", "white"));

    // Holding the texture keeps it loaded, so the background read has to hand out this one and not
    // a second copy of it.
    const Shared<Texture> held = Resources::Load<Texture>("Test/white");
    std::vector<Shared<Sprite>> read;
    camera->StartRoutine(LoadAllInBackground("Test", read, 0.5f));
    // The list is still empty after 0.4 seconds and filled after 0.6, for the routine was given
    // half a second. It is filled in one go, in order of name.
    RunFor(0.4f);
    EXPECT_TRUE(read.empty());
    RunFor(0.2f);
    ASSERT_THAT(names(read), ElementsAre("flag", "white"));
    EXPECT_EQ(read[1]->texture, held);
    // What was read in the background is what an ordinary load returns afterwards, so the picture
    // is not loaded twice.
    EXPECT_EQ(Resources::Load<Sprite>("Test/flag"), read[0]);
}

TEST_F(GraphicsTest, ABuildShowsEachPictureItNamesReadsEachOnceReportsEachBadOneOnceAndGoesOnWithoutAStuckOne) {
    // Short, for the build waits up to this for a stuck read when the clock is stepped.
    options.workSeconds = 3;
    // The pictures added by the constructor are still used after this, but the camera belonged to
    // the old scene and is made again.
    Restart();
    MakeCamera();
    AddPicture("Test/red", Bitmap(50, 50, kRed));
    AddPicture("Test/green", Bitmap(120, 120, kGreen));
    // White is in memory before the build, which must use this very texture. The check by
    // SceneObject::Find further down compares the two.
    const Shared<Texture> held = Resources::Load<Texture>("Test/white");
    const auto png = Flag().EncodePng();
    AddFile("pictures/Test/torn.png", {png.begin(), png.begin() + png.size() / 2});
    // Nobody writes to this pipe, so a reader would wait until somebody does.
    const std::string pipe = *Content::Find("pictures/Test") + "/pipe.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    AddPicture("Test/stuck", Bitmap(50, 50, kRed));
    AddPicture("Test/once", Bitmap(50, 50, kBlue));
    // The first is never read to its end, and the second only the first time.
    const StuckReads reads({"stuck.png"}, {"once.png"});

    // Names the object after the part of the path behind the slash, so 'Test/white' makes an
    // object called 'white' that can be found later.
    const auto sprite = [](const std::string& picture, const std::string& position) {
        return "{name: " + picture.substr(picture.find('/') + 1) + ", position: [" + position +
               "], components: {SpriteRenderer: {sprite: " + picture + "}}}";
    };
    const auto start = std::chrono::steady_clock::now();
    Build("[{name: Pictures, children: [" + sprite("Test/flag", "-3, -3") + ", " + sprite("Test/red", "0, -3") + ", " +
          sprite("Test/green", "3, 3") + ", " + sprite("Test/white", "0, 3") + ", " + sprite("Test/torn", "-3, 3") +
          ", " + sprite("Test/absent", "3, -3") + ", " + sprite("Test/pipe", "-3, 0") + ", " +
          sprite("Test/once", "0, 0") + ", " + sprite("Test/stuck", "3, 0") + "]}]");
    // Well short of the default time after which work on other threads counts as failed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // A reader of the pipe would let a writer in.
    EXPECT_EQ(open(pipe.c_str(), O_WRONLY | O_NONBLOCK), -1) << "the pipe is being read";
    // ENXIO is the answer when a pipe has no reader. Any other reason for the failed open, such as
    // a wrong path, would prove nothing about readers and fails here.
    EXPECT_EQ(errno, ENXIO);
    // Pictures stand 3 units apart, so none covers another. The flag is checked in its three
    // colours around its middle at (-3, -3), the rest at their middles. Black is the bare
    // background, expected where a picture is torn, absent, a pipe or stuck. Blue at (0, 0) means
    // that the picture whose first read got stuck was read again.
    const struct {
        Vec2 at;
        Color shows;
    } cases[] = {{{-3.25f, -3.25f}, kRed}, {{-2.75f, -3.25f}, kGreen},
                 {{-3, -2.75f}, kBlue},    {{0, -3}, kRed},
                 {{3, 3}, kGreen},         {{0, 3}, kWhite},
                 {{-3, 3}, kBlack},        {{3, -3}, kBlack},
                 {{-3, 0}, kBlack},        {{0, 0}, kBlue},
                 {{3, 0}, kBlack}};
    for (const auto& [at, shows] : cases) EXPECT_THAT(ScreenAt(at.x, at.y), Shows(shows)) << at.x << ", " << at.y;
    EXPECT_EQ(SceneObject::Find("white")->GetComponent<SpriteRenderer>()->sprite->texture, held);
    // ElementsAre takes the whole list in this order, which is the order of the children, so an
    // error too many fails as a missing one does. The picture 'Test/once' must leave none, since
    // its second read succeeded.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Test/torn' is refused"), HasSubstr("no Sprite 'Test/torn'"),
                                          HasSubstr("no Sprite 'Test/absent'"),
                                          AllOf(HasSubstr("The picture 'Test/pipe' is refused: "),
                                                HasSubstr("pipe.png is not a file")),
                                          HasSubstr("no Sprite 'Test/pipe'"),
                                          HasSubstr("The picture 'Test/stuck' is left out: reading it has not ended"),
                                          HasSubstr("no Sprite 'Test/stuck'")));
    EXPECT_TRUE(Logged("There is no picture 'Test/absent'"));
}

TEST_F(GraphicsTest, InTheWindowABuildWaitsOneSecondInAllForReadsThatNeverEndAndSaysEachOnce) {
    // However many reads are stuck, the build stands still for a second past the last picture that came in, not a
    // second for each; this bound is several times that, and far short of a second a picture.
    constexpr auto kStandsStillAtMost = std::chrono::seconds(5);
    // Up to as many stuck reads as threads serve, every other picture is shown; past the eight of the pool's twelve
    // threads that pictures may hold, no more pictures can be read, and that is said once.
    constexpr int kServing = 4;
    // With twelve threads and four kept for others, pictures may hold eight. Four stuck reads stay
    // below that, while 20 and 40 go past it.
    constexpr int kMostForPictures = 12 - kServing;
    const Color colors[] = {kRed, kGreen, kBlue};
    // Each count starts from a restarted engine with a new camera, so reads that got stuck in one
    // round are not counted as known in the next.
    for (const int stuckCount : {kServing, 20, 40}) {
        SCOPED_TRACE(stuckCount);
        options.stepsItsClock = false;
        Restart();
        MakeCamera();
        std::set<std::string> stuck;
        std::string children;
        // Each stuck picture is larger than the rest, so that they start first and every other read waits behind them.
        for (int i = 0; i < stuckCount; ++i) {
            AddPicture(fmt::format("Test/stuck{}", i), Bitmap(200, 200, kWhite));
            stuck.insert(fmt::format("stuck{}.png", i));
            // Doubled braces come out single. The sprites are 200 pixels at scale 0.1, so 0.2
            // units wide, and stand 0.15 apart from x = -3. The fortieth is at 0.15 * 39 - 3 =
            // 2.85, still inside the view.
            children += fmt::format(
                "{{name: Stuck{0}, position: [{1}, 3], scale: 0.1, components: {{SpriteRenderer: {{sprite: "
                "Test/stuck{0}}}}}}}, ",
                i, 0.15f * i - 3);
        }
        for (int i = 0; i < 3; ++i) {
            AddPicture(fmt::format("Test/fine{}", i), Bitmap(50, 50, colors[i]));
            children += fmt::format(
                "{{name: Fine{0}, position: [{1}, -3], components: {{SpriteRenderer: {{sprite: Test/fine{0}}}}}}}, ", i,
                2 * i - 2);
        }
        AddPicture("Test/bad", Bitmap(50, 50, kRed));
        children += "{name: Bad, position: [0, 0], components: {SpriteRenderer: {sprite: Test/bad}}}";
        // The third set holds reads that fail with an error in place of getting stuck. That error
        // is the one looked for below as 'the disk went away'.
        const StuckReads reads(stuck, {}, {"bad.png"});

        const auto start = std::chrono::steady_clock::now();
        Build("[{name: Pictures, children: [" + children + "]}]");
        EXPECT_LT(std::chrono::steady_clock::now() - start, kStandsStillAtMost);
        // With four stuck reads there are threads left, so the other pictures must show. With
        // more, all threads for pictures may be taken before their turn comes, and nothing is
        // asked of them.
        if (stuckCount == kServing) {
            for (int i = 0; i < 3; ++i) EXPECT_THAT(ScreenAt(2.0f * i - 2, -3), Shows(colors[i])) << "fine" << i;
        }
        for (int i = 0; i < stuckCount; ++i) EXPECT_THAT(ScreenAt(0.15f * i - 3, 3), Shows(kBlack)) << "stuck" << i;
        EXPECT_THAT(ScreenAt(0, 0), Shows(kBlack));
        const std::vector<std::string> errors = TakeErrors();
        // Counts the errors that contain the text. The searched names keep their closing quote,
        // without which 'Test/stuck1' would also count 'Test/stuck10' to 'Test/stuck19'.
        const auto said = [&](const std::string& text) {
            return std::ranges::count_if(
                errors, [&](const std::string& error) { return error.find(text) != std::string::npos; });
        };
        int stuckSaid = 0;
        for (int i = 0; i < stuckCount; ++i) {
            const auto times = said(fmt::format("The picture 'Test/stuck{}' is left out: reading it has not ended", i));
            EXPECT_LE(times, 1) << i << ": " << testing::PrintToString(errors);
            stuckSaid += static_cast<int>(times);
        }
        // One line stands for all pictures that got no thread: none at 4 stuck reads, one at 20
        // and still one at 40.
        EXPECT_EQ(said("No thread came free"), stuckCount > kMostForPictures ? 1 : 0) << testing::PrintToString(errors);
        if (stuckCount == kServing) {
            EXPECT_EQ(stuckSaid, kServing) << testing::PrintToString(errors);
            EXPECT_EQ(said("the disk went away"), 1) << testing::PrintToString(errors);
        } else {
            // Each stuck read that a thread took is said; those that no thread took are in the one line that says so.
            EXPECT_GE(stuckSaid, kServing) << testing::PrintToString(errors);
            EXPECT_LE(stuckSaid, kMostForPictures) << testing::PrintToString(errors);
        }
    }
}

TEST_F(GraphicsTest, InTheWindowBuildsAgainAfterReadsThatNeverEndStartNoOtherReadOfThemNorSayThemAgain) {
    // As many stuck as threads serve at once: built three times, as a level is gone back to, each read still going on
    // would cost another four threads each time, and the twelve of the pool would be held by the third build.
    constexpr int kServing = 4;
    options.stepsItsClock = false;
    Restart();
    MakeCamera();
    std::set<std::string> stuck;
    std::string children;
    for (int i = 0; i < kServing; ++i) {
        AddPicture(fmt::format("Test/stuck{}", i), Bitmap(200, 200, kWhite));
        stuck.insert(fmt::format("stuck{}.png", i));
        children += fmt::format(
            "{{name: Stuck{0}, position: [{1}, 3], components: {{SpriteRenderer: {{sprite: "
            "Test/stuck{0}}}}}}}, ",
            i, 2 * i - 3);
    }
    AddPicture("Test/fine", Bitmap(50, 50, kGreen));
    children += "{name: Fine, position: [0, -3], components: {SpriteRenderer: {sprite: Test/fine}}}";
    // In no build, so its first read comes at the very end and needs a thread that the stuck reads
    // have not taken.
    AddPicture("Test/fresh", Bitmap(8, 8, kRed));
    // Stands outside the loop, so that the same reads stay stuck through all three builds.
    const StuckReads reads(stuck);

    for (int build = 1; build <= 3; ++build) {
        SCOPED_TRACE(build);
        const Ref<SceneObject> pictures = Build("[{name: Pictures, children: [" + children + "]}]");
        EXPECT_THAT(ScreenAt(0, -3), Shows(kGreen));
        for (int i = 0; i < kServing; ++i) EXPECT_THAT(ScreenAt(2.0f * i - 3, 3), Shows(kBlack)) << i;
        const std::vector<std::string> errors = TakeErrors();
        for (int i = 0; i < kServing; ++i) {
            const auto said = std::ranges::count_if(errors, [&](const std::string& error) {
                return error.find(fmt::format("The picture 'Test/stuck{}' is left out: reading it has not ended", i)) !=
                       std::string::npos;
            });
            // The first build says each stuck picture once. The second and third find the read
            // still going on and must leave the picture out in silence.
            EXPECT_EQ(said, build == 1 ? 1 : 0) << i << ": " << testing::PrintToString(errors);
        }
        // The objects of this build go at once, so the next one starts without them and asks for
        // every picture again.
        pictures->DestroyNow();
        RunFor(0.1f);
    }
    // The pool still has threads for a picture never asked for before.
    EXPECT_TRUE(Resources::Load<Texture>("Test/fresh"));
}

// Goes from the weakest rule to the strongest: each change lets the sprite underneath win by a
// rule that outranks the one that decided before.
TEST_F(GraphicsTest, OrderIsSortingLayerThenOrderThenDepthThenAge) {
    const auto older = AddSprite("sprite: Test/white, color: '#ff0000'");
    const auto newer = AddSprite("sprite: Test/white, color: '#00ff00'");
    // Both sprites share place, depth and order, so the newer one is on top.
    EXPECT_THAT(ScreenAt(0, 0), Shows(kGreen));
    // At z = -1 the older one is nearer to the camera, which outranks age. The sorting order set
    // next outranks depth, and the layer after that outranks the order.
    older->Object()->SetPosition(Vec3(0, 0, -1));
    EXPECT_THAT(ScreenAt(0, 0), Shows(kRed));
    newer->sortingOrder = 1;
    EXPECT_THAT(ScreenAt(0, 0), Shows(kGreen));
    older->sortingLayer = "UI";
    EXPECT_THAT(ScreenAt(0, 0), Shows(kRed));

    // An unknown layer stops the build with an exception that names it, so a misspelt layer cannot
    // pass as the default one.
    EXPECT_THAT([&] { AddSprite("sortingLayer: Attic"); }, ThrowsMessage<std::exception>(HasSubstr("Attic")));
}

// Of the eight sprites just the first and last can be seen, and both use the white picture. The
// flags between them are ruled out in turn by lying beside the view, too far away, behind the
// camera at z = -10, by an alpha of 0, by being disabled and by being left to another drawer.
// Drawing any of them would need the flag's texture and a second call.
TEST_F(GraphicsTest, NeighboursShareADrawCallAndWhatCannotBeSeenCostsNone) {
    AddSprite("sprite: Test/white");
    AddSprite("sprite: Test/flag", "20, 0");
    AddSprite("sprite: Test/flag", "0, 0, 2000");
    AddSprite("sprite: Test/flag", "0, 0, -11");
    AddSprite("sprite: Test/flag, color: '#ffffff00'");
    AddSprite("sprite: Test/flag, enabled: false");
    AddSprite("sprite: Test/flag")->drawnByOther = true;
    AddSprite("sprite: Test/white, color: '#ffffff80'", "2, 0");
    EXPECT_THAT(ScreenAt(0, 0), Shows(kWhite));
    EXPECT_THAT(ScreenAt(2, 0), Shows(Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Display::Stats().drawCalls, 1);
    // The flag's texture counts though no flag is drawn: two pictures of 100 by 100 and one pixel,
    // at 4 bytes each, make 80004.
    EXPECT_EQ(Display::Stats().textureBytes, (2 * 100 * 100 + 1) * 4u);  // with the batcher's white pixel
}

// Sprites are drawn back to front, and here the two white ones have a flag between them in that
// order.
TEST_F(GraphicsTest, AShapeJoinsAnEarlierDrawCallOnlyPastWhatItDoesNotOverlap) {
    AddSprite("sprite: Test/white", "-2, 0");
    AddSprite("sprite: Test/flag");
    const auto last = AddSprite("sprite: Test/white", "2, 0");
    EXPECT_THAT(ScreenAt(2, 0), Shows(kWhite));
    // The last sprite covers 1.5 to 2.5 and the flag -0.5 to 0.5. As they do not touch, the last
    // may be drawn together with the first, before the flag, and nobody sees the difference.
    EXPECT_EQ(Display::Stats().drawCalls, 2);

    // Now it covers 0 to 1 and overlaps the flag. Joining the first call would put it under the
    // flag and show blue at (0.25, 0.25), so it needs a third call.
    last->Object()->SetPosition(Vec3(0.5f, 0, 0));
    EXPECT_THAT(ScreenAt(0.25f, 0.25f), Shows(kWhite));
    EXPECT_EQ(Display::Stats().drawCalls, 3);
}

TEST_F(GraphicsTest, OnlyWhatIsOpaqueAndFillsTheViewSparesTheDrawingBehindIt) {
    AddSprite("sprite: Test/flag")->Object()->SetLocalScale(20);
    const auto cover = AddSprite("sprite: Test/white");
    // One unit at scale 11 reaches 5.5 from the middle each way, past the corners checked below.
    // The flag behind it is then hidden altogether, and one draw call is left.
    cover->Object()->SetLocalScale(11);
    EXPECT_THAT(ScreenAt(3.8f, 5), Shows(kWhite));
    EXPECT_THAT(ScreenAt(-3.8f, -5), Shows(kWhite));
    EXPECT_EQ(Display::Stats().drawCalls, 1);

    // Half clear, the cover must not spare the flag any more: white at half strength over the
    // flag's blue gives (0.5, 0.5, 1).
    cover->color.a = 0.5f;
    EXPECT_THAT(ScreenAt(3.8f, 5), Shows(Color{0.5f, 0.5f, 1, 1}));
    cover->color.a = 1;
    // Turned by 45 degrees the cover is a diamond that holds points with |x| + |y| up to 11 /
    // 1.414 = 7.78. The corner point has 3.8 + 5 = 8.8 and lies outside, so its bounds alone must
    // not count as filling the view.
    cover->Object()->SetRotation(45);
    EXPECT_THAT(ScreenAt(3.8f, 5), Shows(kBlue));
}

TEST_F(GraphicsTest, TintsHoldOnPicturesThatNeedNoBlending) {
    // Picture and tint are both opaque, so no blending is needed. White shows through as white if
    // the tint is lost on that way.
    AddSprite("sprite: Test/white, color: '#ff0000'")->Object()->SetLocalScale(6);
    EXPECT_THAT(ScreenAt(1, 1), Shows(kRed));
}

TEST_F(GraphicsTest, MagnifiedEdgesHaveNoDarkFringe) {
    Bitmap dot(3, 3, kClear);
    dot.SetPixel(1, 1, kWhite);
    AddPicture("Test/dot", dot);
    // Three pixels at scale 100 are 3 units, so each pixel is one unit and the white one ends at x
    // = 0.5. That is where filtering mixes it with its clear neighbour.
    AddSprite("sprite: Test/dot")->Object()->SetLocalScale(100);
    camera->backgroundColor = kWhite;
    // White over white must stay white. If a clear neighbour's black were mixed in before the
    // alpha is applied, the edge would be 0.5 * 0.5 + 0.5 = 0.75, a grey line.
    EXPECT_THAT(ScreenAt(0.5f, 0), Shows(kWhite));
}

TEST_F(GraphicsTest, TheCameraKeepsTheWidthAndConvertsBothWays) {
    // The view stays 7.68 units wide, so 384 pixels give 50 per unit and the greater height shows
    // more of the world, 15.36 units.
    Screen::SetSize({384, 768});
    camera->Object()->SetPosition(Vec2(2, 1));
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(Vec3(0, 768, 10)), Vec3(2 - 3.84f, 1 + 7.68f, 0)), 1e-4f);
    // From the middle of the screen at (192, 384), the point is 1 unit right and 1 down of the
    // camera at (2, 1), which gives 192 + 50 and 384 - 50. The third number is the distance from
    // the camera, 5 + 10.
    EXPECT_LT(glm::distance(camera->WorldToScreen({3, 0, 5}), Vec3(242, 334, 15)), 1e-3f);
    // The size is half the height, so the view is 4 high and, on a screen twice as high as wide, 2
    // wide.
    camera->SetOrthographicSize(2);
    EXPECT_EQ(camera->ViewSize(), Vec2(2, 4));
}

TEST_F(GraphicsTest, ADisabledCameraPhotographsItsLayersOnly) {
    AddSprite("sprite: Test/flag")->Object()->layer = LayerByName("ScreenShot").value();
    AddSprite("sprite: Test/white");
    // Disabled, this camera takes no part in the screen and draws when Render is called. As it
    // does not clear either, what it leaves undrawn keeps the clear pixels of the new texture.
    Build("[{name: Lens, components: {Camera: {enabled: false, clears: false, cullingMask: [ScreenShot]}}}]");
    RenderTexture photo(768, 1024);
    Get<Camera>("Lens")->Render(photo);

    // The cut starts at the middle column and 50 rows below the middle. At 100 pixels per unit its
    // pixel (25, 25) is the world point (0.25, -0.25), on the green quarter, and (75, 25) is
    // beyond the flag but would be clear even so if white were wrongly left out, so the green one
    // matters most.
    const Bitmap part = photo.Pixels().Crop({384, 462, 100, 50});
    EXPECT_THAT(part.GetPixel(25, 25), Shows(kGreen));
    EXPECT_THAT(part.GetPixel(75, 25), Shows(kClear));
    EXPECT_THAT(ScreenAt(0, 0), Shows(kWhite));
}

TEST_F(GraphicsTest, AShaderReadsItsMaterialAndAPropertyBlockOverridesThat) {
    // The step is 1 where world.x is at most _Edge and 0 beyond, so the quad is cut off to the
    // right of that line. _Other is not set by the material and must then read as white.
    AddFile("shaders/Cut.glsl", R"(
        uniform float _Edge;
        uniform sampler2D _Other;
        vec4 Shade() { return texture(_MainTex, uv) * texture(_Other, uv) * tint * step(world.x, _Edge); })");
    AddFile("materials/Cut.yaml", "{shader: Cut, floats: {_Edge: 2}, colors: {_Color: '#ff00ff'}}");
    const auto renderer =
        Build("[{name: Quad, position: [2, 0], components: {MeshRenderer: {material: Cut, quad: [2, 2]}}}]")
            ->GetComponent<MeshRenderer>();
    // The quad covers 1 to 3 and the material cuts it at 2. Adding blue with alpha 0 keeps the
    // alpha of the expected magenta at 1.
    EXPECT_THAT(ScreenAt(1.5f, 0.5f), Shows(kRed + kBlue.WithAlpha(0)));
    EXPECT_THAT(ScreenAt(2.5f, 0.5f), Shows(kBlack));

    // The block changes two values of this renderer, while the colour still comes from the
    // material. The flag is blue at the upper right, and blue times magenta is blue.
    renderer->properties.SetFloat("_Edge", 3);
    renderer->properties.SetTexture("_Other", Resources::Load<Texture>("Test/flag"));
    EXPECT_THAT(ScreenAt(2.5f, 0.5f), Shows(kBlue));
    EXPECT_THAT(ScreenAt(2.9f, 0.9f), Shows(kBlue)) << "the quad is as big as it says, about the object";
}

TEST_F(GraphicsTest, AFaultyShaderIsReportedOnceAndItsSpriteStillShows) {
    AddFile("shaders/Typo.glsl", "vec4 Shade() { return tnit; }");
    AddFile("materials/Typo.yaml", "shader: Typo");
    AddSprite("sprite: Test/flag, material: Typo");
    EXPECT_THAT(ScreenAt(0, 0.25f), Shows(kBlue));
    // A second drawing, so that an error reported for each drawing would be in the list twice.
    Display::ReadScreen();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Typo"), HasSubstr("tnit"))));
}

TEST_F(GraphicsTest, AClipRectangleCutsInWorldSpace) {
    struct Clipped : Renderer {
        void Draw(Batcher& batcher) override {
            // The clip leaves x from 0 to 1 and y from 1 to 51 of a quad that covers -2 to 2. The
            // points below lie inside it, below it and to the right of it.
            batcher.AddQuad({-2, -2, 4, 4}, kWholeTexture, {}, {.clip = Rect{0, 1, 1, 50}}, kRed);
            // Comes without a clip after one that has it, and must not inherit it.
            batcher.AddQuad({-2, -2, 1, 1}, kWholeTexture, {}, {}, kGreen);
        }
    };
    SceneObject::Create("Clipped")->AddComponent<Clipped>();
    EXPECT_THAT(ScreenAt(0.5f, 1.5f), Shows(kRed));
    EXPECT_THAT(ScreenAt(0.5f, 0.9f), Shows(kBlack));
    EXPECT_THAT(ScreenAt(1.1f, 1.5f), Shows(kBlack));
    EXPECT_THAT(ScreenAt(-1.5f, -1.5f), Shows(kGreen));
}

TEST_F(GraphicsTest, OnePointOfTheScreenIsDrawnAsTheWholeScreenShowsIt) {
    AddFile("pictures/Test/flag.yaml", "{pivot: [0, 0], pixelsPerUnit: 50}");
    AddSprite("sprite: Test/flag, color: '#ffffff80'", "-1, -1");
    struct Clipped : Renderer {
        void Draw(Batcher& batcher) override {
            batcher.AddQuad({-2, -2, 4, 4}, kWholeTexture, {}, {.clip = Rect{0, 0.5f, 1, 50}}, kRed);
        }
    };
    const auto clipped = SceneObject::Create("Clipped");
    clipped->AddComponent<Clipped>();
    const Bitmap screen = Display::ReadScreen();
    // The last two points lie 0.01 inside an edge: the flag ends at x = -1 and y = 1, the clipped
    // quad at x = 1 and y = 0.5. The nudges of 0.02 carry the last one across, to 1.01 or down to
    // 0.49, so rounding that differs between the two ways of drawing shows up.
    for (const Vec2 world : {Vec2(-0.5f, -0.5f), {0.5f, -0.5f}, {0.5f, 0.7f}, {-0.99f, 0.99f}, {0.99f, 0.51f}}) {
        for (const Vec2 nudge : {Vec2(0), {0.02f, 0}, {0, -0.02f}}) {
            const Vec2 point(camera->WorldToScreen(Vec3(world + nudge, 0)));
            // Compared exactly and not by Shows, for a single point must go through the same
            // blending as the whole screen.
            EXPECT_EQ(Display::ReadPoint(point), screen.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y)))
                << world.x + nudge.x << ", " << world.y + nudge.y;
        }
    }
    const Vec2 aboveTheFlag(camera->WorldToScreen({0.5f, 1.5f, 0}));
    EXPECT_THAT(Display::ReadPoint(aboveTheFlag), Shows(kRed));
    // The second argument leaves that object out. Nothing else is drawn above the flag, so the
    // background shows.
    EXPECT_THAT(Display::ReadPoint(aboveTheFlag, clipped.Get()), Shows(kBlack));

    // A drawing that fails on its way leaves nothing out of the drawings after it.
    struct Failing : Renderer {
        void Draw(Batcher&) override {}
        bool DrawsOtherObjects() const override { throw std::runtime_error("cannot tell"); }
    };
    const auto failing = SceneObject::Create("Failing");
    failing->AddComponent<Failing>();
    EXPECT_ANY_THROW(Display::ReadPoint(aboveTheFlag, clipped.Get()));
    // Failing goes first, so that the last check shows what the failed call left behind: the
    // object it was to leave out must be drawn again.
    failing->DestroyNow();
    EXPECT_THAT(ScreenAt(0.5f, 1.5f), Shows(kRed));
}

// Drawing counts rows from the top while GetPixel counts them from the bottom, so on this canvas
// of 200 a row y of one is 200 - y of the other. Pixel (25, 175) is 25 below the top, in the
// flag's blue half.
TEST_F(GraphicsTest, ImmediateDrawingCountsFromTheTopLeftAndKeepsPicturesUpright) {
    const Texture flag(Flag());
    RenderTexture canvas(200, 200);
    canvas.DrawTexture({0, 0, 100, 100}, flag);
    canvas.DrawQuads(QuadCorners({100, 100, 50, 100}, {}, kGreen));
    canvas.DrawStrip(std::array<Vertex, 4>{{{{150, 0}}, {{200, 0}}, {{150, 50}}, {{200, 50}}}});
    EXPECT_THAT(canvas.Pixels().GetPixel(25, 175), Shows(kBlue));
    EXPECT_THAT(canvas.Pixels().GetPixel(25, 125), Shows(kRed));
    EXPECT_THAT(canvas.Pixels().GetPixel(125, 50), Shows(kGreen));
    // Close to the last corner of the strip, so it belongs to the second of its two triangles, and
    // white is what a vertex without a colour gives.
    EXPECT_THAT(canvas.Pixels().GetPixel(195, 155), Shows(kWhite));
    EXPECT_THAT(canvas.Pixels().GetPixel(50, 50), Shows(kClear));

    canvas.Blit(flag);
    EXPECT_THAT(canvas.Pixels().GetPixel(50, 50), Shows(kRed));
}

TEST_F(GraphicsTest, BlendFactorsPaintAddEraseAndReplace) {
    using enum BlendFactor;
    // Each row is paint laid on paper. In the first, alpha ends at 0.5 + 1 * 0.5 = 1, where
    // weighing the ink's alpha by itself would give 0.75 and a hole in an opaque picture. In the
    // second, the paper's white has alpha 0 and must not bleed into the red. The rows with Zero
    // take the ink's alpha alone, as an eraser does.
    const struct {
        BlendFactor source, destination;
        Color paper, ink, result;
    } cases[] = {
        {SrcAlpha, OneMinusSrcAlpha, kBlue, kRed.WithAlpha(0.5f), {0.5f, 0, 0.5f, 1}},
        {SrcAlpha, OneMinusSrcAlpha, kWhite.WithAlpha(0), kRed.WithAlpha(0.5f), kRed.WithAlpha(0.5f)},
        {SrcAlpha, One, kRed.WithAlpha(0.25f), kRed.WithAlpha(0.5f), kRed.WithAlpha(0.75f)},
        {Zero, OneMinusSrcAlpha, kBlue, kRed.WithAlpha(0.5f), kBlue.WithAlpha(0.5f)},
        {Zero, OneMinusSrcAlpha, kBlue, kRed, kClear},
        {One, Zero, kBlue, kClear, kClear},
    };
    RenderTexture canvas(4, 4);
    for (const auto& [source, destination, paper, ink, result] : cases) {
        Material pen;
        pen.SetBlend(source, destination);
        pen.SetColor(ink);
        canvas.Clear(paper);
        // The corners are white, so the ink comes from the material alone.
        canvas.DrawQuads(QuadCorners({0, 0, 4, 4}, {}, kWhite), &pen);
        EXPECT_THAT(canvas.Pixels().GetPixel(1, 1), Shows(result))
            << static_cast<int>(source) << ' ' << static_cast<int>(destination);
    }
}

// A photo of the screen is opaque, as the screen is, whatever the camera's clear colour and the pictures leave in it.
TEST_F(GraphicsTest, APhotoOfTheScreenAndEachPointOfItAreOpaque) {
    camera->backgroundColor = kBlue.WithAlpha(0);
    AddSprite("sprite: Test/white, color: '#ff000080'");
    const Bitmap screen = Display::ReadScreen();
    // The corner has bare background, whose alpha is 0, and the middle has the half clear sprite
    // over it. Adding 0.5 aims ReadPoint at the middle of the same pixel.
    for (const auto& [x, y] : {std::pair{0, 0}, {screen.Width() / 2, screen.Height() / 2}}) {
        EXPECT_EQ(screen.GetPixel(x, y).a, 1) << x << ", " << y;
        EXPECT_EQ(Display::ReadPoint(Vec2(x, y) + 0.5f).a, 1) << x << ", " << y;
    }
}

TEST_F(GraphicsTest, APatchShowsOnATextureThatWasAlreadyDrawn) {
    const auto texture = AddSprite("sprite: Test/flag")->sprite->texture;
    camera->backgroundColor = kWhite;
    // The drawing puts the texture to use before it is changed, so the patch has to reach a
    // texture the renderer already holds.
    Display::ReadScreen();
    // Starting at -10, the patch covers pixels 0 to 39 each way. World -0.3 is pixel 20 of the
    // sprite, now clear, while pixel 45 lies beyond the patch and stays red.
    texture->Paste(-10, -10, Bitmap(50, 50, kClear));
    EXPECT_THAT(ScreenAt(-0.3f, -0.3f), Shows(kWhite));
    EXPECT_THAT(texture->Pixels().GetPixel(45, 45), Shows(kRed));
}

TEST_F(GraphicsTest, ComponentsHearWhenTheirRendererComesIntoViewAndLeavesIt) {
    struct Watcher : Component {
        void OnRenderVisible() override { heard += '+'; }
        void OnRenderInvisible() override { heard += '-'; }
        std::string heard;
    };
    const auto sprite = AddSprite("sprite: Test/white");
    const auto watcher = sprite->Object()->AddComponent<Watcher>();
    // The view ends at 3.84, so at 4 the sprite, which covers 3.5 to 4.5, is still partly seen.
    // Staying in view or out of it adds nothing; the changes alone are heard.
    for (const auto& [x, heard] :
         {std::pair{9.0f, ""}, {0.0f, "+"}, {4.0f, "+"}, {9.0f, "+-"}, {9.0f, "+-"}, {0.0f, "+-+"}}) {
        sprite->Object()->SetPosition(Vec2(x, 0));
        Display::DrawUnseen();
        EXPECT_EQ(watcher->heard, heard) << "at " << x;
    }
    // Disabling a renderer that is in view counts as leaving it, though it has not moved.
    sprite->SetEnabled(false);
    Display::DrawUnseen();
    EXPECT_EQ(watcher->heard, "+-+-");
}

TEST(WindowTest, BarsKeepThePictureBetweenThreeToFourAndNineToTwentyOne) {
    // 600 / 1000 = 0.6 lies between 9 / 21 = 0.43 and 3 / 4 = 0.75, so no bars are needed.
    EXPECT_EQ(Window::ViewportIn({600, 1000}), (Rect{0, 0, 600, 1000}));
    // Too wide: 800 * 3 / 4 = 600 is kept, and the other 400 make two bars of 200 at the sides.
    EXPECT_EQ(Window::ViewportIn({1000, 800}), (Rect{200, 0, 600, 800}));
    // Too narrow: 300 * 21 / 9 = 700 is kept, with bars of 150 above and below.
    EXPECT_EQ(Window::ViewportIn({300, 1000}), (Rect{0, 150, 300, 700}));
}

}  // namespace
}  // namespace pavolia
