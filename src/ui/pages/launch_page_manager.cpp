/*
 * Launch runs as one routine from the first frame: it sets the frame rate, touch mode and unlock
 * progress, reads the overlay's pictures in the background, applies the sound settings, and last
 * creates the overlay that leads to the home page.
 */
#include "ui/pages/launch_page_manager.h"

#include "core/audio_manager.h"
#include "core/loading.h"
#include "core/unlock_manager.h"
#include "engine/graphics/background_load.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "engine/system/settings.h"
#include "ui/pages/page_names.h"

namespace pavolia {

PAVOLIA_COMPONENT(LaunchPageManager);

void LaunchPageManager::Describe(Type<LaunchPageManager>& type) {
    type.Field("bgVolume", &LaunchPageManager::bgVolume).Field("overlayPictures", &LaunchPageManager::overlayPictures);
}

Routine LaunchPageManager::Launch() {
    Application::SetTargetFrameRate(60);
    Input::SetMultiTouch(false);
    UnlockManager::instance().Init();
    // Held here until the overlay has them, so that making it decodes nothing on the frame.
    std::vector<Shared<Sprite>> pictures;
    co_await LoadAllInBackground(overlayPictures, pictures, 0.12f);
    // The default of 1 leaves the sound on when nothing is stored. A stored 0 mutes, which is what
    // MapUIController writes when its switch is on.
    AudioListener::SetVolume(Settings::GetInt(kAudioSetting, 1) == 0 ? 0 : 1);
    AudioManager::Instance()->SetBgMusicVolume(bgVolume);
    const Ref<Loading> overlay = Loading::Create(kHomePage, 0);
    overlay->isLaunchLoading = true;
    overlay->nextDelay = 2;
}

}  // namespace pavolia
