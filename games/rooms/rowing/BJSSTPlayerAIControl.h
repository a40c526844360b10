#pragma once
// The computer boat of the single-player race. It rows level 2 for its first 10 s, then a level
// drawn from 2 to 5 every 10 s, follows the course's path nodes, and keeps a virtual distance
// (BJSSTGlobal::distance[1]) that grows by its level in metres a second in every racing frame,
// spinning or not: that distance, not its place on the water, decides the race. It takes a random
// display name from BJSSTGlobal::AIName and the rower the user does not row.

#include <string>

#include "games/rooms/rowing/BJSSTBoat.h"

namespace rowingrooms {

class BJSSTPlayerAIControl : public BJSSTBoat {
public:
    static constexpr float kComputerSpinSpeed = 300;
    static constexpr float kLevelSeconds = 10;
    static constexpr int kFirstLevel = 2;
    static constexpr int kLowestLevel = 2;
    static constexpr int kHighestLevel = 5;

    // The computer's display name.
    static std::string username;

    int speedLevel = 0;
    float time = 0;  // seconds since the last level draw

    BJSSTPlayerAIControl() : BJSSTBoat(kComputerSpinSpeed) {}

    void Init();
    // The speed of the current level (the level draw and the virtual distance run in every racing
    // frame, spinning or not).
    void SetSpeed();
    // The same as SetSpeed.
    void Control();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void EveryRacingFrame() override;
    void RacingSteps() override;
};

}  // namespace rowingrooms
