// The command-line flags that the program and the playtest share.
#pragma once

#include <optional>
#include <string>

#include "engine/system/application.h"

namespace CLI {
class App;
}

namespace pavolia {

struct Flags {
    /// `commandLine` fills this in when it parses.
    void AddTo(CLI::App& commandLine);

    std::string scene;
    std::optional<Vec2> size;
    Platform platform = Platform::Desktop;
    std::string dataDir;
    bool verbose = false;
};

}  // namespace pavolia
