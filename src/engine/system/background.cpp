#include "engine/system/background.h"

#include <fmt/core.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <list>
#include <system_error>
#include <thread>

#include "engine/system/engine.h"
#include "engine/system/global.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

using Clock = std::chrono::steady_clock;

/// Enough to read and decode a scene's pictures side by side, while leaving cores to the rest of the machine.
constexpr unsigned kMostServing = 4;
/// Threads held by work that was given up are left to it; past this many in all, no more are started, and new work
/// waits for one to come free.
constexpr std::size_t kMostThreads = 12;
/// Pictures, running or held by reads that have not ended, take at most this many, so that as many as serve at once
/// are always left to the reads that the game cannot go on without.
constexpr std::size_t kMostForPictures = kMostThreads - kMostServing;

/// Whether threads fail to start; only tests set it.
std::atomic<bool> failingStarts = false;

/// A detached thread running `body`, or `std::system_error` when the system starts no more.
template <class Body>
void StartThread(Body body) {
    if (failingStarts) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    std::thread(std::move(body)).detach();
}

}  // namespace

struct detail::Ticket {};

namespace {

/// The threads that all work on other threads shares, twelve at most, and one that watches them. They take jobs in
/// order, passing over pictures while eight threads are on pictures; a thread whose job runs past its deadline, or
/// whose job is given up by whoever waited for it, stops counting
/// as one that serves, and another takes its place while there are fewer than twelve, so that a read that never ends
/// costs one thread and not the pool. The watcher drops a job still queued at its deadline. The pool is never destroyed
/// and its threads are never joined: a quit neither waits for a thread nor takes from under it what it uses.
class WorkerPool {
public:
    WorkerPool() : serving_(std::clamp(std::thread::hardware_concurrency(), 1u, kMostServing)) {}

    std::shared_ptr<detail::Ticket> Run(std::function<void()> job, std::function<void()> dropped,
                                        Clock::time_point deadline, bool first, bool picture) {
        const std::scoped_lock lock(mutex_);
        if (!watching_) {
            try {
                StartThread([this] { Watch(); });
                watching_ = true;
            } catch (const std::system_error&) {
                // Tried again with the next job; meanwhile a job is given up only by whoever waits for it.
            }
        }
        Job queued{std::move(job), std::move(dropped), deadline, std::make_shared<detail::Ticket>(), picture};
        auto ticket = queued.ticket;
        first ? queue_.push_front(std::move(queued)) : queue_.push_back(std::move(queued));
        if (idle_ == 0 && Serving() < serving_ && workers_.size() < kMostThreads) StartWorker();
        jobs_.notify_one();
        watch_.notify_one();
        return ticket;
    }

    void GiveUp(const std::shared_ptr<detail::Ticket>& ticket) {
        const std::scoped_lock lock(mutex_);
        if (const auto queued = std::ranges::find(queue_, ticket, &Job::ticket); queued != queue_.end()) {
            const std::function<void()> dropped = std::move(queued->dropped);
            queue_.erase(queued);
            dropped();
            return;
        }
        const auto running = std::ranges::find(workers_, ticket, &Worker::ticket);
        if (running == workers_.end() || running->givenUp) return;
        running->givenUp = true;
        StartInPlaceOfStuck();
    }

    bool AllStuck(bool picture) {
        const std::scoped_lock lock(mutex_);
        if (Serving() == 0 && workers_.size() >= kMostThreads) return true;
        return picture && std::ranges::count_if(workers_, [](const Worker& worker) {
                              return worker.picture && worker.givenUp;
                          }) >= static_cast<std::ptrdiff_t>(kMostForPictures);
    }

private:
    struct Job {
        std::function<void()> run;
        std::function<void()> dropped;
        Clock::time_point deadline;
        std::shared_ptr<detail::Ticket> ticket;
        bool picture = false;
    };
    struct Worker {
        std::optional<Clock::time_point> busyUntil;
        std::shared_ptr<detail::Ticket> ticket;
        bool givenUp = false;
        bool picture = false;
    };

    /// The first job that a thread may take now.
    std::deque<Job>::iterator Takeable() {
        const bool picturesFull =
            static_cast<std::size_t>(std::ranges::count(workers_, true, &Worker::picture)) >= kMostForPictures;
        return std::ranges::find_if(queue_, [&](const Job& job) { return !job.picture || !picturesFull; });
    }

    std::size_t Serving() const {
        return static_cast<std::size_t>(std::ranges::count(workers_, false, &Worker::givenUp));
    }

    /// False when the system starts no more threads; then no worker is counted for it.
    bool StartWorker() {
        Worker& worker = workers_.emplace_back();
        try {
            StartThread([this, &worker] { Serve(worker); });
            return true;
        } catch (const std::system_error&) {
            workers_.pop_back();
            return false;
        }
    }

    void StartInPlaceOfStuck() {
        while (Serving() < serving_ && workers_.size() < kMostThreads && StartWorker()) {
        }
    }

    void Serve(Worker& worker) {
        pthread_setname_np(pthread_self(), "pool worker");
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            jobs_.wait(lock, [this] { return Takeable() != queue_.end(); });
            --idle_;
            const auto taken = Takeable();
            Job job = std::move(*taken);
            queue_.erase(taken);
            if (Clock::now() >= job.deadline) {
                job.dropped();
                continue;
            }
            worker.busyUntil = job.deadline;
            worker.ticket = std::move(job.ticket);
            worker.picture = job.picture;
            watch_.notify_one();
            lock.unlock();
            job.run();
            job = {};
            lock.lock();
            worker.busyUntil.reset();
            worker.ticket.reset();
            // Pictures that waited for one of their threads may go now.
            if (std::exchange(worker.picture, false)) jobs_.notify_all();
            if (worker.givenUp) {
                if (Serving() >= serving_) {
                    workers_.remove_if([&](const Worker& each) { return &each == &worker; });
                    return;
                }
                worker.givenUp = false;
            }
        }
    }

    /// At each deadline: drops the queued jobs that are due, sets aside the threads whose work has run past it, and
    /// starts others in their place.
    void Watch() {
        pthread_setname_np(pthread_self(), "pool watcher");
        std::unique_lock lock(mutex_);
        while (true) {
            auto next = Clock::time_point::max();
            for (const Job& job : queue_) next = std::min(next, job.deadline);
            for (const Worker& worker : workers_) {
                if (!worker.givenUp && worker.busyUntil) next = std::min(next, *worker.busyUntil);
            }
            next == Clock::time_point::max() ? watch_.wait(lock) : void(watch_.wait_until(lock, next));
            const auto now = Clock::now();
            for (auto job = queue_.begin(); job != queue_.end();) {
                if (now >= job->deadline) {
                    job->dropped();
                    job = queue_.erase(job);
                } else {
                    ++job;
                }
            }
            for (Worker& worker : workers_) {
                if (worker.busyUntil && now >= *worker.busyUntil) worker.givenUp = true;
            }
            StartInPlaceOfStuck();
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

std::shared_ptr<detail::Ticket> detail::RunOnWorker(std::function<void()> job, std::function<void()> dropped,
                                                    Clock::time_point deadline, bool first, bool picture) {
    return Pool().Run(std::move(job), std::move(dropped), deadline, first, picture);
}

void detail::GiveUp(const std::shared_ptr<Ticket>& job) {
    Pool().GiveUp(job);
}

void detail::FailThreadStarts(bool failing) {
    failingStarts = failing;
}

bool detail::WorkersAllStuck(bool picture) {
    return Pool().AllStuck(picture);
}

void detail::SayNoThread() {
    struct Said {
        bool said = false;
    };
    if (std::exchange(Global<Said>().said, true)) return;
    LogError(
        "No thread came free to read what is left: those it may use are held by reads that have not ended, and what "
        "waits for one is left out until one does");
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
