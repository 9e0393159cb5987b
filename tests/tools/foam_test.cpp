/*
 * Rubs soap and brush tools along a short row of foam points and checks what they lay, rinse and
 * report. A test adds its tools to the bar, starts the scene and then attaches listeners owned by
 * the ears object, which the base fixture destroys first at teardown. Rubs go through the
 * simulated finger, while the tests of exact distances and counts call AddFoam directly. The
 * listeners fill lists and counters, which are checked beside the scene itself.
 */
#include "core/messenger.h"
#include "paint_fixture.h"
#include "tools/foam/foam_clean_tool.h"
#include "tools/foam/sprite_foam_tools.h"

namespace pavolia {
namespace {

using testing::Each;
using testing::FloatEq;
using testing::IsEmpty;

/// Ten points in a row, from x = -1.8 to 1.8.
const std::string kZone =
    "checkData: {gridSize: 40, box: [-2, -0.2, 4, 0.4]}, foamTemplate: Paint/FoamBlob, foamAddContainer: /Foam, "
    "addFoamCompleteRate: 0.9, randomScale: 0, addFoamSoundPath: UI/button_common, removeFoamSoundPath: UI/shiny";
// Ends with a comma so that the tool's own component can follow in the same braces.
const std::string kDrag = "UIDrag: {releaseAutoBack: true, backEffect: Immediately, triggerRadius: 0.3}, ";

class FoamTest : public PaintFixture {
protected:
    // Both tools must be in the bar before Start, which writes the bar into the scene; listeners
    // come after it, when Get can find the tools. The brush is told of the soap just for the plain
    // FoamTool. With another soap its foamTools list is empty.
    void StartWithBar(const std::string& soap, const std::string& brush) {
        AddBarTool("Soap", kDrag + soap + ": {" + kZone + "}");
        AddBarTool(
            "Brush",
            kDrag + brush + ": {showerParticle: /Shower, foamTools: [" + (soap == "FoamTool" ? "Soap" : "") + "]}",
            200);
        Start("- {name: Foam}\n- {name: Shower, components: {ParticleSystem: {playOnActivate: false, loop: true}}}");
        Messenger::AddListener(EVENT_SET_PROGRESS, ears,
                               [this](std::string tool, float share) { progress[tool].push_back(share); });
        const auto soapTool = Get<FoamToolBase>("Soap");
        // The count is read inside the event, so it tells how many blobs lay there at completion,
        // not how many came later.
        soapTool->onAddComplete.Add(ears, [this, soapTool] { latheredAt.push_back(soapTool->foamCount()); });
        const auto brushTool = Get<FoamCleanToolBase>("Brush");
        brushTool->onCleanComplete.Add(ears, [this] { ++cleaned; });
        brushTool->onToolStart.Add(ears, [this] { ++brushStarts; });
        brushTool->onToolEnd.Add(ears, [this] { ++brushEnds; });
    }

    // Comes to the row from beyond its left end, so the points are reached from left to right. The
    // halfway stop shortens the jumps: for toX = 3 the stops after -1 are 1 and 3. The last second
    // lets the tool go back and the blobs finish growing.
    void Rub(const std::string& tool, float toX) {
        Press(ScreenPoint(tool));
        Sweep({{-3, -2}, {-3, 0}, {-1, 0}, {(toX - 1) / 2, 0}, {toX, 0}});
        Release();
        RunFor(1);
    }

    long Heard(const std::string& sound) const { return std::ranges::count(heard, sound); }

    std::map<std::string, std::vector<float>> progress;
    /// The foam count at each completion.
    std::vector<int> latheredAt;
    int cleaned = 0, brushStarts = 0, brushEnds = 0;
};

TEST_F(FoamTest, SoapLathersAndTheBrushRinses) {
    StartWithBar("FoamTool", "FoamCleanTool");
    Rub("Brush", 3);
    // Each(0) also holds for an empty list, so the brush may stay silent or report zeros while
    // there is no foam.
    EXPECT_THAT(progress["Brush"], Each(0));
    EXPECT_EQ(cleaned, 0);
    // A single rub raises both counts by two, so they are not a number of rubs.
    EXPECT_EQ(brushStarts, 2);
    EXPECT_EQ(brushEnds, 2);

    Rub("Soap", 0);
    // The rub passes the five points from -1.8 to -0.2. The sixth blob is for the point at 0.2,
    // which is within 0.4 of the rub's end at 0; the point at 0.6 is not.
    EXPECT_EQ(Get<FoamTool>("Soap")->foamCount(), 5 + 1);
    EXPECT_EQ(Heard("UI/button_common"), 6);
    EXPECT_THAT(latheredAt, IsEmpty());
    EXPECT_GT(Seen(Find("Foam")->Child(0)->Position()).g, 0.8f);
    Rub("Soap", 3);
    // Nine blobs of ten reach the rate of 0.9; the tenth is laid all the same.
    EXPECT_THAT(latheredAt, testing::ElementsAre(9));
    // There is one report per blob over both rubs. It is the share laid divided by the rate, so
    // the ninth reads 0.9 / 0.9 = 1.
    ASSERT_EQ(progress["Soap"].size(), 10u);
    EXPECT_THAT(progress["Soap"][8], FloatEq(1));
    EXPECT_LT(Find("Foam")->Child(9)->Position().z, Find("Foam")->Child(8)->Position().z);
    EXPECT_GT(Find("Foam")->Child(0)->LocalScale().x, 1);
    // Each blob lies within 0.25 of its point, on either axis.
    for (int i = 0; i < 10; ++i) {
        // Children stand in the order they were laid, so child 3 belongs to the point at -1.8 +
        // 1.2 = -0.6.
        const Vec3 blob = Find("Foam")->Child(i)->LocalPosition();
        EXPECT_LE(std::abs(blob.x - (-1.8f + 0.4f * static_cast<float>(i))), 0.25f) << i;
        EXPECT_LE(std::abs(blob.y), 0.25f) << i;
    }

    Press(ScreenPoint("Brush"));
    Sweep({{-3, -2}, {-3, 0}, {-1, 0}});
    EXPECT_TRUE(Get<ParticleSystem>("Shower")->IsEmitting());
    Release();
    RunFor(1);
    EXPECT_FALSE(Get<ParticleSystem>("Shower")->IsEmitting());
    // Stopping at x = -1 rinses the blobs of -1.8, -1.4 and -1.0, three of ten. The next rub adds
    // those of -0.6 and -0.2, which makes five.
    EXPECT_THAT(progress["Brush"].back(), FloatEq(0.3f));
    EXPECT_EQ(Heard("UI/shiny"), 3);
    Rub("Brush", -0.2f);
    EXPECT_THAT(progress["Brush"].back(), FloatEq(0.5f));
    Rub("Brush", 3);
    EXPECT_EQ(cleaned, 1);
    EXPECT_THAT(Find("Foam")->Children(), IsEmpty());
}

TEST_F(FoamTest, FoamIsLaidOnlyNearerThanTheGridSpacing) {
    StartWithBar("FoamTool", "FoamCleanTool");
    const auto soap = Get<FoamTool>("Soap");
    // The first point is at (-1.8, 0), the next 0.4 to its right.
    const std::pair<Vec2, bool> touches[] = {{{-1.8f, 0.4f}, false},
                                             {{-1.8f, -0.45f}, false},
                                             {{-2.2f, 0}, false},
                                             {{-1.8f, 0.39f}, true},
                                             {{-2.19f, 0}, true}};
    // A distance of exactly 0.4 lays nothing, while 0.39 does. The second point is out of reach in
    // every row, so the count is at most one, and the reset empties the row for the next touch.
    for (const auto& [point, lays] : touches) {
        soap->AddFoam(Vec3(point, 0));
        EXPECT_EQ(soap->foamCount(), lays ? 1 : 0) << point.x << ", " << point.y;
        soap->ResetStatus();
    }
}

TEST_F(FoamTest, EachBlobGrowsFromNothingOverThreeTenthsOfASecond) {
    StartWithBar("FoamTool", "FoamCleanTool");
    const auto soap = Get<FoamTool>("Soap");
    // The second blob is laid when the first has grown, so it must start from nothing on its own.
    // The two waits make 0.35 seconds, just past the full growth.
    for (const float x : {-1.8f, -1.4f}) {
        soap->AddFoam(Vec3(x, 0, 0));
        const Ref<SceneObject> blob = Find("Foam")->Child(Find("Foam")->ChildCount() - 1);
        EXPECT_EQ(blob->LocalScale().x, 0) << x;
        RunFor(0.15f);
        const float halfway = blob->LocalScale().x;
        RunFor(0.2f);
        const float grown = blob->LocalScale().x;
        EXPECT_GT(halfway, 0) << x;
        EXPECT_LT(halfway, 0.95f * grown) << x;
    }
}

TEST_F(FoamTest, LatheringIsCompleteAtNineteenBlobsOfTwentyUnlessToldOtherwise) {
    // A row of twenty points, from x = -1.9 to 1.9, and the rate left at its own value.
    AddBarTool("Soap", kDrag +
                           "FoamTool: {checkData: {gridSize: 20, box: [-2, -0.1, 4, 0.2]}, "
                           "foamTemplate: Paint/FoamBlob, foamAddContainer: /Foam, randomScale: 0}");
    Start("- {name: Foam}");
    Messenger::AddListener(EVENT_SET_PROGRESS, ears,
                           [this](std::string tool, float share) { progress[tool].push_back(share); });
    const auto soap = Get<FoamTool>("Soap");
    soap->onAddComplete.Add(ears, [this, soap] { latheredAt.push_back(soap->foamCount()); });
    for (int i = 0; i < 20; ++i) soap->AddFoam(Vec3(-1.9f + 0.2f * static_cast<float>(i), 0, 0));
    EXPECT_EQ(soap->foamCount(), 20);
    EXPECT_THAT(latheredAt, testing::ElementsAre(19));
    ASSERT_EQ(progress["Soap"].size(), 20u);
    // These numbers follow from a rate of 0.95: the nineteenth blob gives (19 / 20) / 0.95 = 1.
    // The twentieth gives 20 / 19, as the report is not held at 1.
    EXPECT_NEAR(progress["Soap"][18], 1.0f, 1e-5f);
    EXPECT_NEAR(progress["Soap"][19], 20.0f / 19.0f, 1e-5f);
}

TEST_F(FoamTest, TheGroupFormsAreQuietAndAResetDoesNotCompleteAgain) {
    StartWithBar("FoamGroupTool", "FoamCleanGroupTool");
    Rub("Soap", 3);
    Rub("Brush", 3);
    EXPECT_THAT(progress, IsEmpty());
    // The brush was given no soap to rinse, so the blobs are still there after its rub.
    EXPECT_EQ(Find("Foam")->Child(0)->LocalScale().x, 1);

    // The duck was not laid by the tool. With keepStatus the reset leaves it and the ten blobs in
    // place; without it the whole container is emptied, duck included.
    SceneObject::Create("Duck", Find("Foam"));
    const auto soap = Get<FoamGroupTool>("Soap");
    soap->keepStatus = true;
    soap->ResetStatus();
    RunFor(0.3f);
    EXPECT_EQ(Find("Foam")->ChildCount(), 10 + 1);
    soap->keepStatus = false;
    soap->ResetStatus();
    RunFor(0.3f);
    EXPECT_THAT(Find("Foam")->Children(), IsEmpty());
    Rub("Soap", 3);
    EXPECT_EQ(Find("Foam")->ChildCount(), 10);
    // The row has been lathered twice, yet the list holds just the completion from before the
    // reset.
    EXPECT_THAT(latheredAt, testing::ElementsAre(9));
}

// The parameter holds the SpriteDrag fields that say how a released sprite goes back.
class SpriteFoamTest : public FoamTest, public testing::WithParamInterface<const char*> {};

TEST_P(SpriteFoamTest, FinishedSpritesGoBackAndThenComplete) {
    const std::string drag = std::string("CircleCollider2D: {}, SpriteDrag: {") + GetParam() + "}, ";
    Start("- {name: Foam}\n- {name: Soap, position: [0, -3], components: {" + drag + "SpriteFoamTool: {" + kZone +
          "}}}\n- {name: Shower, position: [2, -3], components: {" + drag +
          "SpriteFoamCleanTool: {foamTool: Soap, maxY: -0.3}}}");
    const auto soap = Get<SpriteFoamTool>("Soap");
    // Hides the fixture's map of the same name; here the latest value from onProgress is enough.
    float progress = 0;
    soap->onProgress.Add(ears, [&](float now) { progress = now; });
    std::vector<Vec2> completedAt;
    for (const char* name : {"Soap", "Shower"}) {
        // The position is read as completion is raised, so the check at the end shows that the
        // tool was already home by then.
        Get<FinishingSpriteTool>(name)->onComplete.Add(ears,
                                                       [&, name] { completedAt.push_back(Find(name)->Position()); });
    }

    Rub("Soap", 3);
    // Unlike the plain tool, this one lays nothing past the rate, so the point at 1.8 stays bare.
    EXPECT_EQ(soap->foamCount(), 9);
    // The last report came with the eighth blob, shifted so that the rate of 0.9 reads as 1.
    EXPECT_FLOAT_EQ(progress, 0.8f + 0.1f);

    // Held no higher than 0.3 below the row, the shower reaches only the blob at x = 1.4 within its radius of 0.5.
    Press(ScreenPoint("Shower"));
    // From (1.7, -0.3) the blob at 1.4 is 0.42 away and the one at 1.0 already 0.76.
    Sweep({{1.7f, 1}});
    EXPECT_FLOAT_EQ(Find("Shower")->Position().y, -0.3f);
    EXPECT_EQ(soap->foamCount(), 8);
    // Drops below the row first, so that the way back to the left rinses nothing and the other
    // eight blobs go in one pass.
    Sweep({{1.7f, -2}, {-3, -2}, {-3, 0}, {-1, 0}, {1, 0}, {3, 0}});
    Release();
    RunFor(1);
    EXPECT_TRUE(soap->IsCleanOver());
    EXPECT_EQ(progress, 1);
    EXPECT_THAT(completedAt, testing::ElementsAre(kToolHome, Vec2(2, -3)));
    EXPECT_FALSE(Get<Collider2D>("Shower"));
}

// The third set does not ask for an automatic return, yet its finished tools must end at home too.
INSTANTIATE_TEST_SUITE_P(WaysBack, SpriteFoamTest,
                         testing::Values("releaseAutoBack: true, backEffect: TweenPosition",
                                         "releaseAutoBack: true, backEffect: Immediately", "backEffect: TweenScale"));

}  // namespace
}  // namespace pavolia
