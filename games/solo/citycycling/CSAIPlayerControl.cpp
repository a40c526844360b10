/*
 * Rides a computer rider by drawing a pace and a holding time, then steering at the current
 * waypoint. Both draws go through the replaceable draw function. The race clock of CSGameControl
 * times the changes, and its aiNames must be filled before InitPlayer runs.
 */
#include "games/solo/citycycling/CSAIPlayerControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "games/solo/citycycling/CSGameControl.h"

namespace citycycling {

CSAIPlayerControl::CSAIPlayerControl()
    : draw([](float min, float max) { return engine::Random::Range(min, max); }) {}

void CSAIPlayerControl::InitPlayer() {
    CSBikePlayer::InitPlayer();
    currentTime = 0;
    lastTime = 0;
    const CSGameControl* control = CSGameControl::Instance.get();
    if (control && id >= 0 && static_cast<std::size_t>(id) < control->aiNames.size()) {
        playername = control->aiNames[static_cast<std::size_t>(id)];
    } else {
        engine::Log::Warning("citycycling", "no drawn name for computer rider " + std::to_string(id));
        playername.clear();
    }
    ShowName();
}

// The pace is set before the move, the heading is taken from the new position, and the distance is
// counted before the finish is tested, so an arrival shows in the same frame.
void CSAIPlayerControl::RideStep() {
    ControlMethod();
    UpdatePosition();
    AutoFollowPath();
    UpdateRotation();
    CalculateDistance();
    ArriveTerminal();
}

void CSAIPlayerControl::ControlMethod() {
    const CSGameControl* control = CSGameControl::Instance.get();
    currentTime = control ? control->gameTime : 0;
    // With both times and updateTime at 0 the first step draws at once.
    if (currentTime - lastTime < updateTime)
        return;
    randomPercent = draw(0, 1);
    randomSpeed = SpeedOfDraw(randomPercent);
    updateTime = draw(timeRange.x, timeRange.y);
    currentSpeed = randomSpeed;
    moveSpeed = MoveSpeedOf(randomSpeed);
    lastTime = currentTime;
}

float CSAIPlayerControl::SpeedOfDraw(float r) {
    if (r >= speedPercent[0].x && r < speedPercent[0].y)
        return 0;
    // Bands are half open, so 0.1 falls in band 1; only the last includes its end, for a draw of
    // exactly 1. Band n uses speedRange[n - 1]: 0.25 lies in band 1 and draws 5 to 10.
    for (std::size_t band = 1; band < speedPercent.size(); ++band) {
        const bool last = band + 1 == speedPercent.size();
        if (r >= speedPercent[band].x && (r < speedPercent[band].y || (last && r <= speedPercent[band].y)))
            return draw(speedRange[band - 1].x, speedRange[band - 1].y);
    }
    return 0;
}

void CSAIPlayerControl::AutoFollowPath() {
    if (!currentTarget)
        return;
    engine::Vector3 towards = currentTarget->transform().position() - transform().position();
    // Height is dropped so that only the yaw follows the waypoint; the pitch stays with
    // UpdateRotation.
    towards.y = 0;
    if (towards == engine::Vector3::zero())
        return;
    engine::Vector3 angles = transform().eulerAngles();
    angles.y = engine::Quaternion::LookRotation(towards).eulerAngles().y;
    transform().SetEulerAngles(angles);
}

}  // namespace citycycling
