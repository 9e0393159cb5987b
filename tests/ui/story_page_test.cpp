// The opening story's pages as a child first sees each of them.
#include <optional>

#include "engine/animation/armature.h"
#include "engine/animation/slot.h"
#include "pages_fixture.h"

namespace pavolia {
namespace {

/// A bone of one of the rigs on a page, as it is drawn.
struct Bone {
    std::string name;
    Vec3 position;
    float rotation;
    Vec3 scale;
    int display;
    float alpha;
};

void AddBones(const SceneObject& object, std::vector<Bone>& bones) {
    if (!object.IsActive()) return;
    if (Armature::Of(object)) {
        const Slot* slot = object.GetComponent<Slot>();
        bones.push_back({object.Path(), object.Position(), object.LocalRotation(), object.LocalScale(),
                         slot ? slot->displayIndex : 0, slot ? slot->color.a : 1});
    }
    for (const auto& child : object.Children()) AddBones(*child, bones);
}

/// The page and the figures on it.
std::vector<Bone> PoseOf(const SceneObject& page) {
    std::vector<Bone> bones;
    AddBones(page, bones);
    return bones;
}

using StoryPageTest = PagesTest;

TEST_F(StoryPageTest, EachPageIsFirstDrawnWithItsFiguresInTheFirstPoseOfItsAnimation) {
    LoadScene("StoryPage");
    const std::vector<Ref<SceneObject>> pages{Find("Page1"), Find("Page2"), Find("Page3"), Find("Page4")};
    std::vector<std::optional<std::vector<Bone>>> drawn(pages.size());
    const auto draw = [&] {
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const bool shown = pages[page] && pages[page]->IsActiveInHierarchy() && pages[page]->LocalScale().x != 0;
            if (shown && !drawn[page]) drawn[page] = PoseOf(*pages[page]);
        }
    };
    for (std::size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(pages[page]->name);
        for (float left = 60; left > 0 && !drawn[page]; left -= frameTime) engine->Step(frameTime, draw);
        ASSERT_TRUE(drawn[page]);
        // Shown afresh, every animation on the page starts over from its first pose, the one the page must have
        // shown. Drawn a frame into the animation, it has moved by no more than a frame's worth.
        pages[page]->SetActive(false);
        pages[page]->SetActive(true);
        const std::vector<Bone> first = PoseOf(*pages[page]);
        ASSERT_EQ(drawn[page]->size(), first.size());
        ASSERT_GT(first.size(), 10u);
        std::vector<std::string> away;
        for (std::size_t i = 0; i < first.size(); ++i) {
            const Bone& seen = drawn[page]->at(i);
            const Bone& wanted = first[i];
            const bool there = glm::distance(seen.position, wanted.position) < 0.03f &&
                               std::abs(seen.rotation - wanted.rotation) < 2 &&
                               glm::distance(seen.scale, wanted.scale) < 0.03f && seen.display == wanted.display &&
                               std::abs(seen.alpha - wanted.alpha) < 0.05f;
            if (!there) {
                away.push_back(fmt::format(
                    "{} drawn at ({:.2f}, {:.2f}), turned {:.0f}, scaled {:.2f}, showing {}; not "
                    "at ({:.2f}, {:.2f}), turned {:.0f}, scaled {:.2f}, showing {}",
                    wanted.name, seen.position.x, seen.position.y, seen.rotation, seen.scale.x, seen.display,
                    wanted.position.x, wanted.position.y, wanted.rotation, wanted.scale.x, wanted.display));
            }
        }
        EXPECT_THAT(away, ::testing::IsEmpty());
    }
}

}  // namespace
}  // namespace pavolia
