/*
 * Combines three sources: a shared flag, the event system's answer for the mouse or each touch,
 * and a new raycast at the pointer position, made only while something touches.
 */
#include "core/input_util.h"

#include <algorithm>

#include "engine/canvas/event_system.h"
#include "engine/scene/scene_object.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

struct InputLock {
    bool isOnUI = false;
};

}  // namespace

bool InputUtil::isOnUI() {
    return Global<InputLock>().isOnUI;
}

void InputUtil::SetIsOnUI(bool on) {
    Global<InputLock>().isOnUI = on;
}

bool InputUtil::CheckMouseOnUI() {
    return isOnUI() || IsPointerOverUIObject();
}

bool InputUtil::IsPointerOverUIObject() {
    return CheckTouchOnUI() || (Input::TouchCount() > 0 && EventSystem::Raycast(Input::PointerPosition()));
}

bool InputUtil::CheckTouchOnUI() {
    // Without touches `any_of` would give false, so the mouse needs its own question.
    if (Input::TouchCount() == 0) return EventSystem::IsPointerOverUI();
    return std::ranges::any_of(Input::Touches(), EventSystem::IsPointerOverUI, &Pointer::id);
}

}  // namespace pavolia
