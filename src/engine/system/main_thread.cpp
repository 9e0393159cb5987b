/*
 * Collects calls from any thread in one locked queue, which the engine empties once a frame and,
 * unrun, when it ends.
 */
#include "engine/system/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/system/engine.h"
#include "engine/system/guard.h"

namespace pavolia {
namespace {

struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

Posted& ThePosted() {
    // Never destroyed, for work on another thread may still post while the program ends.
    static Posted& posted = *new Posted;
    return posted;
}

std::vector<std::function<void()>> TakePosted() {
    Posted& posted = ThePosted();
    const std::scoped_lock lock(posted.mutex);
    // Takes the whole batch and leaves an empty queue, so the calls run with the mutex free and
    // may post again.
    return std::exchange(posted.calls, {});
}

}  // namespace

void MainThread::Post(std::function<void()> call) {
    Posted& posted = ThePosted();
    const std::scoped_lock lock(posted.mutex);
    posted.calls.push_back(std::move(call));
}

std::chrono::steady_clock::time_point MainThread::PatientUntil() {
    // The wait still ends, since `Background::IsInBy` caps it at the work's own deadline.
    if (Engine::Options().stepsItsClock) return std::chrono::steady_clock::time_point::max();
    return std::chrono::steady_clock::now() + kPatience;
}

void MainThread::RunPosted() {
    // A call posted from within this loop waits for the next frame.
    for (const auto& call : TakePosted()) Guarded(call);
}

void MainThread::DropPosted() {
    TakePosted();
}

}  // namespace pavolia
