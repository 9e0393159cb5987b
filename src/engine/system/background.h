// Work done on another thread while the frame goes on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "engine/system/main_thread.h"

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
                                    std::chrono::steady_clock::time_point deadline, bool first, bool picture);
/// For whoever waits no longer for the job: one that has not begun is dropped now, and the thread of one that runs
/// stops counting as one that serves, so that another may take its place.
void GiveUp(const std::shared_ptr<Ticket>& job);
/// Whether every thread that work for `picture`s, or for anything, may use is held by work that was given up, so that
/// new work of that kind waits for one to come free.
bool WorkersAllStuck(bool picture = false);
/// For work that the main thread cannot go on without and that finds no thread: says so the first time, once in all,
/// whatever the work and whoever asked. Main thread only.
void SayNoThread();
/// For tests: while set, every thread that the pool starts fails to start, as when the system has no more to give.
void FailThreadStarts(bool failing);
}  // namespace detail

/// Whether work that somebody waits for on the main thread goes before the work that routines wait for.
enum class Urgency { Routine, Urgent };

/// What the work is for. A picture may be missing from the screen for a while and come in later, but the scenes,
/// templates, texts and clips that the game reads it needs to go on: work for pictures holds at most some of the
/// threads, so that pictures whose reads never end cannot take those that the rest is read with.
enum class Use { Needed, Picture };

/// Tells whoever waits for any of several works when each comes in, and when the last did.
struct Arrivals {
    std::mutex mutex;
    std::condition_variable arrived;
    std::size_t count = 0;

    void Arrive() {
        {
            const std::scoped_lock lock(mutex);
            ++count;
        }
        arrived.notify_all();
    }
    /// Waits until more than `seen` are in, or until `until`; gives how many are in.
    std::size_t WaitForMore(std::size_t seen, std::chrono::steady_clock::time_point until) {
        std::unique_lock lock(mutex);
        arrived.wait_until(lock, until, [&] { return count > seen; });
        return count;
    }
};

/// Work running on a thread of the engine's small pool, which nobody joins: a read or a decode that never ends holds
/// up nothing but itself, and the game can still quit. Work that runs past the host's `workSeconds` is given up, and
/// its thread is left to it while another takes its place; so is the work of a `Background` that is destroyed. Take
/// the result once it is settled.
template <class Result>
class Background {
public:
    Background() = default;
    /// Starts `work`, which must not touch the engine, nor log, nor anything that a quit destroys: it may still run
    /// then. `arrivals`, if given, is told once the result is in.
    template <class Work>
    explicit Background(Work work, Urgency urgency = Urgency::Routine, std::shared_ptr<Arrivals> arrivals = nullptr,
                        Use use = Use::Needed)
        : state_(std::make_shared<State>()), deadline_(detail::WorkDeadline()) {
        ticket_ = detail::RunOnWorker(
            [state = state_, work = std::move(work), arrivals = std::move(arrivals)]() mutable {
                {
                    const std::scoped_lock lock(state->mutex);
                    state->begun = true;
                }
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
                if (arrivals) arrivals->Arrive();
            },
            [state = state_] { state->Settle([&] { state->dropped = true; }); }, deadline_, urgency == Urgency::Urgent,
            use == Use::Picture);
    }
    Background(Background&& other) noexcept = default;
    Background& operator=(Background&& other) noexcept {
        if (this != &other) {
            GiveUp();
            state_ = std::move(other.state_);
            ticket_ = std::move(other.ticket_);
            deadline_ = other.deadline_;
        }
        return *this;
    }
    ~Background() { GiveUp(); }

    bool IsStarted() const { return state_ != nullptr; }
    /// The result is in, or the work was dropped or has run past the host's `workSeconds` and is given up, or none was
    /// started. A host that steps its own clock waits here for the result, up to that time, so that a seeded run is the
    /// same on every machine.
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
    /// When the work counts as failed.
    std::chrono::steady_clock::time_point Deadline() const { return deadline_; }
    /// Whether a thread has taken the work, so that it runs or has run.
    bool HasBegun() const {
        if (!IsStarted()) return false;
        const std::scoped_lock lock(state_->mutex);
        return state_->begun;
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
        bool begun = false;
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
auto InBackground(Work work, Urgency urgency = Urgency::Routine, std::shared_ptr<Arrivals> arrivals = nullptr,
                  Use use = Use::Needed) {
    return Background<std::invoke_result_t<Work&>>(std::move(work), urgency, std::move(arrivals), use);
}

/// For a routine: the next frame, or a later one when the work is not settled by then.
template <class Result>
Waiting UntilSettled(const Background<Result>& work) {
    return Until([&work] { return work.IsSettled(); });
}

/// Why the main thread goes on without the outcome of work that it waits for.
enum class Missing {
    /// The work has begun and not ended.
    NotEnded,
    /// No thread was free to take it, for every one is held by work that has not ended.
    NoThread,
};

/// What the main thread has of work that it cannot go on without.
template <class Result>
struct Awaited {
    std::optional<Result> result;
    /// Without a result: why.
    Missing why = Missing::NotEnded;
    /// Without a result: whether this is the first time that it has not ended, to be said, once for each thing. The
    /// lack of a thread is said by the pool, once in all, and not by whoever asked.
    bool tell = false;
};

/// The work that the main thread waits for within its patience (`MainThread::PatientUntil`), by what it reads. Work
/// still going on then is left to its thread, which another takes the place of, and the next `Await` of the same
/// thing takes its result once it is in, starting no other meanwhile. Work that no thread took is left queued, to be
/// done once one comes free. Main thread only.
template <class Result>
class LateWork {
public:
    explicit LateWork(Use use = Use::Needed) : use_(use) {}

    template <class Work>
    Awaited<Result> Await(const std::string& key, Work work) {
        if (auto late = TakeLate(key)) return *late;
        // Once every thread it may use is held, new work waits in the queue, and the window does not wait for it.
        if (detail::WorkersAllStuck(use_ == Use::Picture)) {
            Leave(key, InBackground(std::move(work), Urgency::Urgent, nullptr, use_));
            return NoThread();
        }
        Background<Result> started(std::move(work), Urgency::Urgent, nullptr, use_);
        if (!started.IsInBy(MainThread::PatientUntil())) {
            const bool begun = started.HasBegun();
            Leave(key, std::move(started));
            return begun ? Awaited<Result>{.tell = !std::exchange(late_[key].told, true)} : NoThread();
        }
        return Taken(started);
    }
    /// Whether work for `key` is left to go on.
    bool IsLate(const std::string& key) const { return late_.contains(key); }
    /// Leaves `work` for `key` to go on: a thread takes the place of its own if it runs, and it is done once one comes
    /// free if it waits for one.
    void Leave(const std::string& key, Background<Result> work) {
        if (work.HasBegun()) work.GiveUp();
        late_[key] = {std::move(work)};
    }

private:
    struct Late {
        Background<Result> work;
        bool told = false;
    };

    static Awaited<Result> Taken(Background<Result>& work) { return {.result = work.Take()}; }
    static Awaited<Result> NoThread() {
        detail::SayNoThread();
        return {.why = Missing::NoThread};
    }
    std::optional<Awaited<Result>> TakeLate(const std::string& key) {
        const auto found = late_.find(key);
        if (found == late_.end()) return std::nullopt;
        Late& late = found->second;
        if (late.work.IsInBy(std::chrono::steady_clock::now())) {
            Background<Result> done = std::move(late.work);
            late_.erase(found);
            return Taken(done);
        }
        if (late.work.WasDropped()) {
            // It never began: this asks again.
            late_.erase(found);
            return std::nullopt;
        }
        if (!late.work.HasBegun()) return NoThread();
        // Said once, now or when it was left.
        return Awaited<Result>{.tell = !std::exchange(late.told, true)};
    }

    Use use_;
    std::map<std::string, Late> late_;
};

/// What a routine says of work that was given up.
std::string TookTooLong(const std::string& what);

}  // namespace pavolia
