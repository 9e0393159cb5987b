/*
 * Small checks of the geometry, shuffling, matrix and curve helpers, and of the component that
 * numbers child names.
 */
#include <set>

#include "core/math_util.h"
#include "core/name_helper.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, RectanglesIntersectWhicheverWayTheyAreGiven) {
    EXPECT_FALSE(MathUtil::Intersect({0, 0, 1, 1}, {1, 0, 1, 1}));
    // A negative size reaches back from its corner: this one covers 0.5 to 1 on both axes. Above,
    // a shared edge is no overlap.
    EXPECT_TRUE(MathUtil::Intersect({0, 0, 1, 1}, {1, 1, -0.5f, -0.5f}));
}

TEST_F(UtilitiesTest, RandomSortReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // With equally likely orders, 100 draws miss one of the six about 7 times in 100 million.
    for (int i = 0; i < 100; ++i) orders.insert(MathUtil::RandomSort<int>({1, 2, 3}));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(orders, ::testing::Each(::testing::UnorderedElementsAre(1, 2, 3)));
    EXPECT_TRUE(MathUtil::RandomSort<int>({}).empty());
}

TEST_F(UtilitiesTest, MatrixStepsApplyInOrder) {
    Matrix2D m;
    // The origin goes to (1, 1), then (2, 3), then (-3, 2), which are tx and ty.
    m.Translate(1, 1).Scale(2, 3).Rotate(glm::radians(90.0f));
    EXPECT_THAT((std::vector{m.a, m.b, m.c, m.d, m.tx, m.ty}),
                ::testing::Pointwise(::testing::FloatNear(1e-5f), {0, 2, -3, 0, -3, 2}));
}

TEST_F(UtilitiesTest, TheBezierCurveTakesEachAnchorBeforeItsControl) {
    // Halfway, y is (3 * 4 + 3 * 4) / 8 = 3.
    const auto at = [](float t) { return BesizerUtil::GetBezierPoint({0, 0}, {0, 4}, {8, 0}, {8, 4}, t); };
    EXPECT_EQ(at(0), Vec2(0, 0));
    EXPECT_EQ(at(0.5f), Vec2(4, 3));
    EXPECT_EQ(at(1), Vec2(8, 0));
}

TEST_F(UtilitiesTest, NameHelperNumbersTheChildrenOnce) {
    const auto row = Build(
        "- {name: Row, components: {NameHelper: {namePrefix: item, 开始更改: true}}, children: [{name: a}, {name: "
        "b}]}");
    Step();
    EXPECT_EQ(row->Child(1)->name, "item2");
    EXPECT_FALSE(row->GetComponent<NameHelper>()->开始更改);
}

}  // namespace
}  // namespace pavolia
