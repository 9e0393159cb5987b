/*
 * Checks how a page loads its pictures before it starts, how it praises with voices, and how a
 * view replaces a picture. Scenes are built from short text descriptions, and PlainPage notes its
 * start hooks so that a test can see when and how often the page started. Loaded and cached
 * pictures are reached through static maps of BasePageManager, so the tests look there for what
 * was kept or dropped.
 */
#include <set>
#include <thread>

#include "engine/assets/content.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"
#include "pages_fixture.h"
#include "support/stuck_reads.h"
#include "ui/pages/base_view.h"
#include "ui/pages/game_page_manager.h"

namespace pavolia {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

class PlainPage : public GamePageManager {
public:
    // Noted in order, so one list shows both that each hook ran once and that Init came first.
    void Init() override { steps.push_back("Init"); }
    void OnLoadingRemoved() override { steps.push_back("OnLoadingRemoved"); }

    std::vector<std::string> steps;
};
PAVOLIA_COMPONENT(PlainPage);

class PageManagerTest : public PagesTest {
protected:
    Ref<PlainPage> BuildPage(const std::string& fields) {
        return Build("[{name: Page, components: {PlainPage: " + fields + "}}]")->GetComponent<PlainPage>();
    }
    /// Whether `praise` makes the page speak.
    static bool Speaks(Ref<PlainPage> page, void (GamePageManager::*praise)()) {
        // A voice left over from an earlier praise would count as an answer, so it is stopped
        // first.
        page->StopSound();
        ((*page).*praise)();
        const auto voice = page->GetComponent<AudioSource>();
        return voice && voice->IsPlaying();
    }
};

TEST_F(PageManagerTest, StartsOnceAfterItsPicturesEvenIfOneIsMissing) {
    const auto page = BuildPage(R"({preLoadTextures: [
        {path: comm/openBook.png, pivot: [0, 1], warpMode: Repeat}, {path: nowhere.png},
        {path: MapPage, folder: Resources, type: Sprites}, {path: UI/star, folder: Resources, cache: true}]})");
    Step(4);
    EXPECT_TRUE(page->steps.empty());
    RunFor(0.5f);
    EXPECT_THAT(page->steps, ElementsAre("Init", "OnLoadingRemoved"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere.png")));

    const auto book = BasePageManager::loadedSprite().at("comm/openBook.png");
    EXPECT_EQ(book->pivot, Vec2(0, 1));
    EXPECT_EQ(book->texture->wrapMode, WrapMode::Repeat);
    EXPECT_TRUE(BasePageManager::loadedSprite().at("MapPage/marker"));
    EXPECT_FALSE(BasePageManager::loadedSprite().contains("nowhere.png"));

    page->Object()->DestroyNow();
    // What the page loaded goes with it; only the entry marked cache: true stays in the cache.
    EXPECT_TRUE(BasePageManager::loadedSprite().empty());
    EXPECT_TRUE(BasePageManager::loadedTexture2D().empty());
    EXPECT_TRUE(BasePageManager::cachedSprite().at("UI/star"));
}

TEST_F(PageManagerTest, PicturesThatAreNeverReadHoldUpThePageButNoFrameAreGivenUpAndWhatFollowsStillLoads) {
    options.stepsItsClock = false;
    // A read is given up after this long, which is the 1 s named in the errors below. Both options
    // are set before Restart so that the new run has them.
    options.workSeconds = 1;
    Restart();
    Instantiate("Services")->KeepAcrossScenes();
    const auto png = Bitmap(4, 4, kWhite).EncodePng();
    AddFile("streaming/comm/fine.png", {png.begin(), png.end()});
    AddFile("streaming/comm/later.png", {png.begin(), png.end()});
    // These are never read to their end; there are as many as the threads that such work has.
    std::set<std::string> stuck;
    std::string list = "{path: comm/fine.png}";
    for (int i = 0; i < 4; ++i) {
        AddFile(fmt::format("streaming/comm/stuck{}.png", i), {png.begin(), png.end()});
        stuck.insert(fmt::format("stuck{}.png", i));
        list += fmt::format(", {{path: comm/stuck{}.png}}", i);
    }
    const StuckReads reads(stuck);
    // Runs frames until the page has started and returns how many it took. The sleep gives the
    // reading threads real time: 500 frames take at least 5 s, well over the limit of 1 s.
    const auto runUntilStarted = [&](const Ref<PlainPage>& page, int mostFrames) {
        int frames = 0;
        for (; frames < mostFrames && page->steps.empty(); ++frames) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return frames;
    };
    const auto page = BuildPage("{preLoadTextures: [" + list + "]}");
    constexpr int kBeforeTheNext = 20;
    // Lets the four stuck reads take hold of the threads before the next page asks for its
    // picture.
    runUntilStarted(page, kBeforeTheNext);
    // Every thread that serves is held by a read that never ends, and this page's picture waits for one to come free.
    const auto next = BuildPage("{preLoadTextures: [{path: comm/later.png}]}");
    constexpr int kMostFrames = 500;
    // Had the page started within the first 20 frames, this call would return 0 and the sum would
    // be just 20, so more than 20 means that frames went by while the page still waited.
    EXPECT_GT(runUntilStarted(page, kMostFrames) + kBeforeTheNext, 20);
    EXPECT_THAT(page->steps, ElementsAre("Init", "OnLoadingRemoved"));
    const auto givenUp = [](int i) {
        return AllOf(HasSubstr(fmt::format("comm/stuck{}.png", i)), HasSubstr("longer than 1 s"));
    };
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(givenUp(0), givenUp(1), givenUp(2), givenUp(3)));
    EXPECT_FALSE(BasePageManager::loadedSprite().contains("comm/stuck0.png"));

    runUntilStarted(next, kMostFrames);
    EXPECT_THAT(next->steps, ElementsAre("Init", "OnLoadingRemoved"));
    EXPECT_TRUE(BasePageManager::loadedSprite().contains("comm/fine.png"));
    EXPECT_TRUE(BasePageManager::loadedSprite().contains("comm/later.png"));
}

TEST_F(PageManagerTest, PraisesEveryThirdStep) {
    const auto page = BuildPage("{}");
    std::vector<int> praised;
    for (int step = 1; step <= 7; ++step) {
        if (Speaks(page, &GamePageManager::PlayRandomSound)) praised.push_back(step);
    }
    EXPECT_THAT(praised, ElementsAre(1, 4, 7));
    // After step 7 the next two would be silent; the reset makes the very next one speak.
    page->ResetSoundRandCount();
    EXPECT_TRUE(Speaks(page, &GamePageManager::PlayRandomSound));
}

TEST_F(PageManagerTest, TwoPraisesInARowAreNeverTheSame) {
    const auto page = BuildPage("{}");
    // The voices are told apart by how long they last.
    std::vector<float> lengths;
    for (const std::string& path : page->sounds) lengths.push_back(LoadSound(path)->Length());
    for (std::size_t a = 0; a < lengths.size(); ++a) {
        // Voices are recognised by counting frames, which can be off by up to two, so lengths
        // closer than three frames could be confused.
        for (std::size_t b = 0; b < a; ++b) ASSERT_GT(std::abs(lengths[a] - lengths[b]), 3 * frameTime);
    }
    const auto voiceOf = [&](float heard) {
        return std::ranges::min_element(lengths, {}, [&](float length) { return std::abs(length - heard); }) -
               lengths.begin();
    };

    std::vector<std::ptrdiff_t> voices;
    for (int praise = 0; praise < 30; ++praise) {
        ASSERT_TRUE(Speaks(page, &GamePageManager::PlayRandomSoundImmediately));
        float heard = 0;
        for (; page->GetComponent<AudioSource>()->IsPlaying(); heard += frameTime) Step();
        voices.push_back(voiceOf(heard));
        ASSERT_NEAR(heard, lengths[voices.back()], 2 * frameTime);
    }
    EXPECT_EQ(std::ranges::adjacent_find(voices), voices.end()) << testing::PrintToString(voices);
    EXPECT_EQ(std::set(voices.begin(), voices.end()).size(), lengths.size()) << "each of them is heard";
}

TEST_F(PageManagerTest, CopesWithOnePraiseOrNone) {
    const auto page = BuildPage("{sounds: [Vo/19]}");
    EXPECT_TRUE(Speaks(page, &GamePageManager::PlayRandomSoundImmediately));
    // With one voice the rule against repeats can't hold, so it must be heard again instead of
    // silence.
    EXPECT_TRUE(Speaks(page, &GamePageManager::PlayRandomSoundImmediately));
    page->SetSounds({});
    EXPECT_FALSE(Speaks(page, &GamePageManager::PlayRandomSoundImmediately));
}

TEST_F(PageManagerTest, AViewKeepsEvenCachedPicturesToItself) {
    const auto view =
        Build("[{name: View, components: {BaseView: {preLoadTextures: [{path: comm/openBook.png, cache: true}]}}}]")
            ->GetComponent<BaseView>();
    int told = 0;
    // Adds 1 for each call made with isPreloaded() already true, so an event sent too early would
    // leave told at 0.
    view->OnPreloaded.Add(view, [&] { told += view->isPreloaded(); });
    view->StartPreLoad();
    EXPECT_FALSE(view->isPreloaded());
    RunFor(0.5f);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(view->loadedSprite.at("comm/openBook.png"));
    // A view does not follow the wish to share its picture through the cache and keeps it in its
    // own map.
    EXPECT_TRUE(BasePageManager::cachedSprite().empty());
}

TEST_F(PageManagerTest, TheLaterOfTwoReplacementsWinsAndOthersKeepTheOldPicture) {
    Build(R"(
- {name: View, components: {BaseView: {}, SpriteRenderer: {sprite: UI/star}}}
- {name: Other, components: {SpriteRenderer: {sprite: UI/star}}})");
    const auto view = Get<BaseView>("View");
    const auto shown = view->GetComponent<SpriteRenderer>();
    std::vector<std::string> loaded;
    const auto note = [&](Shared<Texture> texture) { loaded.push_back(texture ? texture->name : "none"); };

    view->StartRoutine(view->LoadSpriteAndReplace("MapPage/bg.jpg", shown, note));
    // Overtakes the replacement started just before: bg.jpg must not end up on the renderer, and
    // its callback isn't called, which is why loaded holds no entry for it.
    view->StartRoutine(view->LoadSpriteAndReplace("comm/openBook.png", shown, note));
    Step(3);
    EXPECT_EQ(shown->sprite->texture->name, "comm/openBook.png");
    // Both renderers began with UI/star, so replacing it in one must not free the texture that the
    // other still draws.
    EXPECT_FALSE(Get<SpriteRenderer>("Other")->sprite->texture->Pixels().IsEmpty());

    view->StartRoutine(view->LoadSpriteAndReplace("nowhere.png", shown, note));
    Step(3);
    // A missing picture clears the sprite, and the callback gets a null texture, noted as none.
    EXPECT_FALSE(shown->sprite);
    EXPECT_THAT(loaded, ElementsAre("comm/openBook.png", "none"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace pavolia
