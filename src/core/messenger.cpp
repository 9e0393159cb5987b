/*
 * Keeps one shared table of listeners behind static methods and turns its complaints into
 * exceptions. `Cleanup` spares the names given to `MarkAsPermanent`, so those must be marked
 * before it runs.
 */
#include "core/messenger.h"

#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

struct Bus {
    // The helper comes with the bus, so its deactivation can empty the table.
    Bus() { SceneObject::Create("MessengerHelper")->AddComponent<MessengerHelper>(); }

    EventTable eventTable;
    std::vector<std::string> permanentMessages;
};

// Apart from `Bus`, so that `OnDispatched` does not need the bus or its helper object.
struct Dispatches {
    Event<const std::string&> dispatched;
};

}  // namespace

PAVOLIA_COMPONENT(MessengerHelper);

void Messenger::Cleanup() {
    Table().RemoveAllBut(Global<Bus>().permanentMessages);
}

void Messenger::MarkAsPermanent(const std::string& eventType) {
    Global<Bus>().permanentMessages.push_back(eventType);
}

bool Messenger::HasEventListener(const std::string& eventType) {
    return Table().Has(eventType);
}

void Messenger::PrintEventTable() {
    LogInfo("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, handlers] : Table().List()) LogInfo("\t\t\t{}\t\t{}", name, handlers);
    LogInfo("\n");
}

Event<const std::string&>& Messenger::OnDispatched() {
    return Global<Dispatches>().dispatched;
}

EventTable& Messenger::Table() {
    return Global<Bus>().eventTable;
}

void Messenger::Refuse(const std::string& complaint) {
    if (!complaint.empty()) throw ListenerException(complaint);
}

void Messenger::RefuseBroadcast(const std::string& eventType) {
    throw BroadcastException(fmt::format(
        R"(Broadcasting message "{}" but listeners have a different signature than the broadcaster.)", eventType));
}

void MessengerHelper::OnCreate() {
    // `Bus` creates the helper only once, and a scene change that destroyed it would run `Cleanup`
    // on listeners just added.
    Object()->KeepAcrossScenes();
}

void MessengerHelper::OnDeactivate() {
    Messenger::Cleanup();
}

}  // namespace pavolia
