/*
 * Turns a native message into a method call by name on a scene object, either at once or by way of
 * the main thread's queue.
 */
#include "platform/bridge/native_messages.h"

#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"

namespace pavolia {

void PostNativeMessage(std::string receiver, std::string method, std::string text) {
    // The lambda owns the three texts, because it may run after the caller has returned.
    MainThread::Post([receiver = std::move(receiver), method = std::move(method), text = std::move(text)] {
        SendNativeMessage(receiver, method, text);
    });
}

void SendNativeMessage(const std::string& receiver, const std::string& method, const std::string& text) {
    const auto object = SceneObject::Find(receiver);
    if (!object || !object->SendMessage(method, text)) LogError("{} has no receiver on \"{}\"", method, receiver);
}

}  // namespace pavolia
