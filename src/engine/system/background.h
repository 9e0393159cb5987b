// Work done on another thread while the frame goes on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/scene/routine.h"

namespace pavolia {

namespace detail {
/// What the pool knows a job by.
struct Ticket;
/// When work started now must be done, by the host's `workSeconds`.
std::chrono::steady_clock::time_point WorkDeadline();
/// How long the main thread may wait for work due by `deadline`: nothing unless the host steps its own clock.
std::chrono::steady_clock::duration WorkPatience(std::chrono::steady_clock::time_point deadline);
/// Runs `job` on one of the few threads that all work shares, after the work asked for before it, or before all that
/// waits when `first`. A job that has not begun by `deadline`, or that is given up before it begins, is dropped, and
/// `dropped` is called in its place, for whoever wanted it waits no longer.
std::shared_ptr<Ticket> RunOnWorker(std::function<void()> job, std::function<void()> dropped,
                                    std::chrono::steady_clock::time_point deadline, bool first);
/// For whoever waits no longer for the job: one that has not begun is dropped now, and the thread of one that runs
/// stops counting as one that serves, so that another may take its place.
void GiveUp(const std::shared_ptr<Ticket>& job);
/// Whether every thread that may serve is held by work that was given up, so that new work waits for one to come free.
bool WorkersAllStuck();
/// For tests: the next `count` threads that the pool starts fail to start, as when the system has no more to give.
void FailThreadStarts(int count);
}  // namespace detail

/// Whether work that somebody waits for on the main thread goes before the work that routines wait for.
enum class Urgency { Routine, Urgent };

/// Work running on a thread of the engine's small pool, which nobody joins: a read or a decode that never ends holds
/// up nothing but itself, and the game can still quit. Work that runs past the host's `workSeconds` is given up, and
/// its thread is left to it while another takes its place. Take the result once it is settled.
template <class Result>
class Background {
public:
    Background() = default;
    /// Starts `work`, which must not touch the engine, nor log, nor anything that a quit destroys: it may still run
    /// then.
    template <class Work>
    explicit Background(Work work, Urgency urgency = Urgency::Routine)
        : state_(std::make_shared<State>()), deadline_(detail::WorkDeadline()) {
        ticket_ = detail::RunOnWorker(
            [state = state_, work = std::move(work)]() mutable {
                std::optional<Result> result;
                std::exception_ptr failure;
                try {
                    result.emplace(work());
                } catch (...) {
                    failure = std::current_exception();
                }
                state->Settle([&] {
                    state->result = std::move(result);
                    state->failure = failure;
                });
            },
            [state = state_] { state->Settle([&] { state->dropped = true; }); }, deadline_, urgency == Urgency::Urgent);
    }

    bool IsStarted() const { return state_ != nullptr; }
    /// The result is in, or the work was dropped or has run past the host's `workSeconds` and is given up, or none was
    /// started. A
    /// host that steps its own clock waits here for the result, up to that time, so that a seeded run is the same on
    /// every machine.
    bool IsSettled() const {
        return !IsStarted() || IsInBy(std::chrono::steady_clock::now() + detail::WorkPatience(deadline_)) ||
               WasDropped() || std::chrono::steady_clock::now() >= deadline_;
    }
    /// For a caller that cannot go on without the result: waits for it until `until`, or the work's own deadline if
    /// that comes first, and tells whether it is in.
    bool IsInBy(std::chrono::steady_clock::time_point until) const {
        if (!IsStarted()) return false;
        std::unique_lock lock(state_->mutex);
        return state_->finished.wait_until(lock, std::min(until, deadline_), [this] { return state_->done; }) &&
               !state_->dropped;
    }
    /// Whether the work was dropped before it began, so that it never will.
    bool WasDropped() const {
        if (!IsStarted()) return false;
        const std::scoped_lock lock(state_->mutex);
        return state_->dropped;
    }
    /// Says that nobody waits for the work any longer: if it has not begun it is dropped, and if it runs its thread
    /// is left to it while another takes its place.
    void GiveUp() {
        if (IsStarted()) detail::GiveUp(ticket_);
    }
    /// Once settled: the result, or nothing if it is not in. Throws what the work threw.
    std::optional<Result> Take() {
        if (!IsStarted()) return std::nullopt;
        const std::scoped_lock lock(state_->mutex);
        if (!state_->done || state_->dropped) return std::nullopt;
        if (state_->failure) std::rethrow_exception(state_->failure);
        return std::move(state_->result);
    }

private:
    /// Shared with the worker, which may outlive the one who asked.
    struct State {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        bool dropped = false;
        std::optional<Result> result;
        std::exception_ptr failure;

        template <class Change>
        void Settle(Change change) {
            {
                const std::scoped_lock lock(mutex);
                change();
                done = true;
            }
            finished.notify_all();
        }
    };

    std::shared_ptr<State> state_;
    std::shared_ptr<detail::Ticket> ticket_;
    std::chrono::steady_clock::time_point deadline_;
};

template <class Work>
auto InBackground(Work work, Urgency urgency = Urgency::Routine) {
    return Background<std::invoke_result_t<Work&>>(std::move(work), urgency);
}

/// For a routine: the next frame, or a later one when the work is not settled by then.
template <class Result>
Waiting UntilSettled(const Background<Result>& work) {
    return Until([&work] { return work.IsSettled(); });
}

/// What a routine says of work that was given up.
std::string TookTooLong(const std::string& what);

}  // namespace pavolia
