/*
 * Frame rate and multi-touch are set once, when the component becomes the instance. From its first
 * activation on it listens to `PluginManager`, whose show and remove events both end in
 * `SetCoveredBy`. For a full-screen ad that sends Pause or Resume to the audio object and, for all
 * but the cross-promotion kind, sets the time scale to 0 or 1.
 */
#include "platform/bridge/global_manager.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "platform/bridge/plugin_manager.h"

namespace pavolia {

PAVOLIA_COMPONENT(GlobalManager);
PAVOLIA_COMPONENT(ModuleManager);

void GlobalManager::Describe(Type<GlobalManager>& type) {
    type.Field("frameRate", &GlobalManager::frameRate)
        .Field("multiTouchEnabled", &GlobalManager::multiTouchEnabled)
        .Field("onAppResume", &GlobalManager::onAppResume)
        .Field("adsManager", &GlobalManager::adsManager)
        .Field("audioManager", &GlobalManager::audioManager)
        .Method("OnApplicationWillEnterForeground", &GlobalManager::OnApplicationWillEnterForeground);
}

void GlobalManager::OnCreate() {
    if (!BecomeInstance()) return;
    Application::SetTargetFrameRate(frameRate);
    Input::SetMultiTouch(multiTouchEnabled);

    if (!adsManager) adsManager = SceneObject::Find("[AdsManager]");
    if (!adsManager && Application::Platform() != Platform::Editor) LogError("adsManager is null");
    if (!audioManager) audioManager = SceneObject::Find("[AudioManager]");
}

void GlobalManager::OnActivate() {
    // `exchange` returns the old flag, so a second activation leaves here and the handlers are
    // added on the first one only.
    if (std::exchange(followsAds_, true)) return;
    PluginManager::Instance()->OnAdsShowHandler.Add(this, &GlobalManager::OnAdsShow);
    PluginManager::Instance()->OnAdsRemoveHandler.Add(this, &GlobalManager::OnAdsRemoved);
}

void GlobalManager::OnAdsShow(AdType type) {
    SetCoveredBy(type, true);
}

void GlobalManager::OnAdsRemoved(AdType type) {
    SetCoveredBy(type, false);
}

void GlobalManager::SetCoveredBy(AdType type, bool covered) {
    if (!IsFullScreen(type)) return;
    if (audioManager) audioManager->SendMessage(covered ? "Pause" : "Resume");
    // The cross-promotion ad comes up over a scene change, which goes on behind it.
    if (type != AdType::AdTypeCrosspromoAds) Time::SetScale(covered ? 0 : 1);
}

void ModuleManager::OnCreate() {
    // The name is copied before `BecomeInstance` and put back after it, so the object ends with
    // the name it had, whatever that call does to it.
    const std::string ownName = Object()->name;
    if (BecomeInstance()) Object()->name = ownName;
}

}  // namespace pavolia
