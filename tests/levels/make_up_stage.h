// The make-up level as a child reaches it: its story skipped, and the grotto's potion popup a tap away.
#pragma once

#include "engine/scene/scene_object.h"
#include "levels/make_up/magic_bottle_popup_controller.h"
#include "support/engine_test.h"

namespace pavolia {

class MakeUpStage : public EngineTest {
protected:
    MakeUpStage() { frameTime = 1.0f / 30; }

    void StartAndSkipStory() { SkipStoryOf("Level1", 0.3f, 3); }

    Ref<MagicBottlePopupController> OpenGrotto() {
        Tap("BottleTool");
        RunFor(2);
        return SceneObject::FindComponent<MagicBottlePopupController>();
    }
};

}  // namespace pavolia
