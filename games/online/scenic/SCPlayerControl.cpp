/*
 * Drives the user's rider from one shared speed, KelvoGlobal::playerDeviceSpeed, which the bicycle
 * or a number key supplies. InitPlayer sets the course and announces the rider to the server;
 * Update then turns the speed into the agent's pace, the map marker's place and the animation
 * band. ArriveTerminal, reached through the trigger, undoes this: it halts the agent, clears the
 * speed and the chosen key, and ends the game.
 */
#include "games/online/scenic/SCPlayerControl.h"

#include <array>

#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCGameUIControl.h"
#include "games/online/scenic/SCGlobal.h"

namespace scenic {
namespace {

constexpr std::int32_t kBicycle = 208;

struct SpeedKey {
    engine::KeyCode key;
    float kmh;
};

constexpr std::array<SpeedKey, 7> kSpeedKeys{{{engine::KeyCode::Alpha0, 0},
                                              {engine::KeyCode::Alpha1, 10},
                                              {engine::KeyCode::Alpha2, 20},
                                              {engine::KeyCode::Alpha3, 30},
                                              {engine::KeyCode::Alpha4, 40},
                                              {engine::KeyCode::Alpha5, 50},
                                              {engine::KeyCode::Alpha6, 60}}};

bool BicycleConnected() {
    return KelvoGlobal::connect && KelvoGlobal::deviceType == kBicycle;
}

}  // namespace

void SCPlayerControl::Start() {
    InitPlayer();
}

// target, look and model must be set before Start, because they are read once here and the start
// message carries the model.
void SCPlayerControl::InitPlayer() {
    if (agent && target)
        agent->SetDestination(target->position());
    look.Dress(model);
    if (auto* screen = SCGameUIControl::Instance.get())
        smallmapSprite = screen->CreateSmallMapSprite(true, transform().position());
    if (SCClient* client = SCClient::Instance.get())
        client->SendGameStartMsg(transform().position(), transform().rotation(), animationID, model,
                                 KelvoGlobal::playerStatistics.Distance, SCGlobal::power);
}

void SCPlayerControl::Update() {
    if (SCGlobal::gameStart) {
        ReadSpeedKeys();
        // At 20 km/h the agent moves 20 * 0.5 = 10 units per second.
        if (agent)
            agent->SetSpeed(KelvoGlobal::playerDeviceSpeed * kUnitsPerKmh);
        if (smallmapSprite)
            smallmapSprite->transform().SetLocalPosition(SCGameUIControl::CaluateSmallMapPosition(
                transform().position(), SCGameUIControl::kRideMapSize));
    }
    PlayBand();
}

void SCPlayerControl::ReadSpeedKeys() {
    // Keys pressed in the same frame are taken in table order, so the last one wins.
    for (const SpeedKey& key : kSpeedKeys) {
        if (engine::Input::GetKeyDown(key.key)) {
            chosenSpeed_ = key.kmh;
            KelvoGlobal::playerDeviceSpeed = key.kmh;
        }
    }
}

void SCPlayerControl::HoldChosenSpeed() const {
    // Tests whether a speed was chosen, not its value: a chosen 0 is held too.
    if (chosenSpeed_ && !BicycleConnected())
        KelvoGlobal::playerDeviceSpeed = *chosenSpeed_;
}

void SCPlayerControl::PlayBand() {
    animationID = SCRiderAnimation::IdForSpeed(KelvoGlobal::playerDeviceSpeed);
    if (playerAnimation)
        SCRiderAnimation::Play(*playerAnimation, animationID);
}

void SCPlayerControl::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(kTerminalTag) && SCGlobal::gameStart)
        ArriveTerminal();
}

void SCPlayerControl::ArriveTerminal() {
    if (agent) {
        agent->SetSpeed(0);
        agent->SetIsStopped(true);
    }
    KelvoGlobal::playerDeviceSpeed = 0;
    // Without this, HoldChosenSpeed would bring the old speed back after the arrival.
    chosenSpeed_.reset();
    animationID = 0;
    if (auto* game = SCGameControl::Instance.get())
        game->GameOver();
}

void SCPlayerControl::Move() {
    if (!controller)
        return;
    const float deltaTime = engine::Time::deltaTime();
    engine::Vector3 motion = transform().forward() * (baseSpeed * KelvoGlobal::playerDeviceSpeed * deltaTime);
    // A steady fall of gravity units per second, not an accelerating one.
    motion.y -= gravity * deltaTime;
    controller->Move(motion);
}

}  // namespace scenic
