// Hands work from other threads to the thread that runs the game.
#pragma once

#include <functional>

namespace pavolia {

class MainThread {
public:
    /// Runs `call` at the start of the next frame, in the order posted. Safe from any thread.
    static void Post(std::function<void()> call);

private:
    friend class Engine;
    static void RunPosted();
    static void DropPosted();
};

}  // namespace pavolia
