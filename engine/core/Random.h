#pragma once
// Seedable uniform random values, as the game scenes use them.

namespace engine {

class Random {
public:
    static void InitState(unsigned int seed);
    // A whole number in [min, max); min when the range is empty.
    [[nodiscard]] static int Range(int min, int max);
    // A number in [min, max].
    [[nodiscard]] static float Range(float min, float max);
    // A number in [0, 1].
    [[nodiscard]] static float value();
};

}  // namespace engine
