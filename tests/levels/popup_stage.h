// A small scene for opening popups on: the services, a camera that sees plain blue, and a canvas.
#pragma once

#include "core/audio_manager.h"
#include "engine/graphics/camera.h"
#include "engine/scene/template.h"
#include "platform/simulated/simulated_device.h"
#include "support/engine_test.h"
#include "ui/popups/base_pop_up.h"

namespace pavolia {

class PopupStage : public EngineTest {
protected:
    explicit PopupStage(Platform platform = Platform::Desktop) : EngineTest(platform) {
        if (platform == Platform::Phone) phone = &SimulatedDevice::Install().phone;
        Instantiate("Services");
        Instantiate("MainCamera")->GetComponent<Camera>()->backgroundColor = Color{0, 0, 1, 1};
        canvas = Instantiate("Canvas");
    }

    // Call it right after the popup is made, since an opening announced earlier is missed. The
    // listener shares the flag, so it stays valid even if called after this returns. A failed
    // ASSERT leaves only this helper and the calling test goes on.
    void AwaitOpening(Ref<BasePopUp> popUp) {
        const auto shown = std::make_shared<bool>();
        popUp->onShowEvent.Add(popUp, [shown] { *shown = true; });
        ASSERT_TRUE(RunUntil([&] { return *shown; }));
    }

    // False also when there is no source for the path, so it can't tell a stopped sound from one
    // never started.
    static bool Plays(const std::string& path) {
        const auto source = AudioManager::Instance()->GetMusicByPath(path);
        return source && source->IsPlaying();
    }

    // Null unless the stage is built for Platform::Phone.
    SimulatedPhone* phone = nullptr;
    Ref<SceneObject> canvas;
};

}  // namespace pavolia
