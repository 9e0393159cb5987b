// Reads of plain files that a test holds up, as a disk that never answers would: the game refuses pipes at once, so
// they cannot stand in for such a read.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/assets/content.h"

namespace pavolia {

class StuckReads {
public:
    /// Every read of a file named in `stuck` waits until this ends; a file named in `once` is read the first time,
    /// and every later read of it waits. A read of a file named in `broken` fails as no file's bytes can make it, as
    /// a disk that goes away under it would.
    explicit StuckReads(std::set<std::string> stuck, std::set<std::string> once = {}, std::set<std::string> broken = {})
        : state_(std::make_shared<State>()) {
        state_->stuck = std::move(stuck);
        state_->once = std::move(once);
        state_->broken = std::move(broken);
        detail::SetReadHold([state = state_](const std::string& fullPath) {
            const std::string name = std::filesystem::path(fullPath).filename();
            std::unique_lock lock(state->mutex);
            if (state->broken.contains(name)) throw std::runtime_error("the disk went away");
            const bool holds = state->stuck.contains(name) || (state->once.contains(name) && state->reads[name]++ > 0);
            state->released.wait(lock, [&] { return !holds || state->free; });
        });
    }
    StuckReads(const StuckReads&) = delete;
    StuckReads& operator=(const StuckReads&) = delete;

    /// Lets the held reads go on.
    ~StuckReads() {
        detail::SetReadHold({});
        {
            const std::scoped_lock lock(state_->mutex);
            state_->free = true;
        }
        state_->released.notify_all();
    }

private:
    /// Shared with the readers, which may outlive the test.
    struct State {
        std::mutex mutex;
        std::condition_variable released;
        std::set<std::string> stuck, once, broken;
        std::map<std::string, int> reads;
        bool free = false;
    };

    std::shared_ptr<State> state_;
};

}  // namespace pavolia
