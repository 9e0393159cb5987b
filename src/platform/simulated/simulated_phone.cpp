/*
 * Stands in for the Java side of a phone with tables of C++ lambdas. The constructor fills
 * `classes_`; a call then goes through `FindClass` and `GetStatic` to an object, whose `Invoke`
 * looks up the lambda by name and signature. Answers travel the other way as native messages, to
 * the receiver name that the game has set beforehand. The lambdas read the public settings when
 * they are called, so a changed setting acts from the next call on.
 */
#include "platform/simulated/simulated_phone.h"

#include <fmt/ranges.h>

#include <functional>
#include <utility>

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "platform/bridge/android_helper.h"
#include "platform/bridge/native_messages.h"

namespace pavolia {

using std::string;

/// As strict as Java: a call must match a method's name, argument types and result type.
class SimulatedPhone::Object : public JavaObject {
public:
    // The name serves only for error texts and log lines.
    explicit Object(string name) : name_(std::move(name)) {}

    // `std::function` deduces the result and argument types from the lambda, and `Add` builds the
    // signature from them. The body therefore needs one plain call operator, and its exact types
    // are part of the method's key.
    template <class Body>
    Object& Method(const string& name, Body body) {
        return Add(name, std::function(std::move(body)));
    }

    /// A method that has nothing to show here, and only logs that it was called.
    template <class... Args>
    Object& Logged(const string& name) {
        // The full name is put together once, at registration, and the lambda keeps its own copy.
        return Method(name, [what = name_ + "." + name](Args... args) {
            LogInfo("{}({})", what, fmt::join(std::tie(args...), ", "));
        });
    }

protected:
    JavaResult Invoke(const string& method, JavaArguments arguments, JavaType result) override {
        const string key = method + JavaSignature(arguments, result);
        const auto found = methods_.find(key);
        // This also catches a method that exists under the name but with other argument or result
        // types.
        if (found == methods_.end()) throw JavaError(fmt::format("{}.{}: no such method", name_, key));
        return found->second(arguments);
    }

private:
    template <class Result, class... Args>
    Object& Add(const string& name, std::function<Result(Args...)> body) {
        // Default values stand in for the arguments, because the signature must depend on their
        // types alone; otherwise a call with other values would miss the key.
        const std::array<JavaArgument, sizeof...(Args)> kinds{JavaArgument(std::decay_t<Args>())...};
        // Defining the same name and signature again replaces the earlier body, while the same
        // name with another signature lives beside it.
        methods_[name + JavaSignature(kinds, JavaTypeOf<Result>())] = [body](JavaArguments arguments) -> JavaResult {
            // The index sequence pairs `arguments[I]` with the body's parameter number I. The key
            // has matched by then, so each `std::get` asks for the type that is really there.
            const auto call = [&]<std::size_t... I>(std::index_sequence<I...>) {
                return body(std::get<std::decay_t<Args>>(arguments[I])...);
            };
            // A void body has nothing to convert, so an empty result is returned for it.
            if constexpr (std::is_void_v<Result>) {
                call(std::index_sequence_for<Args...>());
                return {};
            } else {
                return call(std::index_sequence_for<Args...>());
            }
        };
        return *this;
    }

    string name_;
    std::map<string, std::function<JavaResult(JavaArguments)>> methods_;
};

// A Java class cut down to one static field, the way by which the bridge reaches the object;
// asking for another field throws.
class SimulatedPhone::Class : public JavaClass {
public:
    Class(string field, std::shared_ptr<JavaObject> value) : field_(std::move(field)), value_(std::move(value)) {}

    std::shared_ptr<JavaObject> GetStatic(const string& field) override {
        if (field != field_) throw JavaError(field + ": no such field");
        return value_;
    }

private:
    string field_;
    std::shared_ptr<JavaObject> value_;
};

SimulatedPhone::SimulatedPhone() : storage(Application::DataDir() + "/storage") {
    AddInternalManager();
    AddAdsManager();
    AddAnalyticsManager();
    AddPermissionManager();
    AddActivities();
}

std::shared_ptr<JavaClass> SimulatedPhone::FindClass(const string& name) {
    const auto found = classes_.find(name);
    if (found == classes_.end()) throw JavaError(name + ": no such class");
    return found->second;
}

// The object is registered before its methods are added. The reference stays good because the
// class in `classes_` owns the object, and it allows the calls to be chained.
SimulatedPhone::Object& SimulatedPhone::AddClass(const string& name, const string& field) {
    const auto object = std::make_shared<Object>(name);
    classes_[name] = std::make_shared<Class>(field, object);
    return *object;
}

void SimulatedPhone::AddInternalManager() {
    // Messages are dropped until `setSceneObjectName` has named a receiver.
    const auto answer = [this](const char* message) {
        if (!internalReceiver_.empty()) PostNativeMessage(internalReceiver_, message, "");
    };
    // `answer` is captured by copy here and below, since the local is gone when this method
    // returns and the lambdas live on in the table.
    const auto rate = [this, answer] {
        answer("willShowStoreProductViewController");
        SimulatedPanel::Show("Alert", "A phone opens the store's rating page here.", [this, answer] {
            // Set before the message goes out, so that a game that reacts to it by calling
            // `isRate` gets true. Until the alert closes the answer is still false.
            rated_ = true;
            answer("dismissedStoreProductViewController");
        });
    };
    // The unused parameters have to stay: three strings are part of the signature under which the
    // method is found.
    const auto share = [this, answer](const string& /*subject*/, const string& /*message*/, const string& imagePath) {
        LogInfo("Sharing {}", imagePath);
        answer(sharingWorks ? "OnShareSuccessed" : "OnShareFailed");
    };
    const auto toast = [this](const string& message) {
        // A new toast takes the place of the last one, so they never pile up.
        if (toast_) toast_->Close();
        toast_ = SimulatedPanel::Show("Toast", message);
    };

    // The literals decide the result types: `densityScale` with 2.0 in place of 2.0f would no
    // longer match a caller that asks for a float. For the same reason texts are returned as
    // `JavaString`.
    AddClass(AndroidHelper::kInternalManagerClass, "instance")
        .Method("setSceneObjectName", [this](const string& name) { internalReceiver_ = name; })
        .Method("popAlertDialog", [](const string& message) { SimulatedPanel::Show("Alert", message); })
        .Method("makeToast", toast)
        .Method("rateUs", rate)
        .Method("isRate", [this] { return rated_; })
        .Method("sendEmailAndFilePic", share)
        .Method("doNewsBlast", [answer] { answer("NBViewDidNotShow"); })
        .Method("getSdCardPath", [this] { return JavaString(storage.string()); })
        .Method("checkNetworkAvailable", [] { return true; })
        .Method("isTablet", [] { return false; })
        .Method("densityScale", [] { return 2.0f; })
        .Method("listAssetFiles", [](const string& /*path*/) { return 0; })
        .Logged("dissmissRateUs")
        .Logged<string>("openUrl")
        .Logged<string>("refreshDCIM")
        .Logged<string, string>("sendMailByIntent")
        .Logged("showMoreGame")
        .Logged("endSession");
}

void SimulatedPhone::AddAdsManager() {
    // The game passes the ad type as a number. A type without an entry in `adIds` yields an empty
    // string, as the lookup adds one.
    AddClass(AndroidHelper::kAdsManagerClass, "instance")
        .Method("getAdid", [this](int adType) { return JavaString(adIds[static_cast<AdType>(adType)]); })
        .Method("getTestDeviceid", [] { return JavaString("simulated-phone"); })
        .Method("getMetaString", [](const string& /*key*/) { return JavaString(); })
        .Logged<string>("setGameObjName");
}

void SimulatedPhone::AddAnalyticsManager() {
    // `sendEvent` is there twice, with two and with four arguments; the signatures keep the two
    // apart.
    AddClass(AndroidHelper::kAnalyticsManagerClass, "instance")
        .Logged<int>("startSession")
        .Logged("startAllSessions")
        .Logged("endSession")
        .Logged<string, string>("sendEvent")
        .Logged<string, string, string, std::int64_t>("sendEvent")
        .Logged<string>("sendScreenEvent")
        .Logged<string>("setGameObjName");
}

void SimulatedPhone::AddPermissionManager() {
    // Every permission gets the same answer, by `grantsPermissions`. The request code goes back as
    // text, so that the game can tell its requests apart: code 7 returns as "7".
    const auto request = [this](int requestCode, std::int64_t /*permission*/) {
        const char* answer = grantsPermissions ? "onPermissionGranted" : "onPermissionDenied";
        PostNativeMessage(permissionReceiver_, answer, std::to_string(requestCode));
    };
    // The receiver has to be set before the first request, because the answer is addressed to it.
    AddClass(AndroidHelper::kPermissionManagerClass, "instance")
        .Method("setSceneObjectName", [this](const string& name) { permissionReceiver_ = name; })
        .Method("requestRuntimePermissionsForQuorel3D", request);
}

void SimulatedPhone::AddActivities() {
    // The ready call is only logged, while the player class below acts on the real application
    // when told to quit.
    AddClass(AndroidHelper::kLaunchActivityClass, "actInstance").Logged("quorelIsReady");
    AddClass(AndroidHelper::kPlayerClass, "currentActivity")
        .Method("getDebugMode", [this] { return debugMode; })
        .Method("quitGame", [] { Application::Quit(); });
}

}  // namespace pavolia
