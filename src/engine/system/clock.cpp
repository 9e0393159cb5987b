/*
 * Keeps game time and real time side by side in one record that ends with the engine, so the next
 * engine starts again from zero at scale 1.
 */
#include "engine/system/clock.h"

#include <algorithm>

#include "engine/system/global.h"

namespace pavolia {
namespace {

struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

}  // namespace

double Time::Now() {
    return Global<Clock>().now;
}

float Time::Delta() {
    return Global<Clock>().delta;
}

double Time::RealNow() {
    return Global<Clock>().realNow;
}

float Time::RealDelta() {
    return Global<Clock>().realDelta;
}

std::int64_t Time::Frame() {
    return Global<Clock>().frame;
}

float Time::Scale() {
    return Global<Clock>().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    Global<Clock>().scale = std::max(scale, 0.0f);
}

void Time::Advance(float realSeconds) {
    Clock& clock = Global<Clock>();
    clock.realDelta = realSeconds;
    // The cap comes before the scale: 0.5 real seconds at scale 2 give 0.1 * 2 = 0.2 of game time.
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace pavolia
