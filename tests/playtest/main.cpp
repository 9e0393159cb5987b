// playtest: plays the real game offscreen or in a window, by touch, as fast as it can.
#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/flags.h"
#include "engine/assets/content.h"
#include "playthrough.h"

namespace pavolia::playtest {
namespace {

/// Takes what is in it along when it goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp needs a name that ends in six X's and writes the real letters over them in
        // place, so from here on path_ names the folder that exists.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "pavolia-playtest-XXXXXX";
};

int Run(int argc, char** argv) {
    CLI::App commandLine(
        "Plays Pavolia offscreen or in a window, by touch. Succeeds only if every scene ends without an error.");
    Flags flags;
    PlayOptions options;
    std::vector<std::string> scenes;
    flags.AddTo(commandLine);
    commandLine.add_option("scenes", scenes, "Play each of these alone, in place of the whole game");
    commandLine.add_option("--fps", options.framesPerSecond, "Frames to a second of game time")
        ->check(CLI::Range(10, 480));
    commandLine.add_option("--seed", options.engine.seed,
                           "Decides all chance; odd seeds hear the stories, even ones skip them");
    commandLine.add_option("--shots", options.shotsDir, "Save a PNG here at each step worth seeing");
    commandLine.add_flag("--draw", options.draw, "Draw every frame, and report what that costs");
    commandLine
        .add_option("--replays", options.replays, "Play each level this many times, and report the memory in use")
        ->check(CLI::Range(1, 100));
    commandLine.add_flag("--mischief", options.mischief,
                         "Also do what small children do: tap, drag and leave at any moment");
    commandLine
        .add_flag("--window", options.window,
                  "Play in a real window on the X display, with its mouse and Escape key (needs xdotool)")
        ->excludes("--mischief");
    // This macro returns from Run by itself, for --help as for a bad option, so nothing below has
    // happened by then.
    CLI11_PARSE(commandLine, argc, argv);

    // xdotool works the X display.
    if (options.window) setenv("SDL_VIDEODRIVER", "x11", 1);
    // A loudspeaker that hears nothing, so that what the game sounds goes through the mixer as it would to one.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The 0 given to setenv above keeps an audio driver that the environment already names, while
    // the 1 for x11 overrides. Both must be set before SDL starts.
    options.engine.openSoundDevice = true;
    options.verbose = flags.verbose;
    options.engine.contentDirs = {Content::BakedDir()};
    options.engine.platform = flags.platform;
    options.engine.screenSize = flags.size.value_or(kDesignSize);
    if (scenes.empty()) scenes = {flags.scene};

    bool passed = true;
    for (const std::string& scene : scenes) {
        // Made anew in each round, so that no scene finds what an earlier one saved, and removed
        // only after the Playthrough below is gone. With a data folder given in the flags, the
        // scenes share that one instead.
        const TemporaryFolder fresh;
        options.engine.dataDir = flags.dataDir.empty() ? fresh.Path() : flags.dataDir;
        // Unlike &&, &= does not stop at the first failure: the later scenes are still played, and
        // one false is enough to fail the run. An exception does end the loop.
        passed &= Playthrough(options, scene).Play();
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace pavolia::playtest

// Catching here also makes sure that the stack unwinds, so the temporary folder of the scene being
// played is removed even when the run ends with an error.
int main(int argc, char** argv) try { return pavolia::playtest::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
