/*
 * Checks the canvas and its components by building small scenes from YAML, running a frame and
 * comparing positions, sizes, meshes or pixels read back from the screen. Places are given in
 * canvas units from the centre, with y up. Several tests change an object and read the screen
 * again without another Step, so they rely on a read showing the present state. The text tests
 * also lay strings out directly, with a style and no scene.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/canvas_fixture.h"
#include "engine/graphics/display.h"

namespace pavolia {
namespace {

// Channels are all 0 or 1, which 8-bit pixels hold exactly, so these colours can be compared with
// EXPECT_EQ; blended ones need EXPECT_NEAR.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class CanvasTest : public CanvasFixture {
protected:
    /// "Frame" is 40 x 20, blue inside a red border of 5, with its pivot at the bottom left.
    CanvasTest() {
        Bitmap frame(40, 20, kRed);
        frame.Paste(5, 5, Bitmap(30, 10, kBlue));
        const auto png = frame.EncodePng();
        AddFile("pictures/Frame.png", {png.begin(), png.end()});
        AddFile("pictures/Frame.yaml", "{pivot: [0, 0], border: [5, 5, 5, 5]}");
    }

    static Color PixelAt(float x, float y) {
        const glm::ivec2 point = glm::round(At(x, y));
        return Display::ReadScreen().GetPixel(point.x, point.y);
    }
};

// The corner lies half a view from the camera. On a screen twice as high as wide the half width
// stays 3.84 and the half height becomes 2 x 3.84 = 7.68; the camera's move by 1 makes x 4.84.
TEST_F(CanvasTest, FillsTheViewAtTheDesignWidthAndFollowsScreenAndCamera) {
    Show("- {name: Corner, anchor: [1, 1]}");
    EXPECT_NEAR(glm::distance(Find("Corner")->Position(), Vec3(3.84, 5.12, 0)), 0, 1e-4);
    Screen::SetSize({1080, 2160});
    Find("Camera")->SetPosition(Vec2(1, 0));
    Step();
    EXPECT_NEAR(glm::distance(Find("Corner")->Position(), Vec3(4.84, 7.68, 0)), 0, 1e-4);
}

TEST_F(CanvasTest, DrawsInHierarchyOrderAndSortsAmongSprites) {
    Show(R"(
- {name: Back, size: 400, components: {Image: {color: "#00ff00"}, Canvas: {sortingOrder: -2}}}
- {name: Sprite, scale: 1000, components: {SpriteRenderer: {sprite: Frame, sortingOrder: -1}}}
- {name: First, position: [100, 100], size: 40, components: {Image: {color: "#ff0000"}}}
- {name: Second, position: [100, 100], size: 20, components: {Image: {}}})");
    // The sprite's pivot is its bottom left, so it spreads right and up from the centre and leaves
    // this point to Back.
    EXPECT_EQ(PixelAt(-100, -100), (Color{0, 1, 0, 1}));
    EXPECT_EQ(PixelAt(150, 100), kBlue);
    EXPECT_EQ(PixelAt(100, 100), kWhite);
    Find("First")->SetAsLastSibling();
    EXPECT_EQ(PixelAt(100, 100), kRed);

    // Moved this far from the camera, the canvas is no longer drawn, and the black background is
    // left.
    Get<Canvas>("Canvas")->planeDistance = 10000;
    Step();
    EXPECT_EQ(PixelAt(100, 100), kBlack);
}

// The outer clip keeps x within 50 of the centre, the inner one y within 50, so only a 100 x 100
// square of the image remains. Its white at 0.5 x 0.5 = 0.25 over black gives the red of 0.25; the
// other two points each fall outside one clip.
TEST_F(CanvasTest, GroupsAndClipsMultiplyDownTheTreeAndIntoNestedCanvases) {
    Show(R"(
- size: [100, 400]
  components: {CanvasGroup: {alpha: 0.5}, RectClip: {}}
  children:
    - size: [400, 100]
      components: {Canvas: {}, CanvasGroup: {alpha: 0.5}, RectClip: {}}
      children: [{size: 600, components: {Image: {}}}])");
    EXPECT_NEAR(PixelAt(40, 40).r, 0.25, 0.01);
    EXPECT_EQ(PixelAt(60, 40), kBlack);
    EXPECT_EQ(PixelAt(40, 60), kBlack);
}

TEST_F(CanvasTest, ImagesAreSlicedFilledOrKeptInShape) {
    Show(R"(
- {position: [0, 300], size: [400, 100], components: {Image: {sprite: Frame, type: Sliced}}}
- {size: [400, 100], components: {Image: {sprite: Frame, type: Filled, fillOrigin: Right, fillAmount: 0.25}}}
- {position: [0, -300], size: [400, 100], components: {Image: {sprite: Frame, preserveAspect: true}}})");
    // Sliced keeps the border 5 wide: 185 is 15 from the edge and blue, where a stretched border
    // of 50 would be red. Filled from the right by a quarter shows only x from 100 to 200, with
    // the stretched border from 150 on. Kept in shape, 40 x 20 fits 400 x 100 as 200 x 100, so it
    // ends at x = 100.
    const std::tuple<float, float, Color> expected[] = {
        {197, 300, kRed}, {185, 300, kBlue}, {0, 347, kRed},   {0, 340, kBlue},     {90, 0, kBlack},
        {110, 0, kBlue},  {170, 0, kRed},    {90, -300, kRed}, {110, -300, kBlack},
    };
    for (const auto& [x, y, color] : expected) EXPECT_EQ(PixelAt(x, y), color) << x << ", " << y;
}

// Without a size of its own an image takes the sprite's size, and its pivot too unless one is
// given. Anchors that stretch it decide the size instead, until SetNativeSize is called.
TEST_F(CanvasTest, AnImageWithoutASizeTakesItsSprites) {
    Show(R"(
- {name: Bare, components: {Image: {sprite: Frame}}}
- {name: Pivoted, pivot: [0.5, 0.5], components: {Image: {sprite: Frame}}}
- {name: Stretched, anchor: [0, 0, 1, 1], components: {Image: {sprite: Frame}}})");
    EXPECT_EQ(Find("Bare")->LocalRect(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(Find("Pivoted")->LocalRect(), (Rect{-20, -10, 40, 20}));
    EXPECT_EQ(Find("Stretched")->Size(), kDesignSize);
    Get<Image>("Stretched")->SetNativeSize();
    EXPECT_EQ(Find("Stretched")->Size(), Vec2(40, 20));
    EXPECT_EQ(Find("Stretched")->LocalPosition(), Vec3(0));
}

TEST_F(CanvasTest, AnImageWhosePictureIsMissingDrawsNothingWhereOneWithoutAPictureIsPlainColour) {
    Show(R"(
- {name: Missing, position: [-200, 0], size: 100, components: {Image: {sprite: Nowhere}}}
- {name: Lost, size: 100, components: {Image: {sprite: Frame}}}
- {name: Plain, position: [200, 0], size: 100, components: {Image: {}}})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no Sprite 'Nowhere'")));
    EXPECT_EQ(PixelAt(0, 0), kBlue);
    // Given a picture that is not there, as a speaker's head whose file could not be read.
    Get<Image>("Lost")->sprite = Sprite::Load("Nowhere");
    // A copy has to stay blank as well, and not pass for an image that never had a picture, which
    // would be plain white.
    Find("Missing")->Copy(Find("Canvas"))->SetLocalPosition(Vec3(0, 200, 0));
    Step();
    for (const auto& [x, y] : {std::pair(-200, 0), std::pair(0, 0), std::pair(0, 200)}) {
        EXPECT_EQ(PixelAt(x, y), kBlack) << x << ", " << y;
    }
    EXPECT_EQ(PixelAt(200, 0), kWhite);
}

TEST_F(CanvasTest, AMeshEffectRewritesTheGraphicWhileEnabled) {
    struct Redden : MeshEffect {
        void ModifyMesh(Mesh& mesh) override {
            for (Vertex& vertex : mesh.vertices) vertex.color = kRed;
        }
    };
    Show("- {name: Box, size: 50, components: {Image: {}}}");
    const auto effect = Find("Box")->AddComponent<Redden>();
    EXPECT_EQ(PixelAt(0, 0), kRed);
    effect->SetEnabled(false);
    EXPECT_EQ(PixelAt(0, 0), kWhite);
}

// The grid's three children take two rows: 2 x 100 + 2 x 10 = 220 wide and 2 x 50 + 2 x 10 = 120
// high. B's centre is then at -110 + 10 + 100 + 50 = 50 across and 60 - 10 - 25 = 25 up.
TEST_F(CanvasTest, LayoutComponentsSizeAndPlace) {
    Show(R"(
- name: Grid
  components: {LayoutGroup: {columns: 2, cell: [100, 50], padding: 10, alignment: TopLeft, fit: true}}
  children: [{name: A}, {name: B}, {name: C}]
- {size: [400, 100], children: [{name: Photo, components: {AspectFitter: {aspectRatio: 2}}}]})");
    EXPECT_EQ(Find("Grid")->Size(), Vec2(220, 120));
    EXPECT_EQ(Find("B")->LocalPosition(), Vec3(50, 25, 0));
    EXPECT_EQ(Find("C")->LocalPosition(), Vec3(-50, -25, 0));
    EXPECT_EQ(Find("Photo")->Size(), Vec2(200, 100));
}

class TextTest : public CanvasFixture {
protected:
    /// The letters without blanks, with a bar for each line break.
    static std::u32string Lines(const TextLayout& layout) {
        std::u32string lines;
        for (std::size_t i = 0; i < layout.letters.size(); ++i) {
            // A new line is told by a change of pen height, so letters of one line must share
            // exactly the same y, and an empty line between two others adds no second bar.
            if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += '|';
            lines += layout.letters[i].character;
        }
        return lines;
    }

    /// The red of every pixel.
    static std::vector<std::uint8_t> Picture() {
        const Bitmap screen = Display::ReadScreen();
        std::vector<std::uint8_t> red;
        for (std::size_t i = 0; i < screen.Bytes().size(); i += Bitmap::kChannels) red.push_back(screen.Bytes()[i]);
        return red;
    }

    // With the smallest size equal to the font size nothing can shrink, so text that is too wide
    // has to wrap.
    TextStyle style{.box = {0, 0, 150, 100}, .fontSize = 30, .minFontSize = 30};
};

TEST_F(TextTest, WrapsAtBlanksAndSurvivesBadInput) {
    // A word wider than the box is broken inside, a cut-off UTF-8 sequence becomes one replacement
    // character, and a closing tag that closes nothing stays as text, while a tag left open is
    // still taken as markup.
    const std::pair<std::string, std::u32string> cases[] = {
        {"", U""},
        {"one two three four", U"onetwo|threefour"},
        {"a\r\nb", U"a|b"},
        {"mmmmmmmm", U"mmmmmm|mm"},
        {"caf\xC3\xA9 \xE2\x80", U"café\uFFFD"},
        {"1<2 </b>", U"1<2</b>"},
        {"<b>a</b><color=#ff0000>b", U"ab"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(LayOutText(text, style)), lines) << text;
}

TEST_F(TextTest, MarkupNests) {
    const auto letters = LayOutText("<color=#ff0000>a<b><size=60>b</size></b></color>c", style).letters;
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_TRUE(letters[0].color == kRed && !letters[0].bold && letters[0].size == 30);
    EXPECT_TRUE(letters[1].color == kRed && letters[1].bold && letters[1].size == 60);
    // After the closing tags the size is the style's again and the colour is unset, not merely
    // back to some default value.
    EXPECT_TRUE(!letters[2].color && !letters[2].bold && letters[2].size == 30);
}

TEST_F(TextTest, AlignsAndShrinksIntoItsBox) {
    style.alignment = Alignment::BottomRight;
    style.minFontSize = 5;
    // The first two texts end in a blank, which must not push the last visible letter away from
    // the right edge at 150.
    for (const char* text : {"short ", "Korvo has got cold because of the heavy rain. ", "Congratulations"}) {
        const TextLayout layout = LayOutText(text, style);
        const Letter& last = layout.letters.back();
        EXPECT_NEAR(last.pen.x + last.advance, 150, 0.01) << text;
        EXPECT_LT(last.pen.y, last.size / 2) << text;
        for (const Letter& letter : layout.letters) EXPECT_TRUE(style.box.Contains(letter.pen)) << text;
    }
    EXPECT_EQ(LayOutText("short", style).letters[0].size, 30);
    // A word too wide at 30 shrinks to stay on one line, since the smallest size is now 5; it is
    // not broken as in the wrapping test.
    EXPECT_EQ(LayOutText("Congratulations", style).lineCount, 1);
}

TEST_F(TextTest, AFullWidthExclamationMarkShowsAsAPlainOne) {
    Show("- {name: Label, components: {Text: {text: '!', color: '#ffffff'}}}");
    const auto plain = Picture();
    Get<Text>("Label")->text = "！";
    EXPECT_TRUE(Picture() == plain);
    // A different character must change the picture, or the equality above would prove nothing.
    Get<Text>("Label")->text = "?";
    EXPECT_FALSE(Picture() == plain);
}

TEST_F(TextTest, AnOutlineRingsTheLettersInItsOwnColour) {
    Show("- {name: Label, components: {Text: {text: o, fontSize: 60, color: '#ffffff'}}}");
    const auto lit = [] { return std::ranges::count_if(Picture(), [](std::uint8_t red) { return red > 0; }); };
    const auto filled = lit();
    const auto label = Get<Text>("Label");
    // Black letters on the black background leave only the ring to be counted.
    label->color = kBlack;
    label->outlineWidth = 4;
    label->outlineColor = kWhite;
    EXPECT_GT(lit(), filled * 3 / 2) << "the ring reaches beyond the letter";
}

TEST_F(TextTest, StaysSharpOnABigScreenAndWhenTheAtlasFillsUp) {
    // Set before the scene is shown, so that the letters are first drawn at two screen pixels to
    // the canvas unit.
    Screen::SetSize(kDesignSize * 2.0f);
    Show(R"(
- {name: Label, components: {Text: {text: HH, fontSize: 100, color: "#ffffff"}}}
- {name: Filler, position: [0, 9000], components: {Text: {text: ABCDEFGHIJKLMNOPQRSTUVWXYZ}}})");
    const auto before = Picture();
    const auto solid = std::ranges::count(before, 255);
    // Pixels neither full nor empty are the soft edges; letters enlarged from a smaller drawing
    // would have many more of them.
    const auto blurred = std::ssize(before) - solid - std::ranges::count(before, 0);
    EXPECT_GT(solid, 7 * blurred);

    const auto filler = Get<Text>("Filler");
    // The filler stands far above the view, so it asks for 26 letters at each of three sizes
    // without showing. Four vertices a letter, 104 in all, mean that none was left out. The loop
    // counts with the component's own font size, which ends at 400.
    for (filler->fontSize = 100; filler->fontSize <= 300; filler->fontSize += 100) {
        Mesh mesh;
        filler->FillMesh(mesh);
        EXPECT_EQ(mesh.vertices.size(), 4 * filler->text.size());
    }
    // The label must look the same to the pixel after all those other letters were asked for.
    EXPECT_TRUE(Picture() == before);
}

}  // namespace
}  // namespace pavolia
