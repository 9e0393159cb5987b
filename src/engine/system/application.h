// What the game may know of, and ask of, the program and the screen it runs on.
#pragma once

#include <optional>
#include <string>

#include "engine/system/math.h"

namespace pavolia {

enum class Platform { Desktop, Phone, Editor };

class Application {
public:
    static pavolia::Platform Platform();
    /// The folder for what the game keeps between runs, without a closing slash.
    static const std::string& DataDir();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static void OpenUrl(const std::string& url);

    /// Asks the host to end after this frame.
    static void Quit(int status = 0);
    /// Set once `Quit` has been called.
    static std::optional<int> ExitStatus();
};

class Screen {
public:
    /// In pixels, without the bars around the picture.
    static Vec2 Size();
    static void SetSize(Vec2 size);
};

}  // namespace pavolia
