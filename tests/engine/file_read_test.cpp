// What is in a file's place but is not a plain file: the readers refuse it at once, and say so once.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/sprite.h"
#include "support/engine_test.h"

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

}  // namespace
}  // namespace pavolia
