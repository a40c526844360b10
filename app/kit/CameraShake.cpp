/*
 * Moves a node around its starting position by summing a big and a small noise offset per axis
 * each frame.
 */
#include "app/kit/CameraShake.h"

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

Noise::Noise(float speed) : seed(engine::Random::value(), engine::Random::value()), speed(speed) {}

float Noise::Step() {
    seed += engine::Vector2(1, 1) * (speed * engine::Time::deltaTime());
    // Stretches Perlin's 0 to 1 range to -1 to 1, so 0.75 becomes 0.5.
    return 2 * engine::Noise::Perlin(seed.x, seed.y) - 1;
}

void CameraShake::Start() {
    myTransform = &transform();
    initPos = transform().position();
    noiseBigX = Noise(bigSpeed);
    noiseBigY = Noise(bigSpeed);
    noiseSmallX = Noise(smallSpeed);
    noiseSmallY = Noise(smallSpeed);
}

void CameraShake::Update() {
    if (!myTransform)
        return;
    const float x = noiseBigX.Step() * bigRadius + noiseSmallX.Step() * smallRadius;
    const float y = noiseBigY.Step() * bigRadius + noiseSmallY.Step() * smallRadius;
    // Offsets from initPos, not the current position, so the shake cannot drift away.
    myTransform->SetPosition(initPos + engine::Vector3(x, y, 0));
}
