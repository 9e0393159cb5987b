/*
 * Calls the platform adapters against a real Java machine and checks what arrives on the Java
 * side. Most calls go from an adapter through AndroidHelper's runtime to Java classes that note
 * them in a journal, and Calls fetches that text and starts it afresh. The machine and the journal
 * outlast a single test, so the fixture empties the journal before each one. Answers from Java
 * threads wait for the next Step, which hands them over on the main thread.
 */
#include <thread>

#include "platform/bridge/adapters.h"
#include "platform/bridge/android_helper.h"
#include "platform/bridge/plugin_manager.h"
#include "platform/java/jni_runtime.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// A process can start only one, so the tests share it.
JavaVM& Machine() {
    // Made on first use and kept until the process ends. If starting fails, the exception leaves
    // the variable unset, and the next call tries again.
    static JavaVM* const machine = [] {
        // The options are arrays and not literals because JNI wants pointers to writable
        // characters. They need to last just until the machine has been created.
        char classPath[] = "-Djava.class.path=" JAVA_CLASS_PATH;
        // Makes the machine check the JNI calls themselves, so misuse is reported that might
        // otherwise pass unnoticed.
        char check[] = "-Xcheck:jni";
        JavaVMOption options[] = {{.optionString = classPath}, {.optionString = check}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_1_6, .nOptions = std::size(options), .options = options};
        JavaVM* started = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&started, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start Java");
        return started;
    }();
    return *machine;
}

class JniTest : public EngineTest {
protected:
    JniTest() : EngineTest(Platform::Phone) {
        // The members are built before this body runs, so java is ready here. It has to be set
        // before a test touches an adapter, as the adapters reach Java through it.
        AndroidHelper::SetRuntime(java);
        // Throws away what an earlier test left in the shared journal.
        Calls();
    }

    std::shared_ptr<JavaObject> Journal() { return java->FindClass("com.pavolia.Journal")->GetStatic("instance"); }
    /// What has arrived on the Java side since the last time.
    std::string Calls() { return Journal()->Call<JavaString>("take").value(); }

    std::shared_ptr<JavaRuntime> java = MakeJniRuntime(Machine());
};

TEST_F(JniTest, TheInternalManagerGetsItsCalls) {
    auto& adapter = TovixInternalAdapter::getInstance();
    adapter.doNewsBlast();
    adapter.setGameObjName("Hub");
    adapter.rateUs();
    adapter.dissmissRateUs();
    adapter.openUrl("url");
    adapter.refreshDCIM("file");
    adapter.popAlertDialog("alert");
    adapter.sendEmail("subject", "body");
    ShareControllerScript().ShareToAll("message", "picture");
    ShareControllerScript().ShareToEmail("subject", "message", "picture");
    InternalSDKManagerScript().sendEmailAndFilePic("subject", "message", "picture");
    adapter.showMoreGames();
    adapter.makeToast("toast");
    adapter.endSession();
    // Java methods are found by name at run time, so the spelling counts, "dissmissRateUs"
    // included. Some names differ from the C++ side: sendEmail arrives as sendMailByIntent and
    // setGameObjName as setSceneObjectName. ShareToAll passes no subject, hence the gap before its
    // first comma.
    EXPECT_EQ(Calls(),
              "internal.doNewsBlast[] internal.setSceneObjectName[Hub] internal.rateUs[] internal.dissmissRateUs[] "
              "internal.openUrl[url] internal.refreshDCIM[file] internal.popAlertDialog[alert] "
              "internal.sendMailByIntent[subject, body] internal.sendEmailAndFilePic[, message, picture] "
              "internal.sendEmailAndFilePic[subject, message, picture] "
              "internal.sendEmailAndFilePic[subject, message, picture] "
              "internal.showMoreGame[] internal.makeToast[toast] internal.endSession[]");

    EXPECT_TRUE(adapter.isRated());
    EXPECT_TRUE(adapter.checkNetworkAvailable());
    EXPECT_FALSE(adapter.isTablet());
    EXPECT_EQ(adapter.densityScale(), 2.5f);
    EXPECT_EQ(adapter.listAssetFiles("four"), 4);
    EXPECT_FALSE(adapter.saveImageToAlbum("Album", std::array<std::uint8_t, 1>{})) << "the storage path is null";
}

TEST_F(JniTest, TheActivitiesAndTheAdsAndAnalyticsManagersGetTheirCalls) {
    const auto hub = PluginManager::Instance();
    hub->QuitGame();
    // The first two entries come from fetching the hub, before QuitGame adds its own. The inner
    // brackets are part of the object's name.
    EXPECT_EQ(Calls(), "ads.setGameObjName[[PluginManager]] launch.quorelIsReady[] launch.quitGame[]");

    hub->analyticsPlugin().StartSession(AnalyticsType::AT_NATIVE);
    hub->analyticsPlugin().StartAllSessions();
    hub->analyticsPlugin().SendEvent("action", "label");
    // The value does not fit in 32 bits, so it would arrive changed if any step on the way
    // narrowed it to an int.
    hub->analyticsPlugin().SendEvent("category", "action", "label", -5'000'000'000);
    hub->analyticsPlugin().EndSession();
    TovixAnalyticsAdapter::getInstance().sendScreen("Map");
    TovixAnalyticsAdapter::getInstance().setGameObjName("Hub");
    EXPECT_EQ(Calls(),
              "analytics.startSession[2] analytics.startAllSessions[] analytics.sendEvent[action, label] "
              "analytics.sendEvent[category, action, label, -5000000000] analytics.endSession[] "
              "analytics.sendScreenEvent[Map] analytics.setGameObjName[Hub]");

    EXPECT_EQ(hub->adsPlugin().GetAdId(AdType::AdTypeRewardedAds), "id-2724");
    EXPECT_EQ(hub->adsPlugin().getTestDeviceId(), "device");
    EXPECT_TRUE(hub->adsPlugin().getDebugMode());
}

TEST_F(JniTest, TextBeyondAsciiCrossesBothWays) {
    // é and 广 take one unit each and 🐚 takes a pair, which makes 4, whereas the same text has 9
    // bytes in UTF-8.
    EXPECT_EQ(TovixInternalAdapter::getInstance().listAssetFiles("é广🐚"), 4) << "in UTF-16 units";
    // The upper-case É shows that Java read real letters. JNI's own string form writes 🐚 as two
    // halves of three bytes each, so plain UTF-8 handed over as it is would not survive.
    EXPECT_EQ(TovixAdsQuorelAdapter::getInstance().getMetaString("zoé 广告 🐚"), "ZOÉ 广告 🐚");
}

TEST_F(JniTest, AnAnswerFromAJavaThreadReachesTheHubOnTheMainThread) {
    const auto hub = PluginManager::Instance();
    std::optional<std::thread::id> grantedOn;
    hub->SetPermissionAction(hub, [&](bool granted) {
        if (granted) grantedOn = std::this_thread::get_id();
    });
    hub->RequestPermission();
    // The 1 has to be 64 bits wide before it is shifted by 40. With the camera's 4 added, Java
    // must see 1099511627776 + 4 = 1099511627780.
    hub->permissiom().requestRuntimePermissions(7, std::int64_t{1} << 40 | PERMISSION::kCamera);
    EXPECT_THAT(Calls(), AllOf(HasSubstr("ForQuorel3D[100, 8388608]"), HasSubstr("ForQuorel3D[7, 1099511627780]")));
    // The answer must not run the action on the Java thread, so nothing is set until Step. A
    // refusal would leave it unset too, and the last check would then fail.
    EXPECT_FALSE(grantedOn);
    Step();
    EXPECT_EQ(grantedOn, std::this_thread::get_id());
}

TEST_F(JniTest, WhatIsMissingOrThrownIsAClearError) {
    const auto type = java->FindClass("com.pavolia.Journal");
    // The signature is built from the C++ types: an int argument and no result give (I)V. That is
    // why take, which exists but returns a string, is not found when asked for an int. A field
    // that exists but holds null has its own message.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { java->FindClass("com.pavolia.Nothing"); }, "com.pavolia.Nothing: java.lang.NoClassDefFoundError"},
        {[&] { type->GetStatic("nothing"); }, "Journal.nothing: java.lang.NoSuchFieldException"},
        {[&] { type->GetStatic("nobody"); }, "Journal.nobody is null"},
        {[&] { Journal()->Call("fly", 1); }, "Journal.instance.fly(I)V: java.lang.NoSuchMethodError"},
        {[&] { Journal()->Call<int>("take"); }, "take()I: java.lang.NoSuchMethodError"},
        {[&] { Journal()->Call("fail", "oops"); }, "IllegalStateException: oops"},
    };
    for (const auto& [call, message] : cases) EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(message)));
}

TEST_F(JniTest, NoReferenceOutlivesItsCall) {
    // Each round covers a returned string, a thrown exception and a plain call, since the failing
    // path has to release its references too. One left behind would keep its Java object from
    // being collected.
    for (int i = 0; i < 100; ++i) {
        Journal()->Call<JavaString>("echo", "text");
        EXPECT_THROW(Journal()->Call("fail", "text"), JavaError);
        Journal()->Call("renew");
    }
    EXPECT_EQ(Journal()->Call<int>("countHeld"), 0);
}

}  // namespace
}  // namespace pavolia
