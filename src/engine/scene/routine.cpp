/*
 * Runs the coroutines of components across frames. A routine runs at once when it is started, up
 * to its first wait, which records in the run what it waits for, where to go on and the current
 * frame. Later passes resume the runs whose wait is over, and the pass at the end of the frame
 * also frees those that have ended or lost their owner.
 */
#include "engine/scene/routine.h"

#include "engine/scene/component.h"
#include "engine/system/clock.h"

namespace pavolia {
namespace {

// Summed frame times fall a hair short of the wait they should equal.
constexpr double kClockSlack = 1e-5;

}  // namespace

struct RoutineRun : Tracked {
    RoutineRun(Component& owner, Routine routine, std::string callName)
        : owner(&owner), routine(std::move(routine)), callName(std::move(callName)) {}

    bool GoesOn() const { return IsAlive() && owner; }

    Ref<Component> owner;
    Routine routine;
    std::string callName;
    std::coroutine_handle<> resumePoint;
    Waiting pause = NextFrame();
    std::int64_t pausedInFrame = 0;
};

Routine::Coroutine Routine::await_suspend(Coroutine caller) const {
    // An awaited routine shares its caller's run, so a wait deep inside parks the whole chain;
    // `caller` is where control returns when it ends.
    coroutine_.promise().run = caller.promise().run;
    coroutine_.promise().caller = caller;
    return coroutine_;
}

void Routine::await_resume() const {
    if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

void Waiting::await_suspend(Routine::Coroutine waiting) const {
    RoutineRun& run = *waiting.promise().run;
    run.resumePoint = waiting;
    run.pause = *this;
    run.pausedInFrame = Time::Frame();
}

bool Waiting::IsOver() const {
    switch (kind_) {
        case Kind::GameTime:
            return Time::Now() + kClockSlack >= until_;
        case Kind::Gone:
            return !subject_;
        case Kind::Condition:
            return isOver_();
        case Kind::EndOfFrame:
            // `ResumeAtEndOfFrame` tests for this kind itself, so `ResumeDue` must not find it
            // over.
            break;
    }
    return false;
}

Waiting Wait(float seconds) {
    return {Waiting::Kind::GameTime, Time::Now() + seconds};
}

Routine WaitThen(float seconds, std::function<void()> action) {
    co_await Wait(seconds);
    if (action) action();
}

Waiting NextFrame() {
    // The time is reached at once; it is the `pausedInFrame` test in `ResumeDue` that holds the
    // routine until another frame.
    return Wait(0);
}

Waiting EndOfFrame() {
    return {Waiting::Kind::EndOfFrame};
}

Waiting UntilGone(Ref<Tracked> subject) {
    return {Waiting::Kind::Gone, 0, subject};
}

Waiting Until(std::function<bool()> isOver) {
    return {Waiting::Kind::Condition, 0, nullptr, std::move(isOver)};
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string callName) {
    // Runs live on the heap because the first resume may start more routines and grow `runs_`,
    // while `run` must stay valid.
    RoutineRun& run = *runs_.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine), std::move(callName)));
    run.routine.coroutine_.promise().run = &run;
    run.resumePoint = run.routine.coroutine_;
    Resume(run);
    return RoutineHandle(&run);
}

void RoutineScheduler::Stop(const Component& owner, const std::string& callName) {
    for (const auto& run : runs_) {
        if (run->owner == &owner && run->callName == callName) run->Expire();
    }
}

void RoutineScheduler::ResumeDue() {
    // The size is read anew as routines start others; one that paused in this frame is passed
    // over.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        RoutineRun& run = *runs_[i];
        if (run.GoesOn() && run.pausedInFrame != Time::Frame() && run.pause.IsOver()) Resume(run);
    }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    // The count is fixed first, so a routine started during this pass that waits for the end of a
    // frame gets the next one.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.GoesOn() && run.pause.kind_ == Waiting::Kind::EndOfFrame) Resume(run);
    }
    // No routine is running now, so their frames can go. The destructors of their locals may start and stop others.
    for (std::vector<std::unique_ptr<RoutineRun>> over;; over.clear()) {
        for (auto& run : runs_) {
            if (!run->GoesOn()) over.push_back(std::move(run));
        }
        if (over.empty()) return;
        // The emptied places must go before `over` is cleared, since a destructor that calls
        // `Stop` walks `runs_` and reads through its pointers.
        std::erase(runs_, nullptr);
    }
}

void RoutineScheduler::Resume(RoutineRun& run) {
    run.resumePoint.resume();
    if (!run.routine.coroutine_.done()) return;
    // The run ends before its failure is rethrown, so handles already read as finished by then.
    // The owner may have gone while the routine ran.
    run.Expire();
    if (run.owner) run.owner->Run([&] { run.routine.await_resume(); });
}

}  // namespace pavolia
