// Owns every object and component, calls the per-frame hooks, and releases memory only between frames.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace pavolia {

class World {
public:
    std::vector<Ref<SceneObject>> roots;

    template <class T>
    T& Adopt(std::unique_ptr<T> thing) {
        T& adopted = *thing;
        owned_.emplace(&adopted, std::move(thing));
        return adopted;
    }
    void Retire(Tracked& thing);
    /// `thing` is an object or a component.
    void DestroyLater(Ref<Tracked> thing, float seconds);

    /// A component has started to run.
    void Enlist(Component& component);
    void RunFirstFrames();
    /// On every running component that has had its first frame.
    void RunHook(void (Component::*hook)());
    void TellFocus(bool focused);

    /// Releases what was destroyed before, and destroys what is due. That stays in memory until the next time, because
    /// its routines, whose locals may point at it, are let go only in the next frame.
    void EndFrame();
    /// Destroys all that is not kept across scenes.
    void ClearScene();
    /// Destroys the rest too.
    void Clear();

private:
    struct Doom {
        Ref<Tracked> thing;
        double time;
    };

    void DestroyTogether(std::vector<Ref<SceneObject>> leaving);

    std::unordered_map<Tracked*, std::unique_ptr<Tracked>> owned_;
    std::vector<std::unique_ptr<Tracked>> retired_;
    std::vector<Doom> doomed_;
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> ticking_;
};

}  // namespace pavolia
