#pragma once
// Two-dimensional gradient (Perlin) noise, smooth in both directions, with values in [0, 1].

namespace engine {

class Noise {
public:
    [[nodiscard]] static float Perlin(float x, float y);
};

}  // namespace engine
