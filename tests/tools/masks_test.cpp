/*
 * Checks which part of the screen a mask lets through by reading pixels around the expected area.
 * A white sheet drawn with the masked material covers a black screen, so white means shown and
 * black means cut. Mask rectangles are in the mask object's own space: at (2, 1) and half size,
 * [-1, -1, 2, 2] runs from (1.5, 0.5) to (2.5, 1.5).
 */
#include "engine/graphics/display.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/stage_test.h"
#include "tools/masks/mask_tweener.h"

namespace pavolia {
namespace {

class MasksTest : public StageTest {
protected:
    explicit MasksTest(Platform platform = Platform::Desktop) : StageTest(platform) {}

    /// A white sheet over the whole screen, and a mask at (2, 1) that is half size.
    void StageMask(const std::string& shader, const std::string& components) {
        // The material must exist before Stage builds the objects that name it.
        AddFile("materials/Cut.yaml", "shader: Masks/" + shader);
        Stage(
            "- {name: Sheet, scale: 2000, components: {SpriteRenderer: {material: Cut}}}\n"
            "- {name: Mask, position: [2, 1], scale: 0.5, components: {" +
            components + "}}");
        Get<SpriteRenderer>("Sheet")->sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(1, 1, kWhite)));
    }

    static Color Seen(float x, float y) {
        const Vec2 point = At(x, y);
        return Display::ReadScreen().GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // For {1.5, 0.5, 1, 1} it wants white at (1.53, 0.53) and (2.47, 1.47), and black at (1.47, 1)
    // and (2, 1.53).
    static void ExpectOnlyShown(Rect area) {
        constexpr float kMargin = 0.03f;
        EXPECT_EQ(Seen(area.x + kMargin, area.y + kMargin), kWhite);
        EXPECT_EQ(Seen(area.Max().x - kMargin, area.Max().y - kMargin), kWhite);
        EXPECT_EQ(Seen(area.x - kMargin, area.Center().y), kBlack);
        EXPECT_EQ(Seen(area.Center().x, area.Max().y + kMargin), kBlack);
    }
};

TEST_F(MasksTest, ASpriteMaskFollowsItsObjectAndItsTweener) {
    StageMask("Sprite",
              "SpriteMask: {maskSize: [-1, -1, 2, 2], maskMaterials: [null, Cut]},"
              "SpriteMaskTweener: {targetRect: [-2, -2, 4, 4], tweenDelay: 0.5}");
    // A centred square covers the same area after a quarter turn, so the expected rectangles stay
    // upright.
    Find("Mask")->SetLocalRotation(90);
    Listen(Get<SpriteMaskTweener>("Mask")->OnComplete, "done");
    Find("Mask")->SendMessage("play");
    // Still within the delay of 0.5 seconds, so the rectangle has not begun to grow.
    RunFor(0.45f);
    ExpectOnlyShown({1.5f, 0.5f, 1, 1});
    RunFor(1.1f);
    ExpectOnlyShown({1, 0, 2, 2});
    EXPECT_THAT(heard, testing::ElementsAre("done"));
}

TEST_F(MasksTest, AUIMaskCutsToItsRectangle) {
    StageMask("UI", "UIMask: {maskSize: [-2, 0, 4, 2], maskMaterials: [Cut]}");
    ExpectOnlyShown({1, 1, 2, 1});
}

TEST_F(MasksTest, ATextureMaskCutsToBothRectanglesAndItsTexture) {
    StageMask("TextureRect",
              "SpriteTextureRectMask: {maskSize: [-8, -8, 16, 8], textureSize: [-2, -2, 4, 4], maskMaterials: [Cut]}");
    const auto mask = Get<SpriteTextureRectMask>("Mask");
    // On the screen maskSize covers x -2 to 6 and y -3 to 1, textureSize x 1 to 3 and y 0 to 2;
    // this is their overlap.
    ExpectOnlyShown({1, 0, 2, 1});

    Bitmap leftHalf(128, 1);
    for (int x = 0; x < 64; ++x) leftHalf.SetPixel(x, 0, kWhite);
    mask->maskTexture = std::make_shared<Texture>(leftHalf);
    mask->isTextureMask = true;
    Step();
    ExpectOnlyShown({1, 0, 1, 1});
    // ExpectOnlyShown does not look to the right of its area, where the empty half of the texture
    // lies.
    EXPECT_EQ(Seen(2.5f, 0.5f), kBlack);
}

// Runs the same stage as the editor, where the mask's outline is drawn as well.
struct MaskGuideTest : MasksTest {
    MaskGuideTest() : MasksTest(Platform::Editor) {}
};

TEST_F(MaskGuideTest, TheEditorFramesTheRectangleInRed) {
    StageMask("Sprite", "SpriteMask: {maskSize: [-1, -1, 2, 2], maskMaterials: [Cut]}");
    EXPECT_EQ(Seen(1.5f, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Seen(2, 1.5f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Seen(2, 1), kWhite);
}

}  // namespace
}  // namespace pavolia
