#pragma once
// The user's boat of the single-player race. It rows at the machine's speed, easing towards
// `baseSpeed` × speed × 1.5 and stopping at once at CommonGlobal::minSpeed; under keyboard
// control (F12) the number keys 0 to 6 set its speed instead. The A key or the machine's up key
// steers left, D or the machine's down key right (both held: left), the rower leaning into the
// turn. Its second crossing of the end line ends the race.

#include "games/rooms/rowing/BJSSTBoat.h"

namespace rowingrooms {

class BJSSTPlayerControl : public BJSSTBoat {
public:
    static constexpr float kPlayerSpinSpeed = 100;
    static constexpr float kMachineSpeedFactor = 1.5f;
    // The rower's lean, degrees about its forward axis.
    static constexpr float kLean = 3;

    int playerId = 0;  // 0: the boat the number keys drive

    BJSSTPlayerControl() : BJSSTBoat(kPlayerSpinSpeed) {}

    void Init();
    // The speed for this frame, after the workout's speed level.
    void Control();
    void SetSpeed();
    void SetRotate();
    void RotateStatus();
    // Turns the boat by this frame's share of the speeds and levels its roll.
    void SetRotateSpeed(float speedX, float speedY, float speedZ);
    void SetOver();
    // The speed of the workout's speed level (the kit's bands of the machine's speed, worked out by
    // Control), by the level table.
    void SetSpeedLevel();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void RacingSteps() override;

private:
    void SetKeySpeed();
    void Lean(float roll);
};

}  // namespace rowingrooms
