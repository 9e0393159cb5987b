// Work done on another thread while the frame goes on.
#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "engine/scene/routine.h"

namespace pavolia {

namespace detail {
/// When work started now must be done, by the host's `workSeconds`.
std::chrono::steady_clock::time_point WorkDeadline();
/// How long the main thread may wait for work due by `deadline`: nothing unless the host steps its own clock.
std::chrono::steady_clock::duration WorkPatience(std::chrono::steady_clock::time_point deadline);
}  // namespace detail

/// Work running on a thread of its own that nobody joins: a read or a decode that never ends holds up nothing but
/// itself, and the game can still quit. Take the result once it is settled.
template <class Result>
class Background {
public:
    Background() = default;
    /// Starts `work`, which must not touch the engine.
    template <class Work>
    explicit Background(Work work) : deadline_(detail::WorkDeadline()) {
        std::promise<Result> promise;
        result_ = promise.get_future();
        std::thread([work = std::move(work), promise = std::move(promise)]() mutable {
            try {
                promise.set_value(work());
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }).detach();
    }

    bool IsStarted() const { return result_.valid(); }
    /// The result is in, or the work has run past the host's `workSeconds` and is given up, or none was started. A
    /// host that steps its own clock waits here for the result, up to that time, so that a seeded run is the same on
    /// every machine.
    bool IsSettled() const {
        return !IsStarted() || result_.wait_for(detail::WorkPatience(deadline_)) == std::future_status::ready ||
               std::chrono::steady_clock::now() >= deadline_;
    }
    /// For a caller that cannot go on without the result: waits for it until `until`, or the work's own deadline if
    /// that comes first, and tells whether it is in.
    bool IsInBy(std::chrono::steady_clock::time_point until) const {
        return IsStarted() && result_.wait_until(std::min(until, deadline_)) == std::future_status::ready;
    }
    /// Once settled: the result, or nothing if it is not in. Throws what the work threw.
    std::optional<Result> Take() {
        if (!IsStarted() || result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
        return result_.get();
    }

private:
    std::future<Result> result_;
    std::chrono::steady_clock::time_point deadline_;
};

template <class Work>
auto InBackground(Work work) {
    return Background<std::invoke_result_t<Work&>>(std::move(work));
}

/// For a routine: the next frame, or a later one when the work is not settled by then.
template <class Result>
Waiting UntilSettled(const Background<Result>& work) {
    return Until([&work] { return work.IsSettled(); });
}

/// What a routine says of work that was given up.
std::string TookTooLong(const std::string& what);

}  // namespace pavolia
