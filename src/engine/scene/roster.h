// The components of one kind that an engine system looks after; keep one in a `Global`.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/ref.h"

namespace pavolia {

template <class T>
class Roster {
public:
    /// Once for each component, from its `OnCreate`. It leaves by itself when it is destroyed.
    void Add(Ref<T> member) { members_.push_back(member); }

    /// Visits those that are enabled on active objects, oldest first. `visit` may add, destroy and visit again.
    template <class Visit>
    void ForEachRunning(Visit&& visit) {
        if (visits_ == 0) std::erase(members_, nullptr);
        const Visiting visiting(visits_);
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (T* member = members_[i]; member && member->IsRunning()) visit(*member);
        }
    }

private:
    struct Visiting {
        explicit Visiting(int& visits) : visits(++visits) {}
        ~Visiting() { --visits; }
        int& visits;
    };

    std::vector<Ref<T>> members_;
    int visits_ = 0;
};

}  // namespace pavolia
