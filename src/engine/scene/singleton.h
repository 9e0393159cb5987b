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
        if (!m_instance) SceneObject::Create(SingletonName(typeid(T)))->template AddComponent<T>();
        return m_instance;
    }

    /// None until something has made it.
    static Ref<T> Existing() { return m_instance; }

protected:
    enum class Lives { AcrossScenes, WithItsScene };

    /// For `OnCreate`. When there is an instance already, this one destroys its object and the answer is no.
    bool BecomeInstance(Lives lives = Lives::AcrossScenes) {
        if (m_instance) {
            Object()->DestroyNow();
            return false;
        }
        m_instance = static_cast<T*>(this);
        Object()->name = SingletonName(typeid(T));
        if (lives == Lives::AcrossScenes) Object()->KeepAcrossScenes();
        return true;
    }

private:
    static inline Ref<T> m_instance;
};

}  // namespace pavolia
