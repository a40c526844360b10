/*
 * Drives the user's rider from the bicycle's speed or the digit keys. Each ride step passes that
 * speed through movement, steering, distance and statistics, then tests for the finish. Trigger
 * contacts feed the steering with the next waypoint and open landmark panels. The workout record
 * is shared global state, written here as the race goes on and uploaded once the target distance
 * is reached.
 */
#include "games/solo/citycycling/CSPlayerControl.h"

#include "app/backend/AppPhp.h"
#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "games/solo/citycycling/CSBuildTrigger.h"
#include "games/solo/citycycling/CSGameControl.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CSGameUIControl.h"

namespace citycycling {
namespace {

constexpr int kSpeedLevels = 7;
constexpr float kKmhPerLevel = 10;

}  // namespace

void CSPlayerControl::InitPlayer() {
    CSBikePlayer::InitPlayer();
    rotateDirection = 0;
    currentTime = 0;
    lastTime = 0;
    playername = AppGlobal::username;
    ShowName();
    rotateLeft = false;
    rotateRight = false;
}

void CSPlayerControl::SetPathTriggers() {
    CSPathRider::SetPathTriggers();
    if (path && !pathTriggers.empty())
        currentTarget = pathTriggers.front();
}

// The order matters: the speed is read before the move that uses it, and the finish is tested
// last, so the record already holds this step's distance and time when the upload starts.
void CSPlayerControl::RideStep() {
    ControlMethod();
    UpdatePosition();
    UpdateRotation();
    AutoFollowPath();
    CalculateDistance();
    CalculateStatistics();
    ArriveTerminal();
}

void CSPlayerControl::ReadSpeedKeys() {
    for (int level = 0; level < kSpeedLevels; ++level) {
        // Relies on the digit key codes being consecutive: level 3 is Alpha0 + 3. If several
        // digits go down in one frame, the lowest wins.
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + level);
        if (engine::Input::GetKeyDown(key)) {
            KelvoGlobal::playerSpeed = level;
            return;
        }
    }
}

void CSPlayerControl::ControlMethod() {
    if (!KelvoGlobal::connect) {
        ReadSpeedKeys();
        // The level outlasts the key press, so the speed holds until another digit is pressed;
        // level 3 gives 30 km/h.
        KelvoGlobal::playerDeviceSpeed = static_cast<float>(KelvoGlobal::playerSpeed) * kKmhPerLevel;
    }
    currentSpeed = KelvoGlobal::playerDeviceSpeed;
    moveSpeed = MoveSpeedOf(currentSpeed);
    // Left wins when both flags are set.
    rotateDirection = rotateLeft ? -1 : rotateRight ? 1 : 0;
}

void CSPlayerControl::AutoFollowPath() {
    if (withDirection || !currentTarget)
        return;
    const engine::Vector3 angles = transform().localEulerAngles();
    engine::Vector3 towards = currentTarget->transform().position() - transform().position();
    // Only the heading counts, so a waypoint higher or lower than the rider does not tilt the
    // direction.
    towards.y = 0;
    // Directly above or below the target there is no direction to look along.
    if (towards == engine::Vector3::zero())
        return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(towards);
    // Turns by a share of the remaining angle: a frame of 0.02 s covers 0.02 * 5 = 0.1 of it, so
    // the turn slows as it nears the target heading.
    engine::Quaternion turned =
        engine::Quaternion::Slerp(transform().rotation(), look, engine::Time::deltaTime() * kTurnRate);
    // The shrinking steps would approach the heading without quite reaching it, so the last degree
    // is taken at once. Clearing the target then keeps the rider straight until it enters its next
    // waypoint.
    if (engine::Quaternion::Angle(look, turned) < kSnapDegrees) {
        turned = look;
        currentTarget = nullptr;
    }
    transform().SetRotation(turned);
    // Puts back the pitch and roll saved above, so that steering changes the yaw alone.
    transform().SetLocalEulerAngles(engine::Vector3(angles.x, transform().localEulerAngles().y, angles.z));
}

void CSPlayerControl::CalculateDistance() {
    CSBikePlayer::CalculateDistance();
    // Assigned as a sum rather than added up, so repeated calls do not count the same metres
    // twice.
    KelvoGlobal::playerStatistics.Distance = CSGameGlobal::lastDistance + distance;
}

void CSPlayerControl::CalculateStatistics() {
    const CSGameControl* control = CSGameControl::Instance.get();
    currentTime = control ? control->gameTime : 0;
    KelvoGlobal::playerStatistics.Second = currentTime;
    if (currentTime - lastTime < kStatisticsStep)
        return;
    // At 20 km/h a step adds 20 * 0.006142 = 0.12284 kcal.
    KelvoGlobal::playerStatistics.Calories += KelvoGlobal::playerDeviceSpeed * kCaloriesFactor;
    if (KelvoGlobal::connect)
        KelvoGlobal::speedlist.push_back(KelvoGlobal::playerDeviceSpeed);
    lastTime = currentTime;
}

void CSPlayerControl::ArriveTerminal() {
    CSGameControl* control = CSGameControl::Instance.get();
    if (!control || isTerminal || distance < control->targetDistance)
        return;
    // Set before the upload, this flag makes later steps return early, so the race ends and
    // uploads once.
    isTerminal = true;
    sportstime = control->gameTime;
    control->GameOver();
    UploadStatistics();
}

void CSPlayerControl::UploadStatistics() {
    AppPhp* php = AppPhp::Instance.get();
    if (!php) {
        engine::Log::Info("citycycling", "no back-end client: the race is not uploaded");
        return;
    }
    StartRoutine(php->SaveStatistics());
}

void CSPlayerControl::OnTriggerEnter(engine::Collider& other) {
    CSPathRider::OnTriggerEnter(other);
    if (!other.CompareTag(kBuildingTag))
        return;
    const auto* building = other.GetComponent<CSBuildTrigger>();
    CSGameUIControl* ui = CSGameUIControl::Instance.get();
    if (building && ui)
        ui->ShowBuildingIntroduce(CSBuildTrigger::CityName(building->city), building->index);
}

}  // namespace citycycling
