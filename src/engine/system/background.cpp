#include "engine/system/background.h"

#include <fmt/core.h>

#include "engine/system/engine.h"

namespace pavolia {

std::chrono::steady_clock::time_point detail::WorkDeadline() {
    const std::chrono::duration<float> patience(Engine::Options().workSeconds);
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(patience);
}

std::chrono::steady_clock::duration detail::WorkPatience(std::chrono::steady_clock::time_point deadline) {
    if (!Engine::Options().stepsItsClock) return {};
    return std::max(deadline - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero());
}

std::string TookTooLong(const std::string& what) {
    return fmt::format("{} was given up: it took longer than {} s", what, Engine::Options().workSeconds);
}

}  // namespace pavolia
