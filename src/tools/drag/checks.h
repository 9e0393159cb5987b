// A list of predicates. All are asked, in the order added, and the last answer counts; an empty list says yes.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace pavolia {

template <class... Args>
class Checks {
public:
    /// `check` goes when its owner does.
    void Add(Ref<Tracked> owner, std::function<bool(Args...)> check) { entries_.push_back({owner, std::move(check)}); }
    /// Takes off all that `owner` has added.
    void Remove(Ref<Tracked> owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == owner; });
    }

    bool Ask(Args... args) const {
        bool answer = true;
        for (const Entry& entry : std::vector(entries_)) {
            if (entry.owner) answer = entry.check(args...);
        }
        return answer;
    }

private:
    struct Entry {
        Ref<Tracked> owner;
        std::function<bool(Args...)> check;
    };

    std::vector<Entry> entries_;
};

}  // namespace pavolia
