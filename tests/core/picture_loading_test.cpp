/*
 * Loads pictures through ResManager, DynamicAsset and SpriteLoader from files made up on the spot,
 * and checks what arrives, what is shared and what is freed. Loads take several frames, so a test
 * makes its requests, steps the engine and then looks at the list of delivered assets. Picture
 * sizes and names serve as marks that tell which file was really read. The three groups of tests
 * use one fixture and the same ResManager instance.
 */
#include "core/dynamic_asset.h"
#include "core/res_manager.h"
#include "core/sprite_loader.h"
#include "engine/canvas/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Asset = ResManager::Asset;
using AssetType = ResManager::AssetType;
using AssetPath = ResManager::AssetPath;

// Holds a name with a slash and a fractional width, because names are rewritten and sizes need not
// be whole numbers.
constexpr char kAtlas[] = R"(<TextureAtlas><!-- icons -->
    <SubTexture name="icons/star" x="0" y="0" width="64" height="64"/>
    <SubTexture name="moon" x="64" y="200" width="10.5" height="20"/>
</TextureAtlas>)";

// A plain white square; its side is what the tests recognise it by.
std::string Png(int side) {
    const auto bytes = Bitmap(side, side, kWhite).EncodePng();
    return {bytes.begin(), bytes.end()};
}

class PictureLoadingTest : public EngineTest {
protected:
    PictureLoadingTest() {
        AddFile("streaming/ui/a.png", Png(4));
        AddFile("streaming/ui/b.png", Png(8));
        AddFile("streaming/atlas.xml", kAtlas);
        AddFile("streaming/atlas.png", Png(256));
    }

    // Notes the asset that the loader delivers, which for a repeated request is the one already
    // known and not the one returned here. Failed loads may leave no entry.
    Shared<Asset> Request(const std::string& url, AssetType type = AssetType::Sprite,
                          AssetPath path = AssetPath::StreamingAssets) {
        const auto asset = std::make_shared<Asset>(url, type, path);
        loader->LoadAsset(asset, loader, [this](const Shared<Asset>& loaded) { arrived.push_back(loaded); });
        return asset;
    }

    Ref<ResManager> loader = ResManager::Instance();
    std::vector<Shared<Asset>> arrived;
};

using ResManagerTest = PictureLoadingTest;

TEST_F(ResManagerTest, ReadsThePreferredFormAndFallsBackOnTheOther) {
    // The plain file is 2 pixels wide and the reversed one 3, so the expected width says which was
    // read.
    const struct {
        bool prefersReversed, hasPlain, hasReversed;
        int width;
    } cases[] = {{true, true, true, 3}, {true, true, false, 2}, {false, true, true, 2}, {false, false, true, 3}};
    int number = 0;
    for (const auto& [prefersReversed, hasPlain, hasReversed, width] : cases) {
        // A new name for each case, so that no earlier result can be served again.
        const std::string name = fmt::format("{}.png", ++number);
        if (hasPlain) AddFile("streaming/ui/" + name, Png(2));
        // The reversed form lies beside the plain one under the same name with ".txt" added.
        if (hasReversed) AddFile("streaming/ui/" + name + ".txt", ResManager::ReverseBytes(Png(3)));
        loader->priorityLoadEncrypted = prefersReversed;
        const auto asset = Request("ui/" + name);
        Step(2);
        ASSERT_TRUE(asset->sprite) << name;
        EXPECT_EQ(asset->texture->Width(), width) << name;
        EXPECT_EQ(asset->sprite->name, name);
    }
}

TEST_F(ResManagerTest, AnAtlasThatNamesAFrameTwiceKeepsTheLastAndSaysSo) {
    // The two names differ in the file, and are the same once "/" is turned into "_".
    AddFile("streaming/twice.xml", R"(<TextureAtlas><SubTexture name="icons/star" x="0" y="0" width="8" height="8"/>
        <SubTexture name="icons_star" x="8" y="0" width="4" height="4"/></TextureAtlas>)");
    AddFile("streaming/twice.png", Png(16));
    const auto atlas = Request("twice.xml", AssetType::Sprites);
    Step(4);
    ASSERT_THAT(arrived, ElementsAre(atlas));
    // The file measures y from the top, the rectangle from the bottom: 16 - 0 - 4 = 12.
    EXPECT_EQ(atlas->sprites.at("icons_star")->rect, (Rect{8, 12, 4, 4}));
    EXPECT_TRUE(Logged("twice.xml names the frame 'icons_star' more than once"));
}

TEST_F(ResManagerTest, TheGateHoldsLoadsBackAndNoFileIsLoadedTwice) {
    // With a single slot the atlas and the last picture have to queue behind the first.
    loader->maxLoadingCount = 1;
    const auto first = Request("ui/a.png");
    const auto atlas = Request("atlas.xml", AssetType::Sprites);
    const auto last = Request("ui/b.png");
    Step();
    EXPECT_THAT(arrived, ElementsAre(first));
    arrived.clear();

    // Behind the gate, during the text, during the picture and after the end.
    constexpr int kRepeats = 6;
    // One more request on each frame meets the atlas at a different stage of its load.
    for (int frame = 0; frame < kRepeats; ++frame, Step()) Request("atlas.xml", AssetType::Sprites);
    Step(3);
    EXPECT_EQ(std::erase(arrived, last), 1u);
    // The original request and the six repeats are each answered, and all with the same asset
    // object.
    EXPECT_EQ(arrived.size(), kRepeats + 1u);
    EXPECT_THAT(arrived, Each(atlas));
    // Flipped against the picture's height of 256: 256 - 0 - 64 = 192 here and 256 - 200 - 20 = 36
    // for the moon.
    EXPECT_EQ(atlas->sprites.at("icons_star")->rect, (Rect{0, 192, 64, 64}));
    EXPECT_EQ(atlas->sprites.at("moon")->rect, (Rect{64, 36, 10.5f, 20}));
}

TEST_F(ResManagerTest, FiveLoadsRunAtOnce) {
    for (int i = 0; i < 6; ++i) {
        AddFile(fmt::format("streaming/six/{}.png", i), Png(2));
        Request(fmt::format("six/{}.png", i));
    }
    Step();
    // The default limit lets five through in the first frame; the sixth follows when a slot is
    // free.
    EXPECT_EQ(arrived.size(), 5u);
    EXPECT_TRUE(RunUntil([&] { return arrived.size() == 6; }));
}

TEST_F(ResManagerTest, AFailureIsLoggedOnceAndNeitherCachedNorAnswered) {
    AddFile("streaming/junk.png", "junk");
    AddFile("streaming/bare.xml", kAtlas);
    for (const auto& [name, xml] : {std::pair{"torn", "<TextureAtlas><a"},
                                    {"other", "<Other/>"},
                                    {"vague", R"(<TextureAtlas><a name="a" x="left"/></TextureAtlas>)"}}) {
        AddFile(fmt::format("streaming/{}.xml", name), xml);
        AddFile(fmt::format("streaming/{}.png", name), Png(2));
    }
    // With one slot, a failure that did not give it back would block everything after it.
    loader->maxLoadingCount = 1;
    // In turn: no file yet, bytes that are no picture, an atlas without its picture, broken XML, a
    // wrong root element and a coordinate that is not a number.
    for (const std::string url : {"late.png", "junk.png", "bare.xml", "torn.xml", "other.xml", "vague.xml"}) {
        // Asked for twice, yet only one error may be logged. The type is derived from the url, so
        // the XML files are loaded as atlases.
        for (int i = 0; i < 2; ++i) Request(url, DynamicAsset::CreateAsset(url)->type);
        Step(6);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(url.substr(0, 4))));
        EXPECT_FALSE(loader->GetAsset(url, AssetPath::StreamingAssets));
    }
    AddFile("streaming/late.png", Png(2));
    // The file exists now and loads, so the earlier failure was not remembered. The failed
    // requests stay unanswered even then.
    const auto retry = Request("late.png");
    Step(6);
    EXPECT_THAT(arrived, ElementsAre(retry));
}

TEST_F(ResManagerTest, LoadsFromTheResources) {
    const auto folder = Request("Loading", AssetType::Sprites, AssetPath::Resources);
    const auto sprite = Request("Loading/pearl", AssetType::Sprite, AssetPath::Resources);
    // A missing single texture is still answered, with a null texture, whereas the missing folder
    // below logs an error and delivers nothing.
    const auto missing = Request("No/texture", AssetType::Texture2D, AssetPath::Resources);
    Request("No/folder", AssetType::Sprites, AssetPath::Resources);
    Step(2);
    EXPECT_THAT(arrived, ElementsAre(folder, sprite, missing));
    EXPECT_TRUE(folder->sprites.contains("pearl") && sprite->texture && !missing->texture);
    EXPECT_THAT(TakeErrors(), ElementsAre("ResManager>>>>> Load error :No/folder"));
}

TEST_F(ResManagerTest, APictureLoadedInTheBackgroundIsTheOneEverybodyShares) {
    const auto alone = Request("Loading/pearl", AssetType::Sprite, AssetPath::Resources);
    const auto overtaken = Request("UI/star", AssetType::Texture2D, AssetPath::Resources);
    EXPECT_FALSE(Resources::Held<Texture>("Loading/pearl"));
    // Loads the texture at once while the background load of the same one is under way. That load
    // has to end up with this texture and not a second copy.
    const auto atOnce = Resources::Load<Texture>("UI/star");
    Step(2);
    ASSERT_THAT(arrived, ElementsAre(alone, overtaken));
    EXPECT_EQ(alone->sprite, Resources::Load<Sprite>("Loading/pearl"));
    EXPECT_EQ(alone->texture, Resources::Load<Texture>("Loading/pearl"));
    EXPECT_EQ(overtaken->texture, atOnce);
}

TEST_F(ResManagerTest, ANewSceneFreesWhatIsNotCachedAndEndsLoads) {
    const auto freed = Request("ui/a.png");
    const auto kept = Request("ui/b.png");
    // Only this flag separates the two assets when the scene changes.
    kept->cached = true;
    Step(2);
    // Held weakly, because the test still owns the asset itself: the texture can expire only if
    // the scene change takes it out of the asset.
    const std::weak_ptr texture = freed->texture;
    // Still loading when the scene changes, so it must never arrive.
    Request("atlas.xml", AssetType::Sprites);
    LoadScene("LoadingPage");
    const auto again = Request("ui/b.png");
    Step(6);
    EXPECT_TRUE(texture.expired());
    EXPECT_THAT(arrived, ElementsAre(freed, kept, again));
    // The cached asset keeps its texture, but the new scene's request does not get it back: it
    // reads the file again into an asset of its own.
    EXPECT_TRUE(kept->texture && kept->texture != again->texture);
}

using DynamicAssetTest = PictureLoadingTest;

TEST_F(DynamicAssetTest, AGroupIsLoadedOnceAndShownTogether) {
    const auto group = Build(R"(
- name: Group
  children:
    - {name: Image, components: {Image: {}, DynamicAsset: {url: ui/a.png}}}
    - {name: Sprite, components: {SpriteRenderer: {}, DynamicAsset: {url: ui/a.png}}}
    - {name: Frame, components: {SpriteRenderer: {}, DynamicAsset: {url: atlas.xml, frameName: moon}}}
)");
    EXPECT_EQ(Get<Image>("Image")->sprite, DynamicAsset::transparentSprite());
    std::vector<float> progress;
    bool done = false;
    // Progress counts files and not components: three components name two files, hence the steps
    // 0.5 and 1.
    DynamicAsset::Init(
        group->GetComponentsInChildren<DynamicAsset>(), group, [&] { done = true; },
        [&](float fraction) { progress.push_back(fraction); });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_THAT(progress, ElementsAre(0.5f, 1));
    EXPECT_EQ(Get<Image>("Image")->sprite, Get<SpriteRenderer>("Sprite")->sprite);
    EXPECT_EQ(Get<SpriteRenderer>("Frame")->sprite->name, "moon");
    Get<DynamicAsset>("Frame")->SetFrameName("sun");
    // A frame the atlas does not have leaves the renderer without a sprite instead of keeping the
    // moon.
    EXPECT_FALSE(Get<SpriteRenderer>("Frame")->sprite);
}

TEST_F(DynamicAssetTest, TheLatestUrlWinsAndItsPictureIsFreedWithTheComponent) {
    const auto object = Build("- {name: A, components: {Image: {}, DynamicAsset: {autoDisposeAsset: true}}}");
    const auto component = object->GetComponent<DynamicAsset>();
    // Overtaken at once by the next url; its result must not replace the newer picture, whichever
    // finishes first.
    component->SetUrl("atlas.xml");
    component->SetUrl("ui/a.png");
    Step(5);
    ASSERT_TRUE(Get<Image>("A")->sprite);
    EXPECT_EQ(Get<Image>("A")->sprite->name, "a.png");
    component->SetUrl("");
    EXPECT_EQ(Get<Image>("A")->sprite, DynamicAsset::transparentSprite());
    // Clearing the url only takes the picture off the image. The asset is disposed of when the
    // component is destroyed.
    EXPECT_TRUE(loader->GetAsset("ui/a.png", AssetPath::StreamingAssets));
    object->DestroyNow();
    EXPECT_FALSE(loader->GetAsset("ui/a.png", AssetPath::StreamingAssets));
}

TEST_F(DynamicAssetTest, AMaterialGetsItsOldTextureBack) {
    const auto object = Build(R"(
- name: A
  components:
    DynamicAsset: {url: ui/a.png, autoLoad: true, replaceMatTexture: true, restoreOnDisable: true, prevTex: Loading/pearl}
)");
    // Assigned after the object is built but before the first step, in time for the automatic load
    // to use it.
    const auto material = object->GetComponent<DynamicAsset>()->material = std::make_shared<Material>();
    Step(3);
    EXPECT_EQ(material->MainTexture()->name, "a.png");
    object->SetActive(false);
    // The texture put back is the one named in prevTex, since the new material was given none.
    EXPECT_EQ(material->MainTexture()->name, "pearl");
}

using SpriteLoaderTest = PictureLoadingTest;

TEST_F(SpriteLoaderTest, AFailedReadIsLoggedDeliversNoneAndKeepsTheOldPicture) {
    constexpr auto kStreaming = SpriteLoader::ResourceType::StreamingAssets;
    // Exists only in the reversed form, which this loader does not fall back on, so the read
    // fails.
    AddFile("streaming/none.png.txt", ResManager::ReverseBytes(Png(2)));
    const auto object = Build("- {name: A, components: {Image: {}, SpriteRenderer: {}}}");
    const auto image = object->GetComponent<Image>();
    // The order matters: the first pass puts up the picture that the second, failing pass has to
    // leave in place.
    for (const std::string url : {"ui/a.png", "none.png"}) {
        int calls = 0;
        std::vector<bool> delivered;
        // Given the whole object, the routine fills its SpriteRenderer; the next one is handed the
        // Image directly.
        loader->StartRoutine(SpriteLoader::LoadTexture(kStreaming, url, object, [&] { ++calls; }));
        loader->StartRoutine(SpriteLoader::LoadTexture(kStreaming, url, image, [&] { ++calls; }));
        loader->StartRoutine(
            SpriteLoader::LoadTexture(kStreaming, url, [&](Shared<Sprite> sprite) { delivered.push_back(!!sprite); }));
        loader->StartRoutine(SpriteLoader::LoadTexture(
            kStreaming, url, [&](Shared<Texture> texture) { delivered.push_back(!!texture); }));
        Step(2);
        const bool exists = url != "none.png";
        // Completion is reported after a failure too, so a caller waiting for it is not left
        // hanging.
        EXPECT_EQ(calls, 2);
        EXPECT_THAT(delivered, ElementsAre(exists, exists));
        // The four routines each read the file for themselves, so each logs its own error.
        EXPECT_EQ(TakeErrors().size(), exists ? 0u : 4u);
        EXPECT_EQ(image->sprite->name, "a.png");
        EXPECT_EQ(object->GetComponent<SpriteRenderer>()->sprite->name, "a.png");
    }
}

}  // namespace
}  // namespace pavolia
