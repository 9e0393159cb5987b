// The bridge's Java interop over JNI, as a phone uses it.
#pragma once

#include <jni.h>

#include <memory>

#include "platform/bridge/java_interop.h"

namespace pavolia {

/// Call it, and use the result, on a thread that is attached to `vm`. It also binds the player class's
/// `static native void sendMessage(String receiver, String method, String text)`, by which any Java thread sends a
/// by-name message into the game. Throws `JavaError` when the player class lacks that method.
std::shared_ptr<JavaRuntime> MakeJniRuntime(JavaVM& vm);

}  // namespace pavolia
