#include "engine/system/background.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <list>
#include <thread>

#include "engine/system/engine.h"

namespace pavolia {
namespace {

using Clock = std::chrono::steady_clock;

/// Enough to read and decode a scene's pictures side by side, while leaving cores to the rest of the machine.
constexpr unsigned kMostServing = 4;
/// Threads held by work that was given up are left to it; past this many in all, no more are started.
constexpr std::size_t kMostThreads = 12;

/// The threads that all work on other threads shares. They take jobs in order; a thread whose job runs past its
/// deadline stops counting as one that serves, and another takes its place, so that a read that never ends costs one
/// thread and not the pool. The pool is never destroyed and its threads are never joined: a quit neither waits for a
/// thread nor takes from under it what it uses.
class WorkerPool {
public:
    WorkerPool() : serving_(std::clamp(std::thread::hardware_concurrency(), 1u, kMostServing)) {}

    void Run(std::function<void()> job, Clock::time_point deadline, bool first) {
        const std::scoped_lock lock(mutex_);
        if (!watching_) {
            watching_ = true;
            std::thread([this] { Watch(); }).detach();
        }
        Job queued{std::move(job), deadline};
        first ? queue_.push_front(std::move(queued)) : queue_.push_back(std::move(queued));
        if (idle_ == 0 && Serving() < serving_) StartWorker();
        jobs_.notify_one();
    }

    bool AllStuck() {
        const std::scoped_lock lock(mutex_);
        return Serving() < serving_ && workers_.size() >= kMostThreads;
    }

private:
    struct Job {
        std::function<void()> run;
        Clock::time_point deadline;
    };
    struct Worker {
        std::optional<Clock::time_point> busyUntil;
        bool givenUp = false;
    };

    std::size_t Serving() const {
        return static_cast<std::size_t>(std::ranges::count(workers_, false, &Worker::givenUp));
    }

    void StartWorker() {
        Worker& worker = workers_.emplace_back();
        std::thread([this, &worker] { Serve(worker); }).detach();
    }

    void Serve(Worker& worker) {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            jobs_.wait(lock, [this] { return !queue_.empty(); });
            --idle_;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            if (Clock::now() >= job.deadline) continue;
            worker.busyUntil = job.deadline;
            watch_.notify_one();
            lock.unlock();
            job.run();
            job = {};
            lock.lock();
            worker.busyUntil.reset();
            if (worker.givenUp) {
                if (Serving() >= serving_) {
                    workers_.remove_if([&](const Worker& each) { return &each == &worker; });
                    return;
                }
                worker.givenUp = false;
            }
        }
    }

    /// Sets aside the threads whose work has run past its deadline, and starts others in their place.
    void Watch() {
        std::unique_lock lock(mutex_);
        while (true) {
            std::optional<Clock::time_point> next;
            for (const Worker& worker : workers_) {
                if (!worker.givenUp && worker.busyUntil)
                    next = std::min(next.value_or(*worker.busyUntil), *worker.busyUntil);
            }
            next ? void(watch_.wait_until(lock, *next)) : watch_.wait(lock);
            for (Worker& worker : workers_) {
                if (!worker.givenUp && worker.busyUntil && Clock::now() >= *worker.busyUntil) worker.givenUp = true;
            }
            while (Serving() < serving_ && workers_.size() < kMostThreads) StartWorker();
        }
    }

    const std::size_t serving_;
    std::mutex mutex_;
    std::condition_variable jobs_;
    std::condition_variable watch_;
    std::deque<Job> queue_;
    std::list<Worker> workers_;
    std::size_t idle_ = 0;
    bool watching_ = false;
};

WorkerPool& Pool() {
    // Never destroyed, for its threads may still use it while the program ends.
    static WorkerPool& pool = *new WorkerPool;
    return pool;
}

}  // namespace

Clock::time_point detail::WorkDeadline() {
    const std::chrono::duration<float> patience(Engine::Options().workSeconds);
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(patience);
}

Clock::duration detail::WorkPatience(Clock::time_point deadline) {
    if (!Engine::Options().stepsItsClock) return {};
    return std::max(deadline - Clock::now(), Clock::duration::zero());
}

void detail::RunOnWorker(std::function<void()> job, Clock::time_point deadline, bool first) {
    Pool().Run(std::move(job), deadline, first);
}

bool detail::WorkersAllStuck() {
    return Pool().AllStuck();
}

std::string TookTooLong(const std::string& what) {
    const std::string told =
        fmt::format("{} was given up: it took longer than {} s", what, Engine::Options().workSeconds);
    if (!detail::WorkersAllStuck()) return told;
    return told + fmt::format(
                      ", and every thread for such work is held by one that never ended, so new work waits "
                      "for one of the {} to come free",
                      kMostThreads);
}

}  // namespace pavolia
