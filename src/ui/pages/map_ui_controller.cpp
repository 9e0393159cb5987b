/*
 * ShowUI drops the buttons in and then ties the sound switch to the stored setting. OnAudioChange
 * applies a change to the listener and saves it for LaunchPageManager to read at the next launch.
 * Switch and setting run opposite ways: on means muted and is stored as 0.
 */
#include "ui/pages/map_ui_controller.h"

#include "core/audio_manager.h"
#include "core/unlock_manager.h"
#include "engine/canvas/button.h"
#include "engine/scene/type.h"
#include "engine/system/settings.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

constexpr float kFirstRowY = -60;
constexpr float kSecondRowY = -170;

void DropIn(Ref<SceneObject> button, float y, float delay) {
    tween::AnchorY(button, y, 0.2f).With(Ease::OutBack).Delay(delay);
}

}  // namespace

PAVOLIA_COMPONENT(MapUIController);

void MapUIController::Describe(Type<MapUIController>& type) {
    type.Field("btnSound", &MapUIController::btnSound)
        .Field("btnHome", &MapUIController::btnHome)
        .Field("btnMoregame", &MapUIController::btnMoregame);
}

Routine MapUIController::ShowUI() {
    co_await Wait(0.1f);
    // The drops are not awaited; their delays stagger them by 0.1 s.
    DropIn(btnHome, kFirstRowY, /*delay=*/0);
    DropIn(btnMoregame, kSecondRowY, /*delay=*/0.1f);
    DropIn(btnSound->Object(), kFirstRowY, /*delay=*/0.2f);
    for (const float delay : {0.0f, 0.2f, 0.4f}) PlayEffect(kSlideSound, delay);

    btnSound->SetOn(Settings::GetInt(kAudioSetting, 1) == 0);
    // Added after the switch has its stored state, so that setting it up does not run the handler
    // with its sound and save.
    btnSound->onValueChanged.Add(this, &MapUIController::OnAudioChange);
}

void MapUIController::OnAudioChange(bool muted) {
    btnSound->SetOn(muted);
    AudioListener::SetVolume(muted ? 0 : 1);
    // After the volume, so that switching the sound on is heard.
    PlayEffect(kButtonSound);
    Settings::SetInt(kAudioSetting, muted ? 0 : 1);
    Settings::Save();
}

}  // namespace pavolia
