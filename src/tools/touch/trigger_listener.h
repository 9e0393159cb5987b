// Reports when one of a chosen set of objects touches its trigger collider.
#pragma once

#include <set>

#include "engine/physics/collider_2d.h"
#include "tools/touch/object_events.h"

namespace pavolia {

class TriggerListener : public Component {
public:
    template <class ContactEvent>
    struct ContactEvents {
        static void Describe(Type<ContactEvents>& type);

        ContactEvent onContactEnter, onContactStay, onContactExit;
    };
    using TriggerListenerCallBack = ContactEvents<Event<>>;
    /// The other object, then this one.
    using TriggerListenerCallBackO2 = ContactEvents<QuorelEventExt2>;

    static void Describe(Type<TriggerListener>& type);

    /// A collider that is listed twice is reported twice.
    void addCollider(Ref<Collider2D> collider) { m_targetListenColliders.push_back(collider); }
    void removeListenCollider(Ref<Collider2D> collider);

    void OnLoaded() override { m_targetListenColliders = targetListenColliders; }
    void OnContactEnter(Ref<Collider2D> other) override;
    void OnContactStay(Ref<Collider2D> other) override;
    void OnContactExit(Ref<Collider2D> other) override;

    std::vector<Ref<Collider2D>> targetListenColliders;
    TriggerListenerCallBack callBack;
    TriggerListenerCallBackO2 callBack2O;
    /// Each listened collider's entry is reported only the first time.
    bool triggerOnce = false;

private:
    std::vector<Ref<Collider2D>> ListenedOn(Ref<SceneObject> object) const;
    void Report(Ref<Collider2D> other, const Event<>& plain, const QuorelEventExt2& withObjects) const;

    std::vector<Ref<Collider2D>> m_targetListenColliders;
    /// Those whose entry has been reported.
    std::set<Ref<Collider2D>> triggerStatus;
};

}  // namespace pavolia
