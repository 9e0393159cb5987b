/*
 * Turns C++ calls into calls on the Java manager objects that `AndroidHelper` finds. Methods are
 * picked by name at run time, so a misspelt name compiles and shows up only when it is called.
 * Most methods only pass their arguments on. Saving a picture also writes a file from C++, and the
 * screen picture makes no Java call.
 */
#include "platform/bridge/adapters.h"

#include "engine/graphics/display.h"
#include "engine/graphics/texture.h"
#include "platform/bridge/album.h"
#include "platform/bridge/android_helper.h"

namespace pavolia {
namespace {

// These are functions, not objects: the manager is looked up at each call, so an adapter never
// holds on to one from an earlier Java environment.
constexpr auto Internal = AndroidHelper::getInternalManagerAndroidObject;
constexpr auto Ads = AndroidHelper::getAdsManagerAndroidObject;
constexpr auto Analytics = AndroidHelper::getAnalyticsManagerAndroidObject;
constexpr auto Permissions = AndroidHelper::getPermissionManagerAndroidObject;

}  // namespace

void TovixInternalAdapter::doNewsBlast() {
    Internal().Call("doNewsBlast");
}

void TovixInternalAdapter::setGameObjName(const std::string& name) {
    // The Java name differs from the C++ one here, and the ads and analytics managers call theirs
    // "setGameObjName". The strings must follow the Java side.
    Internal().Call("setSceneObjectName", name);
}

void TovixInternalAdapter::rateUs() {
    Internal().Call("rateUs");
}

void TovixInternalAdapter::dissmissRateUs() {
    // The double "s" belongs to the Java method's name, so the string must keep it.
    Internal().Call("dissmissRateUs");
}

bool TovixInternalAdapter::isRated() {
    return Internal().Call<bool>("isRate");
}

void TovixInternalAdapter::openUrl(const std::string& url) {
    Internal().Call("openUrl", url);
}

void TovixInternalAdapter::refreshDCIM(const std::string& filePath) {
    Internal().Call("refreshDCIM", filePath);
}

std::string TovixInternalAdapter::getSdcardPath() {
    // A Java string may be null; that becomes an empty text, which `saveImageToAlbum` reads as
    // having no storage.
    return Internal().Call<JavaString>("getSdCardPath").value_or("");
}

void TovixInternalAdapter::popAlertDialog(const std::string& message) {
    Internal().Call("popAlertDialog", message);
}

void TovixInternalAdapter::sendEmail(const std::string& subject, const std::string& message) {
    Internal().Call("sendMailByIntent", subject, message);
}

void TovixInternalAdapter::sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                               const std::string& imagePath) {
    Internal().Call("sendEmailAndFilePic", subject, message, imagePath);
}

void TovixInternalAdapter::showMoreGames() {
    Internal().Call("showMoreGame");
}

void TovixInternalAdapter::makeToast(const std::string& message) {
    Internal().Call("makeToast", message);
}

bool TovixInternalAdapter::checkNetworkAvailable() {
    return Internal().Call<bool>("checkNetworkAvailable");
}

bool TovixInternalAdapter::isTablet() {
    return Internal().Call<bool>("isTablet");
}

float TovixInternalAdapter::densityScale() {
    return Internal().Call<float>("densityScale");
}

void TovixInternalAdapter::endSession() {
    Internal().Call("endSession");
}

int TovixInternalAdapter::listAssetFiles(const std::string& path) {
    return Internal().Call<int>("listAssetFiles", path);
}

std::optional<std::string> TovixInternalAdapter::saveImageToAlbum(const std::string& dir,
                                                                  std::span<const std::uint8_t> data) {
    const std::string storage = getSdcardPath();
    // Without this test an empty storage path would turn the folder into "/" + `dir`, at the root
    // of the file system.
    if (data.empty() || storage.empty()) return std::nullopt;

    // With storage "/sdcard" and `dir` "Pets" the file becomes something like
    // "/sdcard/Pets/20240131235959.png".
    auto path = WriteAlbumPicture(storage + "/" + dir, std::time(nullptr), data);
    // The refresh must follow the write and use the returned path, which may carry a suffix such
    // as "_1" when the plain name was taken.
    if (path) refreshDCIM(*path);
    return path;
}

std::shared_ptr<Texture> TovixInternalAdapter::getTexture2D() {
    return std::make_shared<Texture>(Display::ReadScreen());
}

void TovixAdsQuorelAdapter::setGameObjName(const std::string& name) {
    Ads().Call("setGameObjName", name);
}

std::string TovixAdsQuorelAdapter::getAdid(AdType adType) {
    // The ad type crosses as its number, so an interstitial is asked for as 2722. A null answer
    // becomes an empty id, which the loading code takes as "no such ad".
    return Ads().Call<JavaString>("getAdid", static_cast<int>(adType)).value_or("");
}

std::string TovixAdsQuorelAdapter::getTestDeviceID() {
    return Ads().Call<JavaString>("getTestDeviceid").value_or("");
}

std::string TovixAdsQuorelAdapter::getMetaString(const std::string& key) {
    return Ads().Call<JavaString>("getMetaString", key).value_or("");
}

void TovixAnalyticsAdapter::startSession(int types) {
    // Flags are joined into one number: `AT_NATIVE` and `AT_SERVICE_B` give 2 + 4 = 6.
    Analytics().Call("startSession", types);
}

void TovixAnalyticsAdapter::startAllSession() {
    Analytics().Call("startAllSessions");
}

void TovixAnalyticsAdapter::endSession() {
    Analytics().Call("endSession");
}

void TovixAnalyticsAdapter::sendEvent(const std::string& action, const std::string& label) {
    Analytics().Call("sendEvent", action, label);
}

void TovixAnalyticsAdapter::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                      std::int64_t value) {
    // Shares its Java name with the two-argument form, so the arguments alone tell the two apart.
    // Their number, order and types matter.
    Analytics().Call("sendEvent", category, action, label, value);
}

void TovixAnalyticsAdapter::sendScreen(const std::string& screenName) {
    Analytics().Call("sendScreenEvent", screenName);
}

void TovixAnalyticsAdapter::setGameObjName(const std::string& name) {
    Analytics().Call("setGameObjName", name);
}

void TovixPermissionAdapter::requestRuntimePermissions(int requestCode, std::int64_t permission) {
    // The flags arrive joined: `kCamera` and `kRecordAudio` make 4 + 256 = 260.
    Permissions().Call("requestRuntimePermissionsForQuorel3D", requestCode, permission);
}

void TovixPermissionAdapter::setSceneObjectName(const std::string& name) {
    Permissions().Call("setSceneObjectName", name);
}

}  // namespace pavolia
