// The program: opens the window and runs the game in it until it is closed.
#include <CLI/CLI.hpp>
#include <random>

#include "app/flags.h"
#include "app/start.h"
#include "engine/assets/content.h"
#include "engine/graphics/display.h"
#include "engine/system/engine.h"
#include "engine/system/log.h"
#include "engine/system/window.h"

namespace pavolia {
namespace {

int Play(const Flags& flags) {
    // The window comes first because the engine is given its viewport size. As the earlier local
    // it is also destroyed after the engine.
    Window window("Pavolia", flags.size);
    Engine engine({
        .contentDirs = {Content::BakedDir()},
        .dataDir = flags.dataDir.empty() ? Window::UserDataDir("pavolia") : flags.dataDir,
        .platform = flags.platform,
        .screenSize = window.Viewport().Size(),
        .seed = std::random_device()(),
        .openSoundDevice = true,
        .stepsItsClock = false,
        .openUrl = Window::OpenLink,
    });
    Display::Prepare();
    StartGame(flags.scene);

    float frameSeconds = 0;
    // An exit status set during a step ends the loop before events are polled again. Each step
    // gets the time that the previous `Present` returned, and the first gets 0.
    while (!Application::ExitStatus() && window.PollEvents()) {
        engine.Step(frameSeconds, [&] { window.Draw(); });
        frameSeconds = window.Present(Application::TargetFrameRate());
    }
    // Closing the window leaves no status, which counts as success.
    return Application::ExitStatus().value_or(EXIT_SUCCESS);
}

}  // namespace
}  // namespace pavolia

int main(int argc, char** argv) try {
    CLI::App commandLine("Pavolia, a story game for children.", "pavolia");
    pavolia::Flags flags;
    flags.AddTo(commandLine);
    // Returns from `main` on a bad flag or on `--help`, with CLI11's own exit code.
    CLI11_PARSE(commandLine, argc, argv);
    pavolia::SetLogVerbose(flags.verbose);
    return pavolia::Play(flags);
} catch (const std::exception& error) {
    pavolia::LogError("{}", error.what());
    return EXIT_FAILURE;
}
