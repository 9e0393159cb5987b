// What decoding the pictures of the busiest scene costs: every picture of Level1 and of the loading overlay.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/content.h"
#include "engine/graphics/bitmap.h"

namespace pavolia {
namespace {

// Reads the files whole into memory, still encoded, so that the timed loop never touches the disk.
// Endings are compared exactly, in lower case.
std::vector<std::string> ReadPictures(const std::vector<std::string>& folders) {
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::BakedDir() + "/" + folder)) {
            const auto ending = entry.path().extension();
            if (ending == ".png" || ending == ".jpg") files.push_back(ReadFile(entry.path()).bytes);
        }
    }
    return files;
}

void DecodeTheBusiestScene(benchmark::State& state) {
    const std::vector<std::string> files = ReadPictures({"pictures/Level1", "pictures/Loading"});
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& file : files) {
            // Decode gets a view of the bytes held in `files`, which outlives the loop.
            auto bitmap = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
            if (!bitmap) state.SkipWithError("a picture of the game was refused");
            bytes += bitmap ? bitmap->Bytes().size() : 0;
            // Keeps the compiler from dropping a decode whose result is hardly used.
            benchmark::DoNotOptimize(bitmap);
        }
    }
    state.counters["pictures"] = static_cast<double>(files.size());
    // Counts decoded bytes over all rounds, not the size of the files, so the rate tells how fast
    // pixels come out.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
// Measured by the clock on the wall, for at least three seconds.
BENCHMARK(DecodeTheBusiestScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
}  // namespace pavolia
