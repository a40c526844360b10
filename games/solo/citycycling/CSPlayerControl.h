#pragma once
// The user's rider: it moves at the exercise bicycle's speed (or, without a connected machine, at
// the speed level the digit keys 0 to 6 choose, ten km/h a level) and steers itself along its
// waypoint loop, so the user only pedals. It counts the race distance into the workout record and
// runs the race's statistics step (race time as the seconds, every 0.5 s of race time the calories
// of the bicycle's speed and, while the machine is connected, a speed sample); it opens the
// landmark descriptions it passes and, at 5000 m, ends the race and uploads the workout.

#include "games/solo/citycycling/CSPathRider.h"

namespace citycycling {

class CSPlayerControl : public CSPathRider {
public:
    static constexpr const char* kBuildingTag = "Building";
    static constexpr float kStatisticsStep = 0.5f;             // seconds of race time
    static constexpr float kCaloriesFactor = 0.6142f * 0.01f;  // kcal per km/h and step
    static constexpr float kSnapDegrees = 1;
    static constexpr float kTurnRate = 5;  // share of the turn per second

    float currentTime = 0;
    float lastTime = 0;
    bool rotateLeft = false;
    bool rotateRight = false;
    bool withDirection = false;

    void InitPlayer() override;
    void ControlMethod() override;
    void CalculateDistance() override;
    void ArriveTerminal() override;
    void AutoFollowPath();
    // Fills the loop from the path and heads for its first waypoint.
    void SetPathTriggers() override;
    // The race's statistics step: the record's seconds and, every 0.5 s, its calories and a speed
    // sample.
    void CalculateStatistics();

protected:
    void RideStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // The digit keys while no machine is connected: the first of 0 to 6 pressed in this frame.
    static void ReadSpeedKeys();
    void UploadStatistics();
};

}  // namespace citycycling
