#include "platform/bridge/android_helper.h"

#include "engine/system/global.h"

namespace pavolia {

AndroidHelper& AndroidHelper::getInstance() {
    return Global<AndroidHelper>();
}

void AndroidHelper::SetRuntime(std::shared_ptr<JavaRuntime> runtime) {
    getInstance() = {};
    getInstance()._runtime = std::move(runtime);
}

JavaObject& AndroidHelper::getInternalManagerAndroidObject() {
    return Manager(getInstance()._internalManager, kInternalManagerClass);
}

JavaObject& AndroidHelper::getAdsManagerAndroidObject() {
    return Manager(getInstance()._adsManager, kAdsManagerClass);
}

JavaObject& AndroidHelper::getAnalyticsManagerAndroidObject() {
    return Manager(getInstance()._analyticsManager, kAnalyticsManagerClass);
}

JavaObject& AndroidHelper::getPermissionManagerAndroidObject() {
    return Manager(getInstance()._permissionManager, kPermissionManagerClass);
}

std::shared_ptr<JavaObject> AndroidHelper::getLaunchActivity() {
    return ReadStatic(kLaunchActivityClass, "actInstance");
}

std::shared_ptr<JavaObject> AndroidHelper::getObj() {
    return ReadStatic(kPlayerClass, "currentActivity");
}

JavaObject& AndroidHelper::getAndroidJavaObject() {
    if (!_activity) _activity = getObj();
    return *_activity;
}

std::shared_ptr<JavaObject> AndroidHelper::ReadStatic(const char* className, const char* field) {
    const auto& runtime = getInstance()._runtime;
    if (!runtime) throw JavaError("there is no Java environment");
    return runtime->FindClass(className)->GetStatic(field);
}

JavaObject& AndroidHelper::Manager(std::shared_ptr<JavaObject>& cached, const char* className) {
    if (!cached) cached = ReadStatic(className, "instance");
    return *cached;
}

}  // namespace pavolia
