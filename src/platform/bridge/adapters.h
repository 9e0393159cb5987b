// The adapters know the Java method names of the native SDK and make the calls. They do not test the platform (the
// facades do), and they pass a `JavaError` on to the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/system/global.h"
#include "engine/system/math.h"
#include "platform/bridge/bridge_types.h"

namespace pavolia {

class Texture;

template <class Derived>
class Adapter {
public:
    static Derived& getInstance() { return Global<Derived>(); }
};

class TovixInternalAdapter : public Adapter<TovixInternalAdapter> {
public:
    void doNewsBlast();
    void cancelShowNewsBlast() {}
    void setGameObjName(const std::string& name);
    void rateUs();
    void dissmissRateUs();
    bool isRated();
    void openUrl(const std::string& url);
    void refreshDCIM(const std::string& filePath);
    /// Empty when the device has no storage.
    std::string getSdcardPath();
    void popAlertDialog(const std::string& message);
    void sendEmail(const std::string& subject, const std::string& message);
    void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& imagePath);
    void showMoreGames();
    void makeToast(const std::string& message);
    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();
    void endSession();
    int listAssetFiles(const std::string& path);

    /// Writes `data` as it is into the album `dir`, named after the local time, and tells the photo library. Returns
    /// the file's path, or nothing when there is no data or no storage, or the write failed.
    std::optional<std::string> saveImageToAlbum(const std::string& dir, std::span<const std::uint8_t> data);
    /// A picture of the whole screen.
    std::shared_ptr<Texture> getTexture2D();
};

class TovixAdsQuorelAdapter : public Adapter<TovixAdsQuorelAdapter> {
public:
    void setGameObjName(const std::string& name);
    std::string getAdid(AdType adType);
    std::string getTestDeviceID();
    std::string getMetaString(const std::string& key);

    // The native side only hands out the ids; showing ads is the work of `AdsManager`.
    bool showAd(AdType) { return false; }
    void removeAd(AdType) {}
    void setPosition(AdType, BannerAdPosition) {}
    Vec2 getBannerSize(AdType) { return {0, 0}; }
};

class TovixAnalyticsAdapter : public Adapter<TovixAnalyticsAdapter> {
public:
    /// Takes `AnalyticsType` flags.
    void startSession(int types);
    void startAllSession();
    void endSession();
    void sendEvent(const std::string& action, const std::string& label);
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   std::int64_t value);
    void sendScreen(const std::string& screenName);
    void setGameObjName(const std::string& name);
};

class TovixPermissionAdapter : public Adapter<TovixPermissionAdapter> {
public:
    /// Takes `PERMISSION` flags.
    void requestRuntimePermissions(int requestCode, std::int64_t permission);
    void setSceneObjectName(const std::string& name);
};

/// The SDK has no more-games manager, so there is nothing to call.
class TovixMoreGamesAdapter : public Adapter<TovixMoreGamesAdapter> {
public:
    void refresh() {}
    void show(MoreGameAnimationType) {}
    void setGameObjName(const std::string&) {}
    std::string getButtonImagePath() { return {}; }
    std::string getDefaultAppIconPath() { return {}; }
    std::string getFirstAppIconPath() { return {}; }
    std::string getSmallButtonImagePath() { return {}; }
    std::vector<std::string> getIconsPath() { return {}; }
};

}  // namespace pavolia
