#pragma once
// A camera (or any node) that shakes around where it started: two smooth noise sources per axis,
// a large slow swing and a small quick tremor, added in x and y every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// A smooth noise source in -1 to 1, walked diagonally through two-dimensional Perlin noise from a
// random seed at `speed` units per second.
class Noise {
public:
    // A still source (speed 0), until one is made with a speed.
    Noise() = default;
    explicit Noise(float speed);

    // Advances by one frame's time and returns the new value.
    float Step();

    engine::Vector2 seed;
    float speed = 0;
};

class CameraShake : public engine::Component {
public:
    engine::Ref<engine::Transform> myTransform;
    engine::Vector3 initPos;
    float bigRadius = 3;
    float bigSpeed = 0.5f;
    float smallRadius = 0.5f;
    float smallSpeed = 2;
    // Made when the component starts.
    Noise noiseBigX;
    Noise noiseBigY;
    Noise noiseSmallX;
    Noise noiseSmallY;

protected:
    void Start() override;
    void Update() override;
};
