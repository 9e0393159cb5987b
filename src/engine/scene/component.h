// The base of every behaviour: it sits on a scene object, and the engine calls its hooks.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace pavolia {

class Collider2D;

/// An enumeration that scene files may set has a `NamesOf(E)` beside it (a friend, when it is nested).
template <class E>
using EnumNames = std::vector<std::pair<const char*, E>>;

/// A component that scenes, copies or messages reach has `PAVOLIA_COMPONENT(Name);` in its source file and, if it adds
/// fields or methods, a `static void Describe(Type<Name>& type)`; see type.h.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);

    Ref<SceneObject> Object() const { return object_; }

    template <class T>
    Ref<T> GetComponent() const {
        return object_->GetComponent<T>();
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return running_; }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs `routine` to its first wait. It stops when the object is deactivated, not when this is disabled.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that waits `seconds` and then calls `action`, if there is one.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

    /// Calls a described method of this component after `seconds`, even if the object is inactive by then.
    void CallLater(const std::string& method, float seconds);
    void CancelCall(const std::string& method);

    /// Calls a described method by name and gives its result; throws when there is none for these arguments.
    template <class... Args>
    std::any Call(std::string_view method, const Args&... args) {
        return CallWith(method, std::array<Argument, sizeof...(Args)>{Argument::Of(args)...});
    }

    /// Runs this component's code; a fault is logged with the component's place, and the frame goes on.
    template <class Code>
    void Run(Code&& code) {
        try {
            code();
        } catch (const std::exception& error) {
            ReportFault(error);
        }
    }

    /// The file or the original has given the whole tree its fields; also on inactive objects, and before any other
    /// hook.
    virtual void OnLoaded() {}
    /// The object is active for the first time; the component may be disabled.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnFirstFrame() {}
    virtual void PhysicsTick() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void OnDeactivate() {}
    /// Only after `OnCreate`. Everything that is destroyed along with this can still be reached.
    virtual void OnTeardown() {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnContactEnter(Ref<Collider2D> /*other*/) {}
    virtual void OnContactStay(Ref<Collider2D> /*other*/) {}
    virtual void OnContactExit(Ref<Collider2D> /*other*/) {}
    virtual void OnColliderPress() {}
    virtual void OnColliderRelease() {}
    virtual void OnRenderVisible() {}
    virtual void OnRenderInvisible() {}
    /// Called each frame on `Platform::Editor` only.
    virtual void OnDrawEditorGuides() {}

private:
    friend class SceneObject;
    friend class World;

    std::any CallWith(std::string_view method, std::span<const Argument> arguments);
    void ReportFault(const std::exception& error) const;
    void CreateIfDue();
    void RefreshRunning();
    void Teardown();

    Ref<SceneObject> object_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ticked_ = false;
    bool ending_ = false;
    bool ranRoutines_ = false;
};

}  // namespace pavolia
