// Chance, drawn from the host's seed.
#pragma once

#include <cstddef>

namespace pavolia {

class Random {
public:
    /// From `min` up to, but never, `end`; `min` when there is no such number.
    static int Int(int min, int end);
    /// One of `count` places in a list.
    static std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Int(0, static_cast<int>(count))); }
    static float Range(float min, float max);
    static float Value() { return Range(0, 1); }
};

}  // namespace pavolia
