// Applies the app-wide settings, and stops sound and game time while a full-screen ad covers the game.
#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "platform/bridge/bridge_types.h"

namespace pavolia {

class GlobalManager : public Singleton<GlobalManager> {
public:
    static void Describe(Type<GlobalManager>& type);

    /// A message of the native side.
    void OnApplicationWillEnterForeground() { onAppResume.Raise(); }
    void OnAdsShow(AdType type);
    void OnAdsRemoved(AdType type);

    int frameRate = 60;
    bool multiTouchEnabled = false;
    Event<> onAppResume;
    // Left unset, these two are looked up by name at creation, so their objects must come first.
    Ref<SceneObject> adsManager;
    Ref<SceneObject> audioManager;

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    void SetCoveredBy(AdType type, bool covered);

    bool followsAds_ = false;
};

/// The place for switching between game modules. This game is a single one.
class ModuleManager : public Singleton<ModuleManager> {
public:
    void EnterModule(const std::string& /*moduleName*/, bool /*isShowAds*/) {}

protected:
    void OnCreate() override;
};

}  // namespace pavolia
