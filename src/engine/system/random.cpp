/*
 * Draws from one generator shared through `Global`, so each draw changes what later callers get.
 */
#include "engine/system/random.h"

#include <random>

#include "engine/system/engine.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

struct Dice {
    std::mt19937 generator{Engine::Options().seed};
};

}  // namespace

int Random::Int(int min, int end) {
    // The distribution includes both its ends, hence `end - 1`; an empty range draws nothing.
    return end <= min ? min : std::uniform_int_distribution(min, end - 1)(Global<Dice>().generator);
}

float Random::Range(float min, float max) {
    return Lerp(min, max, std::uniform_real_distribution<float>()(Global<Dice>().generator));
}

}  // namespace pavolia
