/*
 * Filters contacts down to a chosen set of colliders and raises two kinds of event for each match,
 * one plain and one with both objects. The three contact handlers ask ListenedOn for the matches
 * and pass them to Report. The set in use is m_targetListenColliders, which OnLoaded overwrites
 * with the public list, so colliders added before that are lost.
 */
#include "tools/touch/trigger_listener.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(TriggerListener);

// One template serves both kinds of event, so their fields have the same three names.
template <class ContactEvent>
void TriggerListener::ContactEvents<ContactEvent>::Describe(Type<ContactEvents>& type) {
    type.Field("onContactEnter", &ContactEvents::onContactEnter)
        .Field("onContactStay", &ContactEvents::onContactStay)
        .Field("onContactExit", &ContactEvents::onContactExit);
}

void TriggerListener::Describe(Type<TriggerListener>& type) {
    type.Field("targetListenColliders", &TriggerListener::targetListenColliders)
        .Field("callBack", &TriggerListener::callBack)
        .Field("callBack2O", &TriggerListener::callBack2O)
        .Field("triggerOnce", &TriggerListener::triggerOnce)
        .Method("addCollider", &TriggerListener::addCollider)
        .Method("removeListenCollider", &TriggerListener::removeListenCollider);
}

// Removes one entry: a collider listed twice is still reported once afterwards, and one that is
// not listed is ignored. triggerStatus is kept, so with triggerOnce a collider that is removed and
// added again stays silent on entry.
void TriggerListener::removeListenCollider(Ref<Collider2D> collider) {
    if (const auto listed = std::ranges::find(m_targetListenColliders, collider);
        listed != m_targetListenColliders.end())
        m_targetListenColliders.erase(listed);
}

void TriggerListener::OnContactEnter(Ref<Collider2D> other) {
    for (const auto& match : ListenedOn(other->Object())) {
        // The insertion fails for a collider that is already in the set, which also drops the
        // second copy of one listed twice. Stay and exit are not limited this way.
        if (triggerOnce && !triggerStatus.insert(match).second) continue;
        Report(match, callBack.onContactEnter, callBack2O.onContactEnter);
    }
}

void TriggerListener::OnContactStay(Ref<Collider2D> other) {
    for (const auto& match : ListenedOn(other->Object()))
        Report(match, callBack.onContactStay, callBack2O.onContactStay);
}

void TriggerListener::OnContactExit(Ref<Collider2D> other) {
    for (const auto& match : ListenedOn(other->Object()))
        Report(match, callBack.onContactExit, callBack2O.onContactExit);
}

// Matches by object, so a contact through another collider of the same object counts too.
// Returning a copy lets event listeners add or remove colliders while the caller is still looping.
std::vector<Ref<Collider2D>> TriggerListener::ListenedOn(Ref<SceneObject> object) const {
    std::vector<Ref<Collider2D>> matches = m_targetListenColliders;
    std::erase_if(matches, [&](const auto& collider) { return !collider || collider->Object() != object; });
    return matches;
}

void TriggerListener::Report(Ref<Collider2D> other, const Event<>& plain, const QuorelEventExt2& withObjects) const {
    plain.Raise();
    // ListenedOn has dropped the empty references, so this test can only matter if the collider
    // goes away while the plain event is raised.
    if (other) withObjects.Raise(other->Object(), Object());
}

}  // namespace pavolia
