// Loads scenes by name and knows which one is up.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"

namespace pavolia {

/// `Single` replaces everything that is not kept across scenes; `Additive` adds to it.
enum class LoadMode { Single, Additive };

class Scenes {
public:
    /// Reads the scene in the background and puts it up at the start of the next frame; `co_await` the result to wait
    /// for that. A scene that cannot be loaded is logged and ends the game with a failure.
    static Waiting Load(const std::string& name, LoadMode mode = LoadMode::Single);

    static const std::string& ActiveName();
    /// The active scene's place in `Order`, or -1.
    static int ActiveIndex();
    /// The scenes of the game, from `scenes.yaml`; the game opens with the first.
    static std::vector<std::string> Order();
    static bool Exists(const std::string& name);

    /// Raised with the scene's name once its `OnCreate` and `OnActivate` hooks have run.
    static Event<const std::string&, LoadMode>& OnLoaded();

private:
    friend class Engine;
    static void FinishLoads();
};

}  // namespace pavolia
