// The base of a service that exists once, on an object named after its class in square brackets.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

/// "[AudioManager]" for `typeid(AudioManager)`.
std::string SingletonName(const std::type_info& type);

template <class T>
class Singleton : public Component {
public:
    /// Made on first use.
    static Ref<T> Instance() {
        if (!instance_) SceneObject::Create(SingletonName(typeid(T)))->template AddComponent<T>();
        return instance_;
    }

    /// None until something has made it.
    static Ref<T> Existing() { return instance_; }

protected:
    enum class Lives { AcrossScenes, WithItsScene };

    /// For `OnCreate`. When there is an instance already, this one destroys its object and the answer is no.
    bool BecomeInstance(Lives lives = Lives::AcrossScenes) {
        if (instance_) {
            Object()->DestroyNow();
            return false;
        }
        instance_ = static_cast<T*>(this);
        Object()->name = SingletonName(typeid(T));
        if (lives == Lives::AcrossScenes) Object()->KeepAcrossScenes();
        return true;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace pavolia
