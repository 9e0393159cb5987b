// Hands work from other threads to the thread that runs the game.
#pragma once

#include <chrono>
#include <functional>

namespace pavolia {

class MainThread {
public:
    /// Runs `call` at the start of the next frame, in the order posted. Safe from any thread.
    static void Post(std::function<void()> call);
    /// Until when the main thread may wait for work on another thread that it cannot go on without: a second, as for
    /// a picture, so that the window never stands still for longer; a host that steps its own clock waits until the
    /// work is in or given up, so that a seeded run is the same on every machine.
    static std::chrono::steady_clock::time_point PatientUntil();
    static constexpr std::chrono::seconds kPatience{1};

private:
    friend class Engine;
    static void RunPosted();
    static void DropPosted();
};

}  // namespace pavolia
