/*
 * Answers a tap with a voice, a hit sound and a 0.5 s wobble, and disables itself until the wobble
 * ends so that wobbles do not overlap.
 */
#include "ui/pages/logo_controller.h"

#include "core/audio_manager.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace pavolia {

PAVOLIA_COMPONENT(LogoController);

void LogoController::OnPointerClick(PointerEvent&) {
    constexpr Vec3 kRest{1};
    constexpr Vec3 kSquash{0.05f, -0.05f, 0};

    SetEnabled(false);
    AudioManager::Instance()->PlayMusic("Home/femalelogo0011", 1, /*isLoop=*/false, /*dontDestroy=*/true);
    // The scale goes to (1.05, 0.95, 1), then (0.95, 1.05, 1), then back to 1.
    Sequence(Object())
        .Append(tween::Scale(Object(), kRest + kSquash, 0.15f))
        .Append(tween::Scale(Object(), kRest - kSquash, 0.2f))
        .Append(tween::Scale(Object(), kRest, 0.15f))
        .OnComplete(this, [this] { SetEnabled(true); });
    PlayEffect("Home/logohit");
}

}  // namespace pavolia
