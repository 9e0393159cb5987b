// Routines: coroutines that a component runs over several frames.
//
// Write them as member or free functions with parameters by value; a lambda's captures would not outlive the first
// wait. One routine may `co_await` another. With g++ 12, never write a lambda or a braced aggregate inside a
// `co_await` expression (it is destroyed twice): name it first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace pavolia {

class Component;
struct RoutineRun;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// What a routine waits for; made by the functions below.
class Waiting {
public:
    enum class Kind { GameTime, EndOfFrame, Gone, Condition };

    Waiting(Kind kind, double until = 0, Ref<Tracked> subject = nullptr, std::function<bool()> isOver = {})
        : kind_(kind), until_(until), subject_(subject), isOver_(std::move(isOver)) {}

    bool await_ready() const { return kind_ == Kind::Gone && !subject_; }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    bool IsOver() const;

    Kind kind_;
    double until_;
    Ref<Tracked> subject_;
    std::function<bool()> isOver_;
};

/// Seconds of game time; 0 is the next frame.
Waiting Wait(float seconds);
Waiting NextFrame();
/// After this frame has been drawn.
Waiting EndOfFrame();
Waiting UntilGone(Ref<Tracked> subject);
/// Asks `isOver` once a frame, from the next frame on, until it says yes.
Waiting Until(std::function<bool()> isOver);
/// Waits, and then calls `action` if there is one.
Routine WaitThen(float seconds, std::function<void()> action);

/// A started routine. `co_await` it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Tracked> run) : run_(run) {}

    bool IsRunning() const { return run_; }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const {
        if (run_) run_->Expire();
    }
    Waiting operator co_await() const { return UntilGone(run_); }

private:
    Ref<Tracked> run_;
};

/// Resumes the routines of all components. Game code goes through `Component`.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    /// A routine with a `callName` is a delayed call, which only `Stop` with that name ends early.
    RoutineHandle Start(Component& owner, Routine routine, std::string callName = "");
    void Stop(const Component& owner, const std::string& callName = "");

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    void Resume(RoutineRun& run);

    std::vector<std::unique_ptr<RoutineRun>> runs_;
};

}  // namespace pavolia
