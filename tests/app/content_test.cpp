/*
 * Loads the game's real content through the engine and expects no errors from it. The first test
 * gathers what scenes and templates include, loads every scene, and then tries alone just the
 * templates and rigs that nothing includes. The others compare the stories of the levels and read
 * back pixels of the ad cover.
 */
#include "engine/assets/content.h"

#include <set>

#include "engine/graphics/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "levels/stories/level_story.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ContentTest = EngineTest;

// Walks lists and maps to any depth. An entry {template: Canvas} is noted as "template Canvas";
// the key stays in front so that a rig and a template of one name are kept apart.
void CollectIncluded(const Data& data, std::set<std::string>& included) {
    if (data.IsList()) {
        for (const Data& item : data.Items()) CollectIncluded(item, included);
    } else if (data.IsMap()) {
        for (const auto& [key, value] : data.Entries()) {
            if (key == "template" || key == "rig") included.insert(key + " " + value.AsString());
            CollectIncluded(value, included);
        }
    }
}

// A template or rig that others include may point at their objects, so it is loaded with them.
TEST_F(ContentTest, EverySceneTemplateAndRigLoads) {
    std::set<std::string> included;
    for (const std::string folder : {"scenes", "templates"}) {
        for (const std::string& name : Content::List(folder, ".yaml")) {
            CollectIncluded(*Content::ReadYaml(folder + "/" + name + ".yaml"), included);
        }
    }
    const auto scenes = Content::List("scenes", ".yaml");
    // Fails both for a scene file that the order leaves out and for an ordered scene without a
    // file.
    EXPECT_THAT(scenes, ::testing::UnorderedElementsAreArray(Scenes::Order()));
    for (const std::string& name : scenes) {
        LoadScene(name);
        EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << name;
    }
    for (const std::string& name : Content::List("templates", ".yaml")) {
        if (included.contains("template " + name)) continue;
        // The canvas is that of the scene loaded last, so the scenes must come first.
        const auto object = Instantiate(name, SceneObject::FindWithTag("Canvas"));
        EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << name;
        if (object) object->DestroyNow();
    }
    for (const std::string& name : Content::List("rigs", ".yaml")) {
        if (!included.contains("rig " + name)) Build("[{rig: " + name + "}]")->DestroyNow();
    }
    // Asked last, when everything above has been loaded.
    EXPECT_THAT(Resources::Missing(), ::testing::IsEmpty());
}

// Each of the six levels opens with a story of its own: no two levels tell the same one.
TEST_F(ContentTest, EachLevelTellsAStoryOfItsOwn) {
    std::set<std::string> stories;
    for (int level = 1; level <= 6; ++level) {
        LoadScene(fmt::format("Level{}", level));
        const auto story = SceneObject::FindComponent<LevelStory>();
        ASSERT_TRUE(story && story->dialogueCsv) << level;
        // The insertion reports false if an earlier level had the very same text.
        EXPECT_TRUE(stories.insert(story->dialogueCsv->text).second) << "Level" << level << " tells another's story";
    }
}

// The ad break's cover hides the game to every edge of the screen.
TEST_F(ContentTest, TheAdBreakCoversTheWholeScreen) {
    constexpr Color kCover{191 / 255.0f, 233 / 255.0f, 245 / 255.0f, 1};
    Instantiate("MainCamera");
    Instantiate("AdsLoading");
    RunFor(1);
    const Bitmap screen = Display::ReadScreen();
    for (const Vec2 corner : {Vec2(1, 1), Vec2(screen.Width() - 2, 1), Vec2(1, screen.Height() - 2),
                              Vec2(screen.Width() - 2, screen.Height() - 2)}) {
        const Color shown = Display::ReadPoint(corner);
        // The three differences are summed, so together they may reach about 12 steps of 255.
        EXPECT_LT(std::abs(shown.r - kCover.r) + std::abs(shown.g - kCover.g) + std::abs(shown.b - kCover.b), 0.05f)
            << corner.x << ", " << corner.y;
    }
}

}  // namespace
}  // namespace pavolia
