/*
 * Reads the SDK's objects from static Java fields through the current runtime. The managers are
 * fetched at first use and then kept in the one global helper, which owns them.
 */
#include "platform/bridge/android_helper.h"

#include "engine/system/global.h"

namespace pavolia {

AndroidHelper& AndroidHelper::getInstance() {
    return Global<AndroidHelper>();
}

void AndroidHelper::SetRuntime(std::shared_ptr<JavaRuntime> runtime) {
    // Clears the cached objects along with the old runtime, so none of them outlives its
    // environment. References handed out earlier must not be used after this.
    getInstance() = {};
    getInstance().runtime_ = std::move(runtime);
}

JavaObject& AndroidHelper::getInternalManagerAndroidObject() {
    return Manager(getInstance().internalManager_, kInternalManagerClass);
}

JavaObject& AndroidHelper::getAdsManagerAndroidObject() {
    return Manager(getInstance().adsManager_, kAdsManagerClass);
}

JavaObject& AndroidHelper::getAnalyticsManagerAndroidObject() {
    return Manager(getInstance().analyticsManager_, kAnalyticsManagerClass);
}

JavaObject& AndroidHelper::getPermissionManagerAndroidObject() {
    return Manager(getInstance().permissionManager_, kPermissionManagerClass);
}

std::shared_ptr<JavaObject> AndroidHelper::getLaunchActivity() {
    return ReadStatic(kLaunchActivityClass, "actInstance");
}

std::shared_ptr<JavaObject> AndroidHelper::getObj() {
    return ReadStatic(kPlayerClass, "currentActivity");
}

JavaObject& AndroidHelper::getAndroidJavaObject() {
    if (!activity_) activity_ = getObj();
    return *activity_;
}

std::shared_ptr<JavaObject> AndroidHelper::ReadStatic(const char* className, const char* field) {
    const auto& runtime = getInstance().runtime_;
    if (!runtime) throw JavaError("there is no Java environment");
    return runtime->FindClass(className)->GetStatic(field);
}

JavaObject& AndroidHelper::Manager(std::shared_ptr<JavaObject>& cached, const char* className) {
    // If the read throws, `cached` stays empty and the next call tries again.
    if (!cached) cached = ReadStatic(className, "instance");
    return *cached;
}

}  // namespace pavolia
