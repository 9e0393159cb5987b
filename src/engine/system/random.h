// Chance, drawn from the host's seed.
#pragma once

namespace pavolia {

class Random {
public:
    /// From `min` up to, but never, `end`; `min` when there is no such number.
    static int Int(int min, int end);
    static float Range(float min, float max);
    static float Value() { return Range(0, 1); }
};

}  // namespace pavolia
