#pragma once
// A computer rider: at random moments it draws a new pace from four bands (10 % stop, 20 % 5 to
// 10 km/h, 50 % 10 to 15 km/h, 20 % 15 to 20 km/h) and holds it for a time drawn from timeRange;
// it faces its waypoint at once (yaw only) and rides its own loop. Its name is the race's drawn
// name of its id.

#include <array>
#include <functional>

#include "engine/math/Vector2.h"
#include "games/solo/citycycling/CSPathRider.h"

namespace citycycling {

class CSAIPlayerControl : public CSPathRider {
public:
    // A number drawn uniformly from [min, max]; the engine's random numbers unless a test sets it.
    using Draw = std::function<float(float min, float max)>;

    int id = 0;
    float randomPercent = 0;
    std::array<engine::Vector2, 4> speedPercent{{{0, 0.1f}, {0.1f, 0.3f}, {0.3f, 0.8f}, {0.8f, 1}}};
    float randomSpeed = 0;
    std::array<engine::Vector2, 3> speedRange{{{5, 10}, {10, 15}, {15, 20}}};
    float updateTime = 0;
    engine::Vector2 timeRange{0, 0};
    float currentTime = 0;
    float lastTime = 0;
    Draw draw;

    CSAIPlayerControl();

    void InitPlayer() override;
    void ControlMethod() override;
    void AutoFollowPath();

    // The speed of a draw r from [0, 1], with the speed drawn within its band.
    [[nodiscard]] float SpeedOfDraw(float r);

protected:
    void RideStep() override;
};

}  // namespace citycycling
