/*
 * All draws come from one shared generator, so the same seed and call order repeat the same
 * values.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 g(12345u);
    return g;
}

}  // namespace

void Random::InitState(unsigned int seed) {
    generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened before subtracting because the span can exceed int: -2000000000 to 2000000000 gives
    // 4000000000.
    auto span = static_cast<unsigned long long>(static_cast<long long>(max) - min);
    return static_cast<int>(min + static_cast<long long>(generator()() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    return static_cast<float>(generator()() / static_cast<double>(std::mt19937::max()));
}

}  // namespace engine
