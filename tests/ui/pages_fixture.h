// What the tests of pages and popups share.
#pragma once

#include <string>

#include "core/audio_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace pavolia {

class PagesTest : public EngineTest {
protected:
    PagesTest() { Instantiate("Services")->KeepAcrossScenes(); }

    Ref<SceneObject> BuildCanvas() {
        Instantiate("MainCamera");
        return Instantiate("Canvas");
    }
    /// How many one-shots of that clip are playing or about to.
    static int Sounding(const std::string& path) {
        return static_cast<int>(std::ranges::count_if(AudioManager::Instance()->Object()->Children(),
                                                      [&](Ref<SceneObject> sound) { return sound->name == path; }));
    }
    [[nodiscard]] bool Reaches(const std::string& scene, float seconds = 30) {
        return RunUntil([&] { return Scenes::ActiveName() == scene; }, seconds);
    }
};

}  // namespace pavolia
