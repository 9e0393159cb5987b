// Work done on another thread while the frame goes on.
#pragma once

#include <future>

namespace pavolia {

/// Starts `work`, which must not touch the engine. Take the result a frame later: waiting for it there, rather than
/// polling, keeps a seeded run the same on every machine.
template <class Work>
auto InBackground(Work work) {
    return std::async(std::launch::async, std::move(work));
}

}  // namespace pavolia
