/*
 * Checks which canvas elements Player::TouchPoint offers to a finger. The scene is built from
 * text, stepped once and then asked by name, so a new case needs an entry both in the scene and in
 * the table of expected answers.
 */
#include "player.h"

#include "engine/graphics/bitmap.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace pavolia::playtest {
namespace {

// Each button is white and 100 canvas units across, on a black screen 1024 units high.
constexpr char kButtons[] = R"(
- {name: Camera, position: [0, 0, -10], components: {Camera: {}}}
- name: Canvas
  components: {Canvas: {}}
  children:
    - {name: Shown, position: [-200, 300], size: 100, components: {Image: {}}}
    - {name: Clear, position: [0, 300], size: 100, components: {Image: {color: "#ffffff00"}}}
    - {name: Faded, position: [200, 300], size: 100, components: {Image: {}, CanvasGroup: {alpha: 0}}}
    - {name: Covered, position: [-200, 0], size: 100, components: {Image: {}}}
    - {name: Cover, position: [-200, 0], size: 120, components: {Image: {color: "#3080ff", raycastTarget: false}}}
    - {name: Veiled, position: [0, 0], size: 100, components: {Image: {}}}
    - {name: Veil, position: [0, 0], size: 120, components: {Image: {color: "#3080ff40", raycastTarget: false}}}
    - {name: Under, position: [200, 0], size: 100, components: {Image: {}}}
    - {name: Glass, position: [200, 0], size: 120, components: {Image: {color: "#ffffff00"}}}
    - {name: Beyond, position: [0, 700], size: 100, components: {Image: {}}}
    - {name: Outshone, position: [0, -300], size: 100, components: {Image: {}}}
    - name: Ring
      position: [200, -300]
      size: 100
      components: {Image: {color: "#ffffff00"}}
      children: [{name: Side, position: [30, 0], size: 30, components: {Image: {raycastTarget: false}}}]
- {name: Cloud, position: [0, -3], components: {SpriteRenderer: {sprite: Test/cloud, sortingLayer: Overlay}}}
)";

class PlayerTest : public EngineTest {
protected:
    PlayerTest() {
        // An opaque green square for the sprite that the scene names; it has to be there before
        // Build.
        const auto png = Bitmap(200, 200, Color{0, 1, 0, 1}).EncodePng();
        AddFile("pictures/Test/cloud.png", {png.begin(), png.end()});
    }
};

TEST_F(PlayerTest, OnlyWhatShowsWhereItIsPressedCanBeTouched) {
    Build(kButtons);
    Step();
    // Veil's alpha of 0x40, about a quarter, still lets Veiled show, while the opaque Cover hides
    // Covered although it takes no raycasts. Glass is the reverse: it shows nothing, but as a
    // raycast target it blocks Under. Beyond lies at 700, past the 512 units from the middle of
    // the screen to its top.
    const struct {
        const char* name;
        bool touchable;
    } cases[] = {
        {"Shown", true},  {"Clear", false}, {"Faded", false},  {"Covered", false},  {"Veiled", true},
        {"Under", false}, {"Glass", false}, {"Beyond", false}, {"Outshone", false},
    };
    for (const auto& [name, touchable] : cases) EXPECT_EQ(Player::CanTouch(Find(name)), touchable) << name;

    // A picture with a gap in its middle is pressed where it shows.
    const auto ring = Player::TouchPoint(Find("Ring"));
    ASSERT_TRUE(ring);
    // Side spans 215 to 245 canvas units, at 100 to a world unit, so 2.25 lies on it; Ring's empty
    // middle would be 2.0.
    EXPECT_NEAR(ring->x, 2.25f, 0.01f);
}

}  // namespace
}  // namespace pavolia::playtest
