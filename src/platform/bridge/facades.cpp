/*
 * Stands between the game and the native SDK: on a phone a call goes to its adapter, elsewhere it
 * does nothing or returns an empty text, false, 0 or no value. Showing and removing ads differs,
 * as it goes to the game's `AdsManager` on every platform but the editor. Nothing here catches a
 * `JavaError`, so it reaches the caller.
 */
#include "platform/bridge/facades.h"

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/adapters.h"
#include "platform/bridge/android_helper.h"
#include "platform/bridge/global_manager.h"
#include "platform/bridge/native_messages.h"

namespace pavolia {
namespace {

// Calling one of these creates no Java object; that happens inside the adapter's methods. This is
// why each use tests `OnPhone` first.
constexpr auto Internal = TovixInternalAdapter::getInstance;
constexpr auto Ads = TovixAdsQuorelAdapter::getInstance;
constexpr auto Analytics = TovixAnalyticsAdapter::getInstance;
constexpr auto Permissions = TovixPermissionAdapter::getInstance;

bool OnPhone() {
    return Application::Platform() == Platform::Phone;
}

// The editor gets an empty reference without a log line. Elsewhere a missing object or component
// is logged as an error, and callers treat the empty result as "no ad".
Ref<AdsManager> FindAdsManager() {
    if (Application::Platform() == Platform::Editor) return {};

    const Ref<SceneObject> object = GlobalManager::Instance()->adsManager;
    const Ref<AdsManager> manager = object ? object->GetComponent<AdsManager>() : Ref<AdsManager>();
    if (!manager) LogError("An ad request was dropped: GlobalManager names no ads manager");
    return manager;
}

}  // namespace

void AdsManagerScript::SetSceneObjectName(const std::string& name) {
    if (OnPhone()) Ads().setGameObjName(name);
}

std::string AdsManagerScript::GetAdId(AdType adType) {
    // Off the phone the id is empty, which makes the ad loading skip that ad.
    return OnPhone() ? Ads().getAdid(adType) : "";
}

std::string AdsManagerScript::getTestDeviceId() {
    return OnPhone() ? Ads().getTestDeviceID() : "";
}

std::string AdsManagerScript::GetMetaString(const std::string& key) {
    return OnPhone() ? Ads().getMetaString(key) : "";
}

bool AdsManagerScript::getDebugMode() {
    // Asks the current activity rather than the ads manager. The `&&` keeps Java untouched off the
    // phone, where there may be no runtime and `getObj` would throw.
    return OnPhone() && AndroidHelper::getObj()->Call<bool>("getDebugMode");
}

bool AdsManagerScript::ShowAd(AdType adType) {
    const auto manager = FindAdsManager();
    // False means either that there is no manager or that it did not show the ad; the caller
    // cannot tell which.
    return manager && manager->ShowAds(adType);
}

void AdsManagerScript::RemoveAd(AdType adType) {
    if (const auto manager = FindAdsManager()) manager->RemoveAd(adType);
}

bool AdsManagerScript::ShowInterstitialWithLoading() {
    const auto manager = FindAdsManager();
    return manager && manager->ShowInterstitialWithLoading();
}

void InternalSDKManagerScript::setSceneObjectNameForInternal(const std::string& name) {
    // The setters for sharing, rating and the news blast end in this same Java call on the same
    // object, so they do not set separate names.
    if (OnPhone()) Internal().setGameObjName(name);
}

void InternalSDKManagerScript::doNewsBlast() {
    if (OnPhone()) Internal().doNewsBlast();
}

void InternalSDKManagerScript::rateUs() {
    if (OnPhone()) Internal().rateUs();
}

void InternalSDKManagerScript::refreshDCIM(const std::string& sFileDir) {
    if (OnPhone()) Internal().refreshDCIM(sFileDir);
}

std::string InternalSDKManagerScript::getSDCardPath() {
    return OnPhone() ? Internal().getSdcardPath() : "";
}

void InternalSDKManagerScript::popAlertDialog(const std::string& message) {
    if (OnPhone()) Internal().popAlertDialog(message);
}

void InternalSDKManagerScript::sendEmail(const std::string& subject, const std::string& body) {
    if (OnPhone()) Internal().sendEmail(subject, body);
}

void InternalSDKManagerScript::sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                                   const std::string& imagePath) {
    if (OnPhone()) Internal().sendEmailAndFilePic(subject, message, imagePath);
}

void InternalSDKManagerScript::showMoreGames() {
    if (OnPhone()) Internal().showMoreGames();
}

void InternalSDKManagerScript::makeToast(const std::string& message) {
    if (OnPhone()) Internal().makeToast(message);
}

bool InternalSDKManagerScript::checkNetworkAvailable() {
    return OnPhone() && Internal().checkNetworkAvailable();
}

bool InternalSDKManagerScript::isTablet() {
    return OnPhone() && Internal().isTablet();
}

float InternalSDKManagerScript::densityScale() {
    // Off the phone the scale is 0 rather than 1, so test it before dividing by it.
    return OnPhone() ? Internal().densityScale() : 0;
}

void InternalSDKManagerScript::endSession() {
    if (OnPhone()) Internal().endSession();
}

int InternalSDKManagerScript::listAssetFiles(const std::string& path) {
    return OnPhone() ? Internal().listAssetFiles(path) : 0;
}

void InternalSDKManagerScript::saveToAlbum(std::span<const std::uint8_t> imageBytes, int /*dataLength*/,
                                           const std::string& dir) {
    // The span carries its own size, so the length argument is not used. The path is dropped; use
    // `ShareControllerScript::SaveImage` to learn how the save went.
    if (OnPhone()) Internal().saveImageToAlbum(dir, imageBytes);
}

void ShareControllerScript::SetSceneObjectNameForShare(const std::string& name) {
    // Kept on this side as well, because `SaveImage` sends its result messages from C++ to the
    // object of this name.
    _sceneObjectName = name;
    if (OnPhone()) Internal().setGameObjName(name);
}

void ShareControllerScript::ShareToEmail(const std::string& subject, const std::string& message,
                                         const std::string& imagePath) {
    if (OnPhone()) Internal().sendEmailAndFilePic(subject, message, imagePath);
}

// Reports the outcome twice: as the return value, and as a message to the named scene object. Off
// the phone it returns nothing and sends no message.
std::optional<std::string> ShareControllerScript::SaveImage(const std::string& path,
                                                            std::span<const std::uint8_t> imageBytes, int /*length*/) {
    if (!OnPhone()) return std::nullopt;

    auto saved = Internal().saveImageToAlbum(path, imageBytes);
    // Without a name there is no receiver, so only the return value tells the result.
    if (_sceneObjectName.empty()) return saved;

    if (saved) {
        SendNativeMessage(_sceneObjectName, "OnSaveImageSuccessed", "saved successfully");
    } else {
        SendNativeMessage(_sceneObjectName, "OnSaveImageFailed", "saved failed");
    }
    return saved;
}

void RateToolScript::SetSceneObjectNameForRT(const std::string& name) {
    if (OnPhone()) Internal().setGameObjName(name);
}

void RateToolScript::RateForID(const std::string& /*id*/, const std::string& /*alterMessage*/) {
    // Neither the id nor the message is passed on; the native side gets a plain request to rate.
    if (OnPhone()) Internal().rateUs();
}

bool RateToolScript::HasRated() {
    return OnPhone() && Internal().isRated();
}

void RateToolScript::OpenUrl(const std::string& url) {
    if (OnPhone()) Internal().openUrl(url);
}

void NewsBlastScript::SetSceneObjectNameForNB(const std::string& name) {
    if (OnPhone()) Internal().setGameObjName(name);
}

void NewsBlastScript::StartNews(bool /*isDebugMode*/) {
    // The debug flag has no effect on the call.
    if (OnPhone()) Internal().doNewsBlast();
}

void NewsBlastScript::CancelShowNewsBlast() {
    // The adapter's method is empty, so this call reaches no Java code.
    if (OnPhone()) Internal().cancelShowNewsBlast();
}

RuntimePermissionScript& RuntimePermissionScript::getInstance() {
    return Global<RuntimePermissionScript>();
}

void RuntimePermissionScript::setSceneObjectName(const std::string& name) {
    // Stored on every platform, while the Java side hears of it only on a phone.
    _sceneObjectName = name;
    if (OnPhone()) Permissions().setSceneObjectName(name);
}

void RuntimePermissionScript::requestRuntimePermissions(int requestCode, std::int64_t permission) {
    // One request can ask for several permissions, since the `PERMISSION` flags are joined into
    // one number.
    if (OnPhone()) Permissions().requestRuntimePermissions(requestCode, permission);
}

void AnalyticsSDKScript::StartSession(int types) {
    if (OnPhone()) Analytics().startSession(types);
}

void AnalyticsSDKScript::StartAllSessions() {
    if (OnPhone()) Analytics().startAllSession();
}

void AnalyticsSDKScript::EndSession() {
    if (OnPhone()) Analytics().endSession();
}

void AnalyticsSDKScript::SendEvent(const std::string& action, const std::string& label) {
    if (OnPhone()) Analytics().sendEvent(action, label);
}

void AnalyticsSDKScript::SendEvent(const std::string& category, const std::string& action, const std::string& label,
                                   std::int64_t value) {
    // The four-argument form is separate from the one above: it adds a category in front and a
    // number at the end.
    if (OnPhone()) Analytics().sendEvent(category, action, label, value);
}

}  // namespace pavolia
