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
    void Add(Ref<T> member) {
        // Those that are gone leave at the next visit, or before the list grows, for a roster that nobody visits
        // for a while (the renderers of a window that is not drawn).
        if (visits_ == 0 && members_.size() == members_.capacity()) std::erase(members_, nullptr);
        members_.push_back(member);
    }
    /// The members it holds, some of them perhaps gone.
    std::size_t Size() const { return members_.size(); }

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
