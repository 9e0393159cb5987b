// Finds the Java objects of the native SDK and keeps the managers among them. Every accessor throws `JavaError` when
// its object cannot be reached.
#pragma once

#include <memory>

#include "platform/bridge/java_interop.h"

namespace pavolia {

class AndroidHelper {
public:
    static constexpr const char* kInternalManagerClass = "com.common.android.InternalInterfaceManager";
    static constexpr const char* kAdsManagerClass = "com.common.ads.AdsManager";
    static constexpr const char* kAnalyticsManagerClass = "com.common.android.analyticscenter.AnalyticsManager";
    static constexpr const char* kPermissionManagerClass = "com.common.android.permission.PermissionHelper";
    static constexpr const char* kLaunchActivityClass = "com.common.android.LaunchActivity";
    static constexpr const char* kPlayerClass = "com.pavolia.Player";

    static AndroidHelper& getInstance();

    /// Puts a Java environment behind the bridge, for as long as the engine runs.
    static void SetRuntime(std::shared_ptr<JavaRuntime> runtime);

    static JavaObject& getInternalManagerAndroidObject();
    static JavaObject& getAdsManagerAndroidObject();
    static JavaObject& getAnalyticsManagerAndroidObject();
    static JavaObject& getPermissionManagerAndroidObject();
    /// The SDK has no more-games manager.
    static JavaObject* getMoregamesManagerAndroidObject() { return nullptr; }

    static std::shared_ptr<JavaObject> getLaunchActivity();
    /// The current activity, fetched anew: Android may have replaced it.
    static std::shared_ptr<JavaObject> getObj();
    /// The activity that was current at the first call.
    JavaObject& getAndroidJavaObject();

private:
    static std::shared_ptr<JavaObject> ReadStatic(const char* className, const char* field);
    static JavaObject& Manager(std::shared_ptr<JavaObject>& cached, const char* className);

    std::shared_ptr<JavaRuntime> runtime_;
    std::shared_ptr<JavaObject> internalManager_;
    std::shared_ptr<JavaObject> adsManager_;
    std::shared_ptr<JavaObject> analyticsManager_;
    std::shared_ptr<JavaObject> permissionManager_;
    std::shared_ptr<JavaObject> activity_;
};

}  // namespace pavolia
