/*
 * Keeps a list of handlers for each event name, in the order they were added and all of one
 * signature. `Add`, `Remove` and `Call` reach a list through `Live`, which first drops the
 * handlers whose owner is gone, so a list they get is never empty. `Add` and `Remove` report a
 * wrong signature as a text, empty on success, and `Call` reports it by returning false.
 */
#include "core/event_table.h"

#include <algorithm>

#include "engine/scene/type.h"

namespace pavolia {
namespace {

std::string Mismatch(const char* verb, const char* participle, const std::string& name, const std::type_info& current,
                     const std::type_info& given) {
    return fmt::format(
        "Attempting to {} listener with inconsistent signature for event type {}. Current listeners have type {} and "
        "listener being {} has type {}",
        verb, name, ReadableName(current), participle, ReadableName(given));
}

}  // namespace

std::string EventTable::Add(const std::string& name, EventHandler handler) {
    // Once the last owner is gone, the name is free for another signature.
    if (const auto* list = Live(name); list && *list->front().type_ != *handler.type_) {
        return Mismatch("add", "added", name, *list->front().type_, *handler.type_);
    }
    handlers_[name].push_back(std::move(handler));
    return {};
}

std::string EventTable::Remove(const std::string& name, const EventHandler& handler) {
    auto* list = Live(name);
    if (!list) return {};
    if (*list->front().type_ != *handler.type_) {
        return Mismatch("remove", "removed", name, *list->front().type_, *handler.type_);
    }
    const auto last = std::find_if(list->rbegin(), list->rend(), [&](const EventHandler& listed) {
        return listed.owner_ == handler.owner_ && listed.method_ == handler.method_;
    });
    // The search runs from the back, so of two equal handlers the later one goes. In [A, B, A]
    // `last` stands for index 2, and `std::next(last).base()` points to that same element.
    if (last != list->rend()) list->erase(std::next(last).base());
    if (list->empty()) handlers_.erase(name);
    return {};
}

void EventTable::RemoveAllBut(const std::vector<std::string>& keptNames) {
    std::erase_if(handlers_, [&](const auto& entry) { return std::ranges::count(keptNames, entry.first) == 0; });
}

std::map<std::string, std::string> EventTable::List() const {
    std::map<std::string, std::string> described;
    for (const auto& [name, list] : handlers_) {
        const auto count =
            std::ranges::count_if(list, [](const EventHandler& handler) -> bool { return handler.owner_; });
        // The front handler may have lost its owner, but its type still holds for the whole list.
        if (count > 0) described[name] = fmt::format("{} x {}", count, ReadableName(*list.front().type_));
    }
    return described;
}

bool EventTable::Call(const std::string& name, const std::type_info& type, std::span<const Argument> arguments) {
    const auto* list = Live(name);
    if (!list) return true;
    if (*list->front().type_ != type) return false;
    // Works on a copy, because a handler may add or remove others while it runs. The owner is
    // tested again, since an earlier handler may have destroyed it.
    for (const EventHandler& handler : std::vector(*list)) {
        if (handler.owner_) handler.call_(arguments);
    }
    return true;
}

std::vector<EventHandler>* EventTable::Live(const std::string& name) {
    const auto entry = handlers_.find(name);
    if (entry == handlers_.end()) return nullptr;
    std::erase_if(entry->second, [](const EventHandler& handler) { return !handler.owner_; });
    if (!entry->second.empty()) return &entry->second;
    // An emptied entry is erased, so null covers both an unknown name and one with no owners left.
    handlers_.erase(entry);
    return nullptr;
}

}  // namespace pavolia
