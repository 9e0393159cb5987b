/*
 * Builds small scenes of 2D colliders from YAML and checks what spatial queries, contact hooks and
 * pointer presses report. Queries answer from the present state of the scene, so a change and a
 * query can follow each other without a step between them. Contacts and presses are reported as
 * the engine runs, so those tests step it after each change. Hits and hook calls are both gathered
 * into strings, so one comparison checks what came and in which order.
 */
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using PhysicsTest = EngineTest;

// Names run together with no separator, so scenes checked this way use one-letter names; no hits
// give an empty string.
std::string Names(const Physics2D::Hits& hits) {
    std::string names;
    for (const auto& hit : hits) names += hit->Object()->name;
    return names;
}

struct Witness : Component {
    void OnContactEnter(Ref<Collider2D> other) override { seen += "+" + other->Object()->name; }
    void OnContactStay(Ref<Collider2D>) override { ++stays; }
    void OnContactExit(Ref<Collider2D> other) override { seen += "-" + other->Object()->name; }
    void OnColliderPress() override { seen += "press "; }
    void OnColliderRelease() override { seen += "release "; }

    std::string seen;
    // Counted rather than logged, since the number depends on how many steps fall within the
    // overlap.
    int stays = 0;
};

TEST_F(PhysicsTest, QueriesMeetEachShapeWhereItReallyIs) {
    Build(R"(
- {name: B, rotation: 45, components: {BoxCollider2D: {size: [2, 2]}}}
- {name: C, position: [10, 0], scale: 2, components: {CircleCollider2D: {offset: [1, 0]}}}
- {name: L, position: [20, 0], components: {PolygonCollider2D: {points: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]]}}}
- {name: R, position: [30, 0], size: [200, 100], pivot: [0, 0], scale: 0.01, components: {BoxCollider2D: {}}}
)");
    // B's corners reach 1.41 along the axes, so 1.3 is inside, while (0.9, 0.9), which the
    // unturned square would hold, is not. C's offset is scaled too, which puts its centre at 10 +
    // 2 * 1 = 12. (22, 2) lies in the notch of L, and R covers 2 by 1 units from its corner pivot.
    const std::pair<Vec2, const char*> points[] = {{{1.3f, 0}, "B"},     {{0.9f, 0.9f}, ""},   {{12.9f, 0}, "C"},
                                                   {{12.8f, 0.8f}, ""},  {{20.5f, 2.5f}, "L"}, {{22, 2}, ""},
                                                   {{31.9f, 0.9f}, "R"}, {{29.9f, 0.5f}, ""}};
    for (const auto& [point, names] : points) EXPECT_EQ(Names(Physics2D::OverlapPointAll(point)), names) << point.x;

    // The two edges of the notch are each 1 away from (22, 2).
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({22, 2}, 0.9f)), "");
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({22, 2}, 1.1f)), "L");
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 3}, {8, 0.1f}, 0)), "");
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 3}, {12, 0.1f}, 90)), "B");
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({15, 0}, {99, 99}, 0)), "BCLR");
    // The direction's length does not stretch the ray: it ends at x = 15, not 35, and so stops
    // short of L and R.
    EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0.5f}, {2, 0}, 20)), "BC");
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 0}, 0)), "B");
    EXPECT_EQ(Get<Collider2D>("C")->Bounds(), (Rect{11, -1, 2, 2}));
}

TEST_F(PhysicsTest, HitsAreLiveFilteredAndNearestFirst) {
    Build(R"(
- {name: A, position: [0, 0, 5], components: {CircleCollider2D: {}}}
- {name: B, layer: UI, components: {CircleCollider2D: {}}}
- {name: C, components: {CircleCollider2D: {}}}
- {name: D, components: {CircleCollider2D: {enabled: false}}}
- {name: E, active: false, components: {CircleCollider2D: {}}}
)");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "BCA");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, {LayerMask::Only(0)})), "CA");
    // A lies at exactly 5, so the far bound itself counts as within range.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, {.minDepth = 1, .maxDepth = 5})), "A");

    Find("B")->SetPosition(Vec2(9, 9));
    Find("C")->DestroyNow();
    Get<Collider2D>("D")->SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "DA");
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitToBothSides) {
    Build(R"(
- {name: T, components: {CircleCollider2D: {isTrigger: true}}}
- {name: A, position: [5, 0], components: {CircleCollider2D: {}}}
- {name: B, position: [5, 0], components: {CircleCollider2D: {}}}
)");
    const auto trigger = Find("T")->AddComponent<Witness>();
    const auto visitor = Find("A")->AddComponent<Witness>();
    RunFor(0.1f);
    Find("A")->SetPosition(Vec2(0.9f, 0));
    RunFor(0.1f);
    Get<Collider2D>("A")->SetEnabled(false);
    RunFor(0.1f);
    Find("B")->SetPosition(Vec2(0));
    RunFor(0.1f);
    // Destroying B brings no "-B", unlike disabling A, which did report its exit.
    Find("B")->Destroy();
    RunFor(0.1f);

    EXPECT_EQ(trigger->seen, "+A-A+B");
    EXPECT_EQ(visitor->seen, "+T-T");
    EXPECT_NEAR(visitor->stays, 4, 1);
}

TEST_F(PhysicsTest, TheNearestColliderIsPressedAndReleasedWhereverThePointerEnds) {
    Build(R"(
- {name: Eye, position: [0, 0, -10], components: {Camera: {}}}
- {name: Far, position: [0, 0, 1], components: {CircleCollider2D: {}}}
- {name: Near, components: {CircleCollider2D: {}}}
)");
    const auto near = Find("Near")->AddComponent<Witness>();
    const auto far = Find("Far")->AddComponent<Witness>();
    // The middle of the screen, where the camera at x = y = 0 sees both circles; Near has the
    // smaller z and wins.
    Input::PostPress(kDesignSize / 2.0f);
    Step(3);
    EXPECT_EQ(near->seen, "press ");
    Input::PostRelease({0, 0});
    Step(3);
    EXPECT_EQ(near->seen, "press release ");
    EXPECT_EQ(far->seen, "");
}

}  // namespace
}  // namespace pavolia
