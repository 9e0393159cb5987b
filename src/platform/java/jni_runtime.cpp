/*
 * Implements the bridge's Java interfaces on JNI. Each operation opens a `JniScope`, which
 * supplies the thread's environment and frees the local references at its end. What has to outlive
 * the scope is copied into a `std::string` or held by a `JniHandle` as a global reference. `Check`
 * turns a pending Java exception into a `JavaError`. The other direction is `SendMessageFromJava`,
 * registered when the runtime is made, which queues messages for the main thread.
 */
#include "platform/java/jni_runtime.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "platform/bridge/android_helper.h"
#include "platform/bridge/native_messages.h"

namespace pavolia {
namespace {

// Gives null for a thread that the Java machine does not know; it does not attach the thread.
JNIEnv* AttachedEnv(JavaVM& vm) {
    void* env = nullptr;
    return vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

/// One piece of work with Java. The game's thread never returns to Java, so nothing else would free the local
/// references that the work makes.
class JniScope {
public:
    explicit JniScope(JavaVM& vm) : JniScope(AttachedEnv(vm)) {}

    explicit JniScope(JNIEnv* env) : env_(env) {
        constexpr jint kLocalReferences = 32;
        if (!env_) throw JavaError("this thread is not attached to the Java machine");
        // When this fails, the constructor throws and the destructor does not run, so no frame is
        // popped that was never pushed.
        if (env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
            env_->ExceptionClear();
            throw JavaError("the Java machine is out of memory");
        }
    }

    ~JniScope() { env_->PopLocalFrame(nullptr); }
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;

    JNIEnv* operator->() const { return env_; }

    /// Turns a pending Java exception into a `JavaError` that begins with `what`.
    void Check(const std::string& what) const {
        const jthrowable thrown = env_->ExceptionOccurred();
        if (!thrown) return;
        // Few JNI calls are allowed while an exception is pending, so it is cleared before
        // `toString` is called. It is cleared again afterwards, since `toString` may throw too and
        // leave `description` null.
        env_->ExceptionClear();
        const jobject description =
            env_->CallObjectMethod(thrown, MethodOf(thrown, "toString", "()Ljava/lang/String;"));
        env_->ExceptionClear();
        throw JavaError(fmt::format("{}: {}", what, FromJava(description).value_or("unknown exception")));
    }

    // A missing method gives null and a pending Java error, so where that can happen `Check` must
    // come before the id is used.
    jmethodID MethodOf(jobject object, const char* name, const char* signature) const {
        return env_->GetMethodID(env_->GetObjectClass(object), name, signature);
    }

    jclass FindClass(const std::string& name) const {
        std::string path = name;
        // JNI wants slashes: "com.common.ads.AdsManager" becomes "com/common/ads/AdsManager".
        std::ranges::replace(path, '.', '/');
        const jclass found = env_->FindClass(path.c_str());
        Check(name);
        return found;
    }

    // JNI's own "UTF" functions speak a dialect that garbles characters beyond U+FFFF, so `String` does the coding.
    jobject ToJava(const std::string& text) const {
        const auto size = static_cast<jsize>(text.size());
        const jbyteArray bytes = env_->NewByteArray(size);
        Check("passing a text");
        env_->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        const jclass type = env_->FindClass("java/lang/String");
        const jmethodID construct = env_->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        const jobject string = env_->NewObject(type, construct, bytes, env_->NewStringUTF("UTF-8"));
        Check("passing a text");
        return string;
    }

    JavaString FromJava(jobject string) const {
        if (!string) return std::nullopt;
        const jmethodID getBytes = MethodOf(string, "getBytes", "(Ljava/lang/String;)[B");
        const auto bytes =
            static_cast<jbyteArray>(env_->CallObjectMethod(string, getBytes, env_->NewStringUTF("UTF-8")));
        // A failed call leaves `bytes` null, so this must come before its length is asked for.
        Check("reading a text");
        const jsize size = env_->GetArrayLength(bytes);
        std::string text(static_cast<std::size_t>(size), '\0');
        env_->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

    // The union member set here must agree with the code in `JavaSignature`: `i` for I, `j` for J,
    // `l` for a String. The text is a local reference, valid until the scope ends.
    jvalue ToValue(const JavaArgument& argument) const {
        if (const auto* number = std::get_if<std::int32_t>(&argument)) return {.i = *number};
        if (const auto* number = std::get_if<std::int64_t>(&argument)) return {.j = *number};
        return {.l = ToJava(std::get<std::string>(argument))};
    }

private:
    JNIEnv* env_;
};

/// Keeps a Java object (a class is one too) beyond the scope that found it. `name` is for error messages.
class JniHandle {
public:
    // `local` must still be valid here, so the caller's scope has to be open; the one made here
    // lasts only for this call.
    JniHandle(JavaVM& vm, jobject local, std::string name)
        : vm_(vm), object_(JniScope(vm)->NewGlobalRef(local)), name_(std::move(name)) {}

    ~JniHandle() {
        // A `JniScope` would throw on an unattached thread, which a destructor must not do. On
        // such a thread the reference is not released, so the last owner should go on an attached
        // one.
        if (JNIEnv* env = AttachedEnv(vm_)) env->DeleteGlobalRef(object_);
    }

    JniHandle(const JniHandle&) = delete;
    JniHandle& operator=(const JniHandle&) = delete;

protected:
    JavaVM& vm_;
    jobject object_;
    std::string name_;
};

class JniObject : public JavaObject, JniHandle {
public:
    using JniHandle::JniHandle;

protected:
    JavaResult Invoke(const std::string& method, JavaArguments arguments, JavaType resultType) override {
        const JniScope java(vm_);
        const std::string signature = JavaSignature(arguments, resultType);
        const std::string what = fmt::format("{}.{}{}", name_, method, signature);
        const jmethodID id = java.MethodOf(object_, method.c_str(), signature.c_str());
        java.Check(what);

        std::vector<jvalue> values;
        for (const JavaArgument& argument : arguments) values.push_back(java.ToValue(argument));

        JavaResult result;
        jobject string = nullptr;
        switch (resultType) {
            case JavaType::Void:
                java->CallVoidMethodA(object_, id, values.data());
                break;
            case JavaType::Boolean:
                // The comparison yields a `bool`, the alternative that `Call<bool>` reads; a raw
                // `jboolean` is an unsigned char.
                result = java->CallBooleanMethodA(object_, id, values.data()) != JNI_FALSE;
                break;
            case JavaType::Int:
                result = java->CallIntMethodA(object_, id, values.data());
                break;
            case JavaType::Float:
                result = java->CallFloatMethodA(object_, id, values.data());
                break;
            case JavaType::String:
                string = java->CallObjectMethodA(object_, id, values.data());
                break;
        }
        // Comes before the text is read, since reading makes further JNI calls. A null string then
        // becomes an empty `JavaString` and not `monostate`, so the `std::get` in `Call` finds its
        // type.
        java.Check(what);
        if (resultType == JavaType::String) result = java.FromJava(string);
        return result;
    }
};

class JniClass : public JavaClass, JniHandle {
public:
    using JniHandle::JniHandle;

    // By reflection, because JNI's own lookup wants the field's declared type, which only the SDK knows.
    std::shared_ptr<JavaObject> GetStatic(const std::string& field) override {
        const JniScope java(vm_);
        const std::string what = fmt::format("{}.{}", name_, field);
        // `object_` is itself a `java.lang.Class`, so `getField` can be looked up on it like any
        // method. It finds public fields only.
        const jmethodID getField = java.MethodOf(object_, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        const jobject reflected = java->CallObjectMethod(object_, getField, java.ToJava(field));
        java.Check(what);

        const jmethodID get = java.MethodOf(reflected, "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
        // A static field is read with null as the object; `jobject{}` passes that as a pointer
        // through the variadic call.
        const jobject value = java->CallObjectMethod(reflected, get, jobject{});
        java.Check(what);
        if (!value) throw JavaError(what + " is null");
        // The field's path becomes the object's name: for field `f` of class `a.B`, a failing call
        // is reported as "a.B.f.show()V".
        return std::make_shared<JniObject>(vm_, value, what);
    }
};

void JNICALL SendMessageFromJava(JNIEnv* env, jclass, jstring receiver, jstring method, jstring text) {
    // A C++ exception must not unwind through Java's frames.
    try {
        // Opened inside the `try`, so its frame is popped before `ThrowNew` raises the exception
        // that Java sees on return.
        const JniScope java(env);
        const auto read = [&](jstring string) { return java.FromJava(string).value_or(""); };
        PostNativeMessage(read(receiver), read(method), read(text));
    } catch (const std::exception& error) {
        env->ThrowNew(env->FindClass("java/lang/RuntimeException"), error.what());
    }
}

class JniRuntime : public JavaRuntime {
public:
    explicit JniRuntime(JavaVM& vm) : vm_(vm) {
        char name[] = "sendMessage";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod native{name, signature, reinterpret_cast<void*>(&SendMessageFromJava)};
        const JniScope java(vm_);
        // The name and signature must match a native method declared in the Java class; otherwise
        // a Java error is pending and the next line throws.
        java->RegisterNatives(java.FindClass(AndroidHelper::kPlayerClass), &native, 1);
        java.Check(AndroidHelper::kPlayerClass);
    }

    std::shared_ptr<JavaClass> FindClass(const std::string& name) override {
        const JniScope java(vm_);
        return std::make_shared<JniClass>(vm_, java.FindClass(name), name);
    }

private:
    JavaVM& vm_;
};

}  // namespace

// Throws `JavaError` when the calling thread is not attached or the registration fails. The
// runtime and its handles keep `vm` by reference, so it must outlive them.
std::shared_ptr<JavaRuntime> MakeJniRuntime(JavaVM& vm) {
    return std::make_shared<JniRuntime>(vm);
}

}  // namespace pavolia
