// The engine's clock. The host advances it, so a test runs as fast as it can and always the same.
#pragma once

#include <cstdint>

namespace pavolia {

class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;

    /// Seconds of game time, which the time scale slows or stops.
    static double Now();
    static float Delta();
    /// Seconds that have really passed, long frames counted in full.
    static double RealNow();
    static float RealDelta();
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Engine;
    static void Advance(float realSeconds);
};

}  // namespace pavolia
