/*
 * Drives the life of a component: creation, activation, routines, calls by name and destruction.
 * `RefreshRunning` compares the running state with what the flags and the object now call for, and
 * fires the hooks on a change. Hooks go through `Run`, so a fault in one does not stop the steps
 * after it.
 */
#include "engine/scene/component.h"

#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/system/global.h"

namespace pavolia {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled_).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    Global<World>().DestroyLater(this, 0);
}

void Component::DestroyNow() {
    if (ending_) return;
    // Set before any hook runs, so a hook that destroys this component again returns at once. It
    // also makes `RefreshRunning` deactivate, which must precede the teardown.
    ending_ = true;
    RefreshRunning();
    Teardown();
    if (object_) std::erase(object_->components_, this);
    Global<World>().Retire(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (ending_ || !object_ || object_->ending_) return {};
    if (!object_->IsActiveInHierarchy()) {
        LogWarning("a routine cannot start on the inactive object {}", object_->Path());
        return {};
    }
    ranRoutines_ = true;
    return Global<RoutineScheduler>().Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThen(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    if (std::exchange(ranRoutines_, false)) Global<RoutineScheduler>().Stop(*this);
}

void Component::CallLater(const std::string& method, float seconds) {
    // Goes straight to the scheduler, past the checks in `StartRoutine`, and carries the method's
    // name for `CancelCall` to find.
    Global<RoutineScheduler>().Start(*this, WaitThen(seconds, [this, method] { Call(method); }), method);
}

void Component::CancelCall(const std::string& method) {
    Global<RoutineScheduler>().Stop(*this, method);
}

std::any Component::CallWith(std::string_view method, std::span<const Argument> arguments) {
    const TypeInfo& type = TypeInfo::Of(*this);
    const MethodInfo* found = type.FindMethod(method, arguments);
    if (!found)
        throw std::invalid_argument(fmt::format("{} has no method '{}' for these arguments", type.name, method));
    return found->call(*this, arguments);
}

void Component::ReportFault(const std::exception& error) const {
    LogError("{} on {}: {}", ReadableName(typeid(*this)), object_ ? object_->Path() : "a destroyed object",
             error.what());
}

void Component::CreateIfDue() {
    if (created_ || ending_ || !object_->IsActiveInHierarchy()) return;
    // Set first, so that `OnCreate` is not entered twice if it changes the component's state.
    created_ = true;
    Run([this] { OnCreate(); });
}

void Component::RefreshRunning() {
    if (!object_) return;
    CreateIfDue();
    // `OnCreate` may have destroyed the component, so `object_` and `ending_` are read afresh.
    const bool running = enabled_ && !ending_ && object_ && object_->IsActiveInHierarchy();
    if (running == running_) return;
    // Updated before the hook, so that a `SetEnabled` within it compares with the new state.
    running_ = running;
    if (running) Global<World>().Enlist(*this);
    Run([&] { running ? OnActivate() : OnDeactivate(); });
}

void Component::Teardown() {
    ending_ = true;
    if (std::exchange(created_, false)) Run([this] { OnTeardown(); });
}

}  // namespace pavolia
