#pragma once
// Fixture of the bumper-boat tests: the rowing games' fixture against the stand-in back end, the
// match scene, its controllers and boats by name, and helpers that bring two boats into contact in
// the pool (the bodies teleported, the physics stepped) with the bows holding what a case asks.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "games/solo/bumperboats/BumperBoatScenes.h"
#include "games/solo/bumperboats/PPCAIPlayerControl.h"
#include "games/solo/bumperboats/PPCBasePlayer.h"
#include "games/solo/bumperboats/PPCForwardTrigger.h"
#include "games/solo/bumperboats/PPCGameControl.h"
#include "games/solo/bumperboats/PPCGlobal.h"
#include "games/solo/bumperboats/PPCSoundControl.h"
#include "games/solo/bumperboats/PPCUIControl.h"
#include "tests/games/solo/common/SoloBackendTest.h"

class BumperTest : public SoloBackendTest {
protected:
    using PPCBasePlayer = bumperboats::PPCBasePlayer;

    static void OpenMatch() { StartScene(bumperboats::BumperBoatScenes::match); }
    // The match from its rules view through the countdown: running.
    static void StartMatch() {
        OpenMatch();
        ASSERT_TRUE(Click("ExplainView/StartButton"));
        ASSERT_TRUE(engine::Loop::StepUntil([] { return bumperboats::PPCGlobal::gameStart; }, 600));
    }
    static bumperboats::PPCGameControl& Game() { return *bumperboats::PPCGameControl::Instance.get(); }
    static bumperboats::PPCUIControl& Display() { return *bumperboats::PPCUIControl::Instance.get(); }
    static PPCBasePlayer& Boat(int playerid) {
        return *Named("Players/Player" + std::to_string(playerid))->GetComponent<PPCBasePlayer>();
    }
    static bumperboats::PPCAIPlayerControl& Computer(int playerid) {
        return *Named("Players/Player" + std::to_string(playerid))
                    ->GetComponent<bumperboats::PPCAIPlayerControl>();
    }
    // Computer boats that never choose a target, so only the test moves the boats.
    static void HoldComputersStill() {
        for (int playerid = 1; playerid < bumperboats::PPCGlobal::kPlayers; ++playerid) {
            Computer(playerid).waitLength = 1e9f;
            Computer(playerid).target = nullptr;
        }
    }
    // Puts a boat at a place of the pool, heading along yaw degrees, at rest.
    static void Place(PPCBasePlayer& boat, const engine::Vector3& at, float yaw) {
        boat.transform().SetPosition(at);
        boat.transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        if (boat.body) {
            boat.body->SetVelocity(engine::Vector3::zero());
            boat.body->SetAngularVelocity(engine::Vector3::zero());
        }
    }
    // Sends the four boats to corners far apart.
    static void Spread() {
        const engine::Vector3 corners[] = {{-20, 0, -12}, {20, 0, 12}, {20, 0, -12}, {-20, 0, 12}};
        for (int playerid = 0; playerid < bumperboats::PPCGlobal::kPlayers; ++playerid)
            Place(Boat(playerid), corners[playerid], 0);
        StepFrames(3);
    }
    // The bow of `holder` holds `boat` for half a second from now.
    static void HoldAtBow(PPCBasePlayer& holder, PPCBasePlayer& boat) {
        holder.forwardTrigger->hitPlayer = &boat.gameObject();
        holder.forwardTrigger->hitTime = holder.forwardTrigger->validLength;
    }
    // Side by side, hulls touching (their bows clear of each other), then apart again.
    static void TouchSideBySide(PPCBasePlayer& a, PPCBasePlayer& b) {
        Place(a, {0, 0, 0}, 0);
        Place(b, {2.3f, 0, 0}, 0);
        StepFrames(2);
        Spread();
    }
    // Pushes a boat against the east wall.
    static void TouchBorder(PPCBasePlayer& boat) {
        Place(boat, {29.2f, 0, 0}, 0);
        StepFrames(2);
    }
    // Sounds of that name playing in the pool.
    static int Sounds(const std::string& name) {
        int count = 0;
        for (engine::Transform* sound : bumperboats::PPCSoundControl::Instance->transform().children())
            count += sound->gameObject().name() == name && !sound->gameObject().destroyRequested();
        return count;
    }
    static int Children(const std::string& parent, const std::string& name) {
        int count = 0;
        for (engine::Transform* child : Named(parent)->transform().children())
            count += child->gameObject().name() == name && !child->gameObject().destroyRequested();
        return count;
    }
};
