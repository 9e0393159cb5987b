// What is in a file's place but is not a plain file: the readers refuse it at once, and say so once.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>

#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/font.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/system/global.h"
#include "engine/system/settings.h"
#include "support/engine_test.h"
#include "support/stuck_reads.h"

namespace pavolia {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FileReadTest : public EngineTest {
protected:
    /// A pipe that nobody writes to, in place of a content file: a read of it would never end.
    std::string AddPipe(const std::string& relativePath) {
        AddFile(relativePath, "");
        const std::string path = *Content::Find(relativePath);
        std::filesystem::remove(path);
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }
};

TEST_F(FileReadTest, WhatIsNotAPlainFileIsRefusedAtOnce) {
    const std::string pipe = AddPipe("pipe");
    const std::string folder = *Content::Find("pictures");
    // Nobody writes to the pipe, and the device never ends.
    for (const std::string& path : {pipe, folder, std::string("/dev/zero")}) {
        const FileRead read = ReadFile(path);
        EXPECT_EQ(read.error, path + " is not a file");
        EXPECT_EQ(read.bytes, "");
    }
}

TEST_F(FileReadTest, EachReaderLeavesOutWhatIsNotAFileAndSaysSoOnce) {
    const auto png = Bitmap(4, 4, Color{1, 1, 1, 1}).EncodePng();
    AddFile("pictures/Test/noted.png", {png.begin(), png.end()});
    const struct {
        std::string file, said;
        std::function<bool()> load;
    } readers[] = {
        {"sounds/Test/pipe.ogg", "The clip Test/pipe is left out",
         [] { return Resources::Load<AudioClip>("Test/pipe") != nullptr; }},
        {"texts/Test/pipe.csv", "The text Test/pipe is left out",
         [] { return Resources::Load<TextAsset>("Test/pipe") != nullptr; }},
        {"pictures/Test/noted.yaml", "The picture 'Test/noted' is left out",
         [] { return Resources::Load<Sprite>("Test/noted") != nullptr; }},
        {"shaders/Test/pipe.glsl", "The shader Test/pipe is left out",
         [] { return Resources::Load<Shader>("Test/pipe") != nullptr; }},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.file);
        const std::string path = AddPipe(reader.file);
        EXPECT_FALSE(reader.load());
        EXPECT_FALSE(reader.load());
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(reader.said), HasSubstr(path + " is not a file"))));
    }
}

using Clock = std::chrono::steady_clock;
/// The main thread's patience for a read: a second.
constexpr auto kPatience = std::chrono::seconds(1);
/// A bound on a wait of a second, loose for a machine with every core busy and far short of the 20 s work limit.
constexpr auto kFarShortOfTheWorkLimit = std::chrono::seconds(5);

/// Runs `steps` on another thread, standing in for the main thread while this one watches it: tells whether they
/// returned while `reads` were still held, and lets the reads go on if not, so that the test ends either way.
bool ReturnWhileStuck(std::optional<StuckReads>& reads, const std::function<void()>& steps) {
    auto done = std::async(std::launch::async, steps);
    // Far longer than any load waits, on a machine with every core busy; a read on this thread would never return.
    const bool returned = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!returned) reads.reset();
    done.get();
    return returned;
}

TEST_F(FileReadTest, InTheWindowAReadThatNeverEndsLeavesOutWhatItReadsSaysSoOnceAndHoldsUpNeitherTheLoadNorTheEnd) {
    options.stepsItsClock = false;
    Restart();
    const auto png = Bitmap(4, 4, Color{1, 1, 1, 1}).EncodePng();
    AddFile("pictures/Test/noted.png", {png.begin(), png.end()});
    AddFile("pictures/Test/noted.yaml", "pivot: [0, 0]");
    AddFile("pictures/Test/stuck.png", {png.begin(), png.end()});
    AddFile("sounds/Test/stuck.ogg", "never read");
    AddFile("texts/Test/stuck.csv", "never,read");
    AddFile("shaders/Test/stuck.glsl", "never read");
    std::filesystem::create_directories(options.dataDir);
    const std::string settings = options.dataDir + "/settings.txt";
    ASSERT_EQ(WriteFile(settings, "never read"), "");
    const struct {
        std::string file, said;
        std::function<bool()> load;
    } readers[] = {
        {"sounds/Test/stuck.ogg", "The clip Test/stuck is left out: reading ",
         [] { return Resources::Load<AudioClip>("Test/stuck") != nullptr; }},
        {"texts/Test/stuck.csv", "The text Test/stuck is left out: reading ",
         [] { return Resources::Load<TextAsset>("Test/stuck") != nullptr; }},
        {"pictures/Test/noted.yaml", "The picture 'Test/noted' is left out: reading ",
         [] { return Resources::Load<Sprite>("Test/noted") != nullptr; }},
        {"shaders/Test/stuck.glsl", "The shader Test/stuck is left out: reading ",
         [] { return Resources::Load<Shader>("Test/stuck") != nullptr; }},
        {"pictures/Test/stuck.png", "The picture 'Test/stuck' is left out: reading it has not ended",
         [] { return Resources::Load<Texture>("Test/stuck") != nullptr; }},
        {"fonts/Andika.ttf", "Cannot read the font fonts/Andika.ttf: reading ",
         [] { return Global<Font>().Advance('a', false) > 0; }},
    };
    std::optional<StuckReads> reads(
        std::in_place, std::set<std::string>{"stuck.ogg", "stuck.csv", "noted.yaml", "stuck.glsl", "stuck.png",
                                             "settings.txt", "Andika.ttf"});
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.file);
        std::vector<bool> loaded;
        std::vector<Clock::duration> took;
        ASSERT_TRUE(ReturnWhileStuck(reads, [&] {
            for (int use = 0; use < 3; ++use) {
                const auto start = Clock::now();
                loaded.push_back(reader.load());
                took.push_back(Clock::now() - start);
            }
        }));
        EXPECT_THAT(loaded, ElementsAre(false, false, false));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reader.said)));
        // The first use waits its second for the read, and no longer than a few; later uses wait for it no more.
        EXPECT_GE(took[0], kPatience);
        EXPECT_LT(took[0], kFarShortOfTheWorkLimit);
        EXPECT_LT(took[1], kPatience);
        EXPECT_LT(took[2], kPatience);
    }

    // Settings that cannot be read in time are as those that cannot be read at all: the defaults apply, and the
    // file is neither saved over nor set aside.
    std::optional<int> level;
    bool saved = true;
    Clock::duration took{};
    ASSERT_TRUE(ReturnWhileStuck(reads, [&] {
        const auto start = Clock::now();
        level = Settings::GetInt("level", 1);
        took = Clock::now() - start;
        Settings::SetInt("level", 2);
        saved = Settings::Save();
    }));
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("reading " + settings + " has not ended"),
                                                HasSubstr("the default settings apply, and nothing is saved"))));
    EXPECT_FALSE(std::filesystem::exists(settings + ".damaged"));
    EXPECT_GE(took, kPatience);
    EXPECT_LT(took, kFarShortOfTheWorkLimit);

    // Nor does the end of the game wait for the reads, which are left to their threads.
    ASSERT_TRUE(ReturnWhileStuck(reads, [&] { engine.reset(); }));
    reads.reset();
    EXPECT_EQ(ReadFile(settings).bytes, "never read");
    Restart();
}

TEST_F(FileReadTest, APictureThatCannotBeReadIsSaidOnceHoweverOftenItIsAskedFor) {
    const auto png = Bitmap(4, 4, Color{1, 1, 1, 1}).EncodePng();
    AddFile("pictures/Test/denied.png", {png.begin(), png.end()});
    AddFile("pictures/Test/broken.png", {png.begin(), png.end()});
    const std::string denied = *Content::Find("pictures/Test/denied.png");
    chmod(denied.c_str(), 0);
    const StuckReads reads({}, {}, {"broken.png"});
    std::vector<std::pair<std::string, std::string>> pictures{{"Test/broken", "the disk went away"}};
    // Whoever may read any file is not denied it.
    if (access(denied.c_str(), R_OK) != 0) pictures.emplace_back("Test/denied", "Permission denied");
    for (const auto& [picture, why] : pictures) {
        for (int use = 0; use < 3; ++use) EXPECT_FALSE(Resources::Load<Texture>(picture)) << picture << use;
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("The picture '" + picture + "' is refused"), HasSubstr(why))));
    }
}

}  // namespace
}  // namespace pavolia
