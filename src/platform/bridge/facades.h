// The game's side of the native SDK; `PluginManager` owns one facade of each kind. Off a phone their operations do
// nothing and return "", false, 0 or nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/bridge/bridge_types.h"

namespace pavolia {

class AdsManagerScript {
public:
    void SetSceneObjectName(const std::string& name);
    std::string GetAdId(AdType adType);
    std::string getTestDeviceId();
    std::string GetMetaString(const std::string& key);
    bool getDebugMode();
    void QuorelIsReady() {}

    // These go to the ads manager that `GlobalManager` names, on every platform but the editor.
    bool ShowAd(AdType adType);
    void RemoveAd(AdType adType);
    bool ShowInterstitialWithLoading();
};

class InternalSDKManagerScript {
public:
    void setSceneObjectNameForInternal(const std::string& name);
    void doNewsBlast();
    void rateUs();
    void refreshDCIM(const std::string& sFileDir);
    std::string getSDCardPath();
    void popAlertDialog(const std::string& message);
    void sendEmail(const std::string& subject, const std::string& body);
    void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& imagePath);
    void showMoreGames();
    void makeToast(const std::string& message);
    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();
    void endSession();
    int listAssetFiles(const std::string& path);
    void saveToAlbum(std::span<const std::uint8_t> imageBytes, int dataLength, const std::string& dir);
};

/// The answers come back as the hub's share and picture-save events.
class ShareControllerScript {
public:
    void SetSceneObjectNameForShare(const std::string& name);

    // The phone's own chooser picks the app, so the four are one.
    void ShareToFacebook(const std::string& message, const std::string& imagePath) { ShareToAll(message, imagePath); }
    void ShareToTwitter(const std::string& message, const std::string& imagePath) { ShareToAll(message, imagePath); }
    void ShareToInstagram(const std::string& message, const std::string& imagePath) { ShareToAll(message, imagePath); }
    void ShareToAll(const std::string& message, const std::string& imagePath) { ShareToEmail("", message, imagePath); }
    void ShareToEmail(const std::string& subject, const std::string& message, const std::string& imagePath);

    /// Saves all of `imageBytes` into the album named `path` and returns the file's path.
    std::optional<std::string> SaveImage(const std::string& path, std::span<const std::uint8_t> imageBytes, int length);

private:
    std::string _sceneObjectName;
};

class RateToolScript {
public:
    void SetSceneObjectNameForRT(const std::string& name);
    /// The native side knows the game's id and has its own wording.
    void RateForID(const std::string& id, const std::string& alterMessage);
    bool HasRated();
    void OpenUrl(const std::string& url);
};

class NewsBlastScript {
public:
    void SetSceneObjectNameForNB(const std::string& name);
    void StartNews(bool isDebugMode);
    void CancelShowNewsBlast();
};

class RuntimePermissionScript {
public:
    static RuntimePermissionScript& getInstance();

    void setSceneObjectName(const std::string& name);
    const std::string& sceneObjectName() const { return _sceneObjectName; }
    /// Takes `PERMISSION` flags.
    void requestRuntimePermissions(int requestCode, std::int64_t permission);

private:
    std::string _sceneObjectName;
};

class AnalyticsSDKScript {
public:
    /// Takes `AnalyticsType` flags.
    void StartSession(int types);
    void StartAllSessions();
    void EndSession();
    void SendEvent(const std::string& action, const std::string& label);
    void SendEvent(const std::string& category, const std::string& action, const std::string& label,
                   std::int64_t value);
    void SendScreenEvent(const std::string& /*screenName*/) {}
};

/// The SDK has no more-games manager, so this one is neutral on a phone too.
class MoreGameManagerScript {
public:
    void setSceneObjectNameForMGM(const std::string& /*name*/) {}
    void refresh() {}
    void show(MoreGameAnimationType /*animation*/) {}
    std::string getButtonImagePath() { return {}; }
    std::string getDefaultAppIconPath() { return {}; }
    std::string getFirstAppIconPath() { return {}; }
    std::string getSmallButtonImagePath() { return {}; }
    std::vector<std::string> getIconsPath() { return {}; }
};

}  // namespace pavolia
