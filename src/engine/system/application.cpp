/*
 * Answers from the engine's options what stays fixed here, such as the platform, and keeps what
 * the game may change in one shared state.
 */
#include "engine/system/application.h"

#include "engine/system/engine.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

struct ApplicationState {
    // Only the starting size: `Screen::SetSize` changes this copy and leaves the options alone.
    Vec2 screenSize = Engine::Options().screenSize;
    int targetFrameRate = 60;
    std::optional<int> exitStatus;
};

}  // namespace

Platform Application::Platform() {
    return Engine::Options().platform;
}

const std::string& Application::DataDir() {
    return Engine::Options().dataDir;
}

int Application::TargetFrameRate() {
    return Global<ApplicationState>().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Global<ApplicationState>().targetFrameRate = framesPerSecond;
}

void Application::OpenUrl(const std::string& url) {
    if (Engine::Options().openUrl) Engine::Options().openUrl(url);
}

void Application::Quit(int status) {
    auto& exitStatus = Global<ApplicationState>().exitStatus;
    // The first status other than 0 stays: after `Quit(0)`, `Quit(3)` and `Quit(5)` it is 3. A
    // plain quit thus never hides a failure.
    if (exitStatus.value_or(0) == 0) exitStatus = status;
}

std::optional<int> Application::ExitStatus() {
    return Global<ApplicationState>().exitStatus;
}

Vec2 Screen::Size() {
    return Global<ApplicationState>().screenSize;
}

void Screen::SetSize(Vec2 size) {
    Global<ApplicationState>().screenSize = size;
}

}  // namespace pavolia
