// Feeds the engine truncated and byte-flipped copies of the game's own files. For a long run, which also prints each
// case before it is tried and a tally at the end:
//
//   PAVOLIA_DAMAGE_COUNT=10000 PAVOLIA_DAMAGE_SEED=1 build/check/app_tests --gtest_filter='DamagedFiles*'
#include <filesystem>
#include <random>

#include "core/res_manager.h"
#include "core/sound_time_line_player.h"
#include "engine/animation/armature.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/system/settings.h"
#include "support/engine_test.h"
#include "ui/particles/emitter_files.h"
#include "ui/particles/particle_2d_hosts.h"

namespace pavolia {
namespace {

using ::testing::Contains;
using ::testing::ContainsRegex;

// Ten cases for each of the 13 kinds of file. Any other count also turns on the printing.
constexpr int kShortRun = 130;

// The game reads these three kinds of file, but has none of its own.
constexpr char kAtlas[] = R"(<TextureAtlas><SubTexture name="icons/star" x="0" y="0" width="16" height="16"/>
<SubTexture name="moon" x="16" y="8" width="10.5" height="20"/></TextureAtlas>)";
constexpr char kPex[] = R"(<particleEmitterConfig><maxParticles value="120"/><particleLifeSpan value="0.850"/>
<particleLifespanVariance value="0.150"/><speed value="340.0"/><gravity x="0.00" y="120.0"/><duration value="-1.00"/>
<startParticleSize value="58.00"/><emitterType value="0"/><startColor red="1" green="0.8" blue="0.2" alpha="1"/>
</particleEmitterConfig>)";
constexpr char kPlist[] = R"(<plist><dict><key>maxParticles</key><real>120.0</real><key>emitterType</key><real>1</real>
<key>particleLifespan</key><real>0.850</real><key>maxRadius</key><real>100.0</real>
<key>rotatePerSecond</key><real>360.0</real><key>duration</key><real>0.150</real></dict></plist>)";

// A variable that is set must begin with a number, since std::stoi throws otherwise; only an unset
// one gives the fallback.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

// Each case damages one file, puts it to use in a fresh scene for a few frames, and puts the whole
// file back. A kind knows how to use its files, and Try does the rest. All the chances come from
// one generator, so a seed settles both the choice of file and the damage.
class DamagedFilesTest : public EngineTest {
protected:
    struct Kind {
        std::string folder, ending;
        /// Loads the file by its name and puts it to work; false if the file was refused.
        std::function<bool(const std::string& name)> use;
        /// What an error must say of a refused file.
        std::string complaint;
        // Listed from the two fields above, which must therefore be declared first. The listing
        // happens as the kind is made, so files added by the fixture have to be there already.
        std::vector<std::string> names = Content::List(folder, ending);
        int tried = 0, refused = 0;
    };

    DamagedFilesTest() {
        // An eighth of the design size each way leaves a sixty-fourth of the pixels to draw. The
        // restart comes after it so that the engine starts with this size.
        options.screenSize = kDesignSize / 8.0f;
        frameTime = 0.1f;
        Restart();
        AddFile("scenes/Stage.yaml", "[{template: MainCamera}, {template: Canvas}]");
        AddFile("streaming/atlas.xml", kAtlas);
        const auto png = Bitmap(32, 32, kWhite).EncodePng();
        AddFile("streaming/atlas.png", {png.begin(), png.end()});
        AddFile("emitters/stars.pex", kPex);
        AddFile("emitters/ring.plist", kPlist);
        // The level is 3 and not the fallback of 1, so that UseSettings can tell a file that was
        // read from one that was refused.
        for (const char* key : {"CurrentLv", "UnlockMapLevel", "lv_complete_count"}) Settings::SetInt(key, 3);
        Settings::Save();
        AddFile("saved/settings.txt", ReadFile(options.dataDir + "/settings.txt").bytes);
    }

    // One time in four the file is cut to a length from nothing to the whole; otherwise it gets
    // one to three changes. An empty file takes the first way too, as the loop would ask for a
    // number below zero bytes.
    std::string Damage(std::string bytes) {
        if (bytes.empty() || Below(4) == 0) return bytes.substr(0, Below(bytes.size() + 1));
        for (std::size_t flips = 1 + Below(3); flips > 0; --flips) {
            // A wrong header does more harm than wrong pixels, and a wrong number gets further than a wrong name.
            constexpr std::size_t kHeaderSize = 256;
            constexpr std::string_view kNumerals = "0123456789.-e";
            const std::size_t way = Below(4);
            // Way 0 strikes within the first 256 bytes, way 1 anywhere, and ways 2 and 3 go on
            // from here to the next digit. If no digit follows, they change a byte like the
            // others.
            const std::size_t at = Below(way == 0 ? std::min(bytes.size(), kHeaderSize) : bytes.size());
            const std::size_t digit = bytes.find_first_of("0123456789", at);
            if (way >= 2 && digit != bytes.npos) {
                // This can turn 120 into 1-0 or 1e0, or put the same digit back.
                bytes[digit] = kNumerals[Below(kNumerals.size())];
            } else {
                // Flips one bit, or several by a mask from 1 to 255. The mask is never 0, so the
                // byte does change.
                bytes[at] ^= static_cast<char>(Below(2) ? 1 << Below(8) : 1 + Below(255));
            }
        }
        return bytes;
    }

    // There is no false answer here: a refusal reaches Try only as a ContentError.
    bool Show(const std::string& name, const std::string& component) {
        Build(fmt::format("[{{name: '{}', components: {{{}}}}}]", name, component));
        return true;
    }

    bool UseScene(const std::string& name) {
        bool loaded = false;
        Tracked owner;
        // Loading is judged by this event. The callback writes to a local, and is registered under
        // an owner that lives no longer than this call.
        Scenes::OnLoaded().Add(&owner, [&] { loaded = true; });
        LoadScene(name);
        return loaded;
    }

    bool UseRig(const std::string& name) {
        const auto armature = Build(fmt::format("[{{rig: {}}}]", name))->GetComponent<Armature>();
        // The check for emptiness also keeps Below from dividing by zero.
        if (!armature->animations.empty()) armature->Play(static_cast<int>(Below(armature->animations.size())));
        return true;
    }

    bool UseSprite(const std::string& name) {
        const auto sprite = Resources::Load<Sprite>(name);
        if (!sprite) return false;
        // The same picture is shown twice, sliced on a canvas and then as a plain sprite in the
        // world, so that both ways of drawing meet it.
        Build(fmt::format("[{{template: Canvas, children: [{{components: {{Image: {{sprite: {}, type: Sliced}}}}}}]}}]",
                          name));
        return Show(name, fmt::format("SpriteRenderer: {{sprite: {}}}", name));
    }

    bool UseStreaming(const std::string& url, ResManager::AssetType type) {
        const auto asset = std::make_shared<ResManager::Asset>(url, type, ResManager::AssetPath::StreamingAssets);
        ResManager::Instance()->LoadAsset(asset);
        // Gives the load three frames before its result is looked at.
        Step(3);
        const auto slot = SceneObject::Create(url)->AddComponent<Slot>();
        // An atlas gives its first sprite, a single picture its only one. The answer below rests
        // on the texture alone.
        slot->displays = {asset->sprites.empty() ? asset->sprite : asset->sprites.begin()->second};
        return asset->texture != nullptr;
    }

    bool UseClip(const std::string& name) {
        const auto clip = Resources::Load<AudioClip>(name);
        if (!clip) return false;
        SceneObject::Create(name)->AddComponent<AudioSource>()->PlayOneShot(clip, 1);
        // A mixer of its own pulls half a second of sound here and now, whatever the engine's
        // audio does. The voice loops, so a shorter clip also goes through its end and back to the
        // start.
        const auto voice = std::make_shared<Voice>();
        voice->loop = true;
        Mixer mixer;
        mixer.Start(clip->File(), voice);
        std::vector<Vec2> sound(Mixer::kSampleRate / 2);
        mixer.Mix(sound);
        return true;
    }

    bool UseEmitter(Particle2DConfig config) {
        config.sprite = Resources::Load<Sprite>("Fx/star");
        SceneObject::Create("Stars", Find("Canvas"))->AddComponent<Particle2DUI>()->configValues = config;
        return true;
    }

    bool UseSettings() {
        const std::string path = options.dataDir + "/settings.txt";
        std::filesystem::remove(path + ".damaged");
        std::filesystem::copy(*Content::Find("saved/settings.txt"), path,
                              std::filesystem::copy_options::overwrite_existing);
        // The damaged copy has to be in place before the engine starts again, for the settings to
        // be read from it.
        Restart();
        const int level = Settings::GetInt("CurrentLv", 1);
        // Either the saved level or the fallback: a 3 that was damaged into a 7 must not come
        // through as level 7.
        EXPECT_THAT(level, ::testing::AnyOf(1, 3));
        return level == 3;
    }

    std::vector<Kind> Kinds() {
        using enum ResManager::AssetType;
        const std::string place = R"(\.yaml:[0-9]+: )";
        const auto read = [](const std::string& path) { return ReadFile(*Content::Find(path)).bytes; };
        const auto material = [this](auto name) {
            return Show(name, fmt::format("MeshRenderer: {{quad: 2, material: {}}}", name));
        };
        // Counts as used whatever was loaded, unless a ContentError is thrown.
        const auto timeline = [](auto name) {
            SoundTimeLinePlayer::Instance()->PlayTimeLine(Resources::Load<TextAsset>(name));
            return true;
        };
        return {
            {"scenes", ".yaml", [this](auto name) { return UseScene(name); }, place},
            {"templates", ".yaml", [](auto name) { return Instantiate(name, Find("Canvas")) != nullptr; }, place},
            {"rigs", ".yaml", [this](auto name) { return UseRig(name); }, place},
            {"materials", ".yaml", material, place},
            {"pictures", ".png", [this](auto name) { return UseSprite(name); }, R"(refused: .*\.png)"},
            {"pictures", ".yaml", [this](auto name) { return UseSprite(name); }, place},
            {"streaming", ".jpg", [this](auto name) { return UseStreaming(name + ".jpg", Sprite); }, R"(\.jpg)"},
            {"streaming", ".xml", [this](auto name) { return UseStreaming(name + ".xml", Sprites); }, R"(\.xml)"},
            {"sounds", ".ogg", [this](auto name) { return UseClip(name); }, R"(\.ogg is damaged)"},
            {"texts", ".csv", timeline, ""},
            {"emitters", ".pex",
             [=, this](auto name) { return UseEmitter(PexConfig::ParsePexConfig(read("emitters/" + name + ".pex"))); },
             "emitter file: "},
            {"emitters", ".plist",
             [=, this](auto name) {
                 // Parsing is part of the use, so a ContentError from it is caught in Try.
                 return UseEmitter(PlistConfig::ParsePlistConfig(read("emitters/" + name + ".plist")));
             },
             "emitter file: "},
            {"saved", ".txt", [this](auto) { return UseSettings(); }, "settings.txt is damaged"},
        };
    }

    void Try(Kind& kind, const std::string& name, const std::string& path) {
        const std::string whole = ReadFile(*Content::Find(path)).bytes;
        LoadScene("Stage");
        Step(2);
        // Comes after the change to the stage, when the last case's resources are no longer held
        // by its scene, so that the file is read anew.
        Resources::FreeUnused();
        TakeErrors();

        AddFile(path, Damage(whole));
        bool used = false;
        try {
            used = kind.use(name);
        } catch (const ContentError& error) {
            LogError("{}", error.what());
        }
        for (int frame = 0; used && frame < 3; ++frame) engine->Step(frameTime, Display::DrawUnseen);
        // Put back only after the frames, so that anything read late still meets the damage, and
        // before the next case needs the file.
        AddFile(path, whole);

        ++kind.tried;
        // A file that was accepted has only to survive its frames; its errors are not looked at.
        if (used) return;
        ++kind.refused;
        EXPECT_THAT(TakeErrors(), Contains(ContainsRegex(kind.complaint))) << path;
    }

    // From 0 to limit - 1, so the limit must not be 0.
    std::size_t Below(std::size_t limit) { return random() % limit; }

    std::mt19937 random;
};

TEST_F(DamagedFilesTest, EachIsRefusedWithAClearErrorOrDoesNoHarm) {
    const int count = FromEnvironment("PAVOLIA_DAMAGE_COUNT", kShortRun);
    const int firstSeed = FromEnvironment("PAVOLIA_DAMAGE_SEED", 0);
    const bool talks = count != kShortRun;
    std::vector<Kind> kinds = Kinds();
    // Each case has a seed of its own, so that it can be run alone.
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
        SCOPED_TRACE(seed);
        random.seed(seed);
        // Seeds take the kinds in turn: with 13 of them, seed 27 gets the one at index 1, the
        // templates.
        Kind& kind = kinds[seed % kinds.size()];
        // An empty list would also make the next line divide by zero.
        ASSERT_FALSE(kind.names.empty()) << kind.folder;
        const std::string& name = kind.names[Below(kind.names.size())];
        const std::string path = kind.folder + "/" + name + kind.ending;
        if (talks) fmt::print(stderr, "{} {}\n", seed, path);
        Try(kind, name, path);
    }
    // Shutting down after the last case is part of the trial, so it happens inside the test.
    engine.reset();
    TakeErrors();
    for (const Kind& kind : kinds) {
        if (talks) fmt::print("{}/*{}: {} tried, {} refused\n", kind.folder, kind.ending, kind.tried, kind.refused);
    }
}

}  // namespace
}  // namespace pavolia
