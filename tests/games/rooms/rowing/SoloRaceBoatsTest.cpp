// The two boats of the single-player race: the user's boat at the machine's eased speed or at the
// number keys' speeds, steered with A and D; the computer's levels and virtual distance; the spins
// of the boat whose hit zone is entered, the spark and protection of the boat that entered it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "tests/games/rooms/rowing/SoloRaceFixture.h"

namespace rowingrooms::testing {
namespace {

using gamekit::CommonGlobal;

class SoloRaceBoatsTest : public SoloRaceTest {
protected:
    // Seconds until the boat's spin is over, stepped a frame at a time.
    static float SpinSeconds(const BJSSTBoat& boat) {
        int frames = 0;
        while (boat.isCollider && frames < 6000) {
            Step();
            ++frames;
        }
        return static_cast<float>(frames) / 60.f;
    }
    [[nodiscard]] static float Yaw(const BJSSTBoat& boat) { return boat.transform().eulerAngles().y; }
};

TEST_F(SoloRaceBoatsTest, TheRowersAreChosenByTheUsersGender) {
    for (const char* gender : {"1", "2"}) {
        AppGlobal::gender = gender;
        Race& race = StartRace();
        const bool woman = std::string(gender) == "2";
        EXPECT_EQ(race.player->playerBody->name(), woman ? BJSSTBoat::kWoman : BJSSTBoat::kMan);
        EXPECT_EQ(race.computer->playerBody->name(), woman ? BJSSTBoat::kMan : BJSSTBoat::kWoman);
        EXPECT_TRUE(race.player->playerBody->gameObject().activeSelf());
    }
}

TEST_F(SoloRaceBoatsTest, TheMachinesSpeedIsEasedToAndAStopIsAtOnce) {
    Race& race = StartRace();
    PastOpening();
    BJSSTPlayerControl& boat = *race.player;
    // The machine's speed as the device link reads it, a frame of 1/60 s at a time.
    KelvoGlobal::playerDeviceSpeed = 2;
    const float target = boat.baseSpeed * 2 * 1.5f;
    boat.moveSpeed = 0;
    for (int frame = 0; frame < 60; ++frame) boat.SetSpeed();
    // A frame's share of the gap each frame: about 63 % of it in a second.
    EXPECT_NEAR(boat.moveSpeed / target, 1 - std::exp(-1.f), 0.01f);
    for (int frame = 0; frame < 600; ++frame) boat.SetSpeed();
    EXPECT_NEAR(boat.moveSpeed, target, 0.01f);
    KelvoGlobal::playerDeviceSpeed = CommonGlobal::minSpeed;
    boat.SetSpeed();
    EXPECT_EQ(boat.moveSpeed, 0);
}

TEST_F(SoloRaceBoatsTest, TheSplashShowsWhileTheBoatMoves) {
    Race& race = StartRace();
    PastOpening();
    CommonGlobal::keyControl = true;
    PressKey(engine::KeyCode::Alpha2);
    EXPECT_TRUE(race.player->txShuiHua->activeSelf());
    PressKey(engine::KeyCode::Alpha0);
    EXPECT_FALSE(race.player->txShuiHua->activeSelf());
}

TEST_F(SoloRaceBoatsTest, UnderKeyboardControlTheNumberKeysSetTheSpeed) {
    Race& race = StartRace();
    PastOpening();
    CommonGlobal::keyControl = true;
    struct Case {
        engine::KeyCode key;
        float speed;
    };
    for (const Case& c : std::vector<Case>{{engine::KeyCode::Alpha3, 10.5f},
                                           {engine::KeyCode::Alpha6, 16.5f},
                                           {engine::KeyCode::Alpha1, 6.f},
                                           {engine::KeyCode::Alpha0, 0.f}}) {
        PressKey(c.key);
        StepSeconds(0.5f);  // between presses the speed stays
        EXPECT_FLOAT_EQ(race.player->moveSpeed, c.speed);
    }
}

TEST_F(SoloRaceBoatsTest, ADAndTheMachinesKeysSteerWithTheRowersLean) {
    ASSERT_TRUE(ConnectRowingMachine());
    Race& race = StartRace();
    PastOpening();
    struct Case {
        std::vector<engine::KeyCode> keys;
        bool machineLeft;
        bool machineRight;
        int rotate;
        float lean;
    };
    const std::vector<Case> cases = {
        {{engine::KeyCode::A}, false, false, 1, 3},
        {{engine::KeyCode::D}, false, false, 2, -3},
        {{engine::KeyCode::A, engine::KeyCode::D}, false, false, 1, 3},
        {{}, true, false, 1, 3},
        {{}, false, true, 2, -3},
        {{}, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        for (engine::KeyCode key : c.keys) engine::Input::SetKey(key, true);
        // The machine's up and down keys.
        if (c.machineLeft)
            plugin->keys().Press(standins::SimKey::Up);
        if (c.machineRight)
            plugin->keys().Press(standins::SimKey::Down);
        const float before = Yaw(*race.player);
        StepSeconds(0.5f);
        EXPECT_EQ(race.player->rotate, c.rotate);
        EXPECT_EQ(race.player->curAnimation, c.rotate);
        const engine::Vector3 lean = race.player->playerBody->transform().localEulerAngles();
        EXPECT_NEAR(std::remainder(lean.z, 360.f), c.lean, 0.01f);
        EXPECT_NEAR(std::remainder(lean.x, 360.f), -5, 0.01f);
        const float turned = std::remainder(Yaw(*race.player) - before, 360.f);
        const float expected = c.rotate == 1 ? -25.f : (c.rotate == 2 ? 25.f : 0.f);
        EXPECT_NEAR(turned, expected, 1.f) << c.rotate;
        EXPECT_NEAR(race.player->transform().eulerAngles().z, 0, 0.01f);
        for (engine::KeyCode key : c.keys) engine::Input::SetKey(key, false);
        if (c.machineLeft)
            plugin->keys().Release(standins::SimKey::Up);
        if (c.machineRight)
            plugin->keys().Release(standins::SimKey::Down);
    }
    Step();
    EXPECT_TRUE(race.player->playerBody->IsPlaying("Idle"));
}

TEST_F(SoloRaceBoatsTest, TheComputerRowsLevelTwoThenADrawEveryTenSecondsAndItsDistanceGrows) {
    Race& race = StartRace();
    PastOpening();
    StepSeconds(5);
    EXPECT_EQ(race.computer->speedLevel, 2);
    EXPECT_FLOAT_EQ(race.computer->moveSpeed, 9);
    EXPECT_NEAR(BJSSTGlobal::distance[1], 10, 0.25f);
    StepSeconds(5.1f);
    std::vector<int> levels;
    for (int draw = 0; draw < 12; ++draw) {
        const float before = BJSSTGlobal::distance[1];
        levels.push_back(race.computer->speedLevel);
        EXPECT_GE(race.computer->speedLevel, 2);
        EXPECT_LE(race.computer->speedLevel, 5);
        StepSeconds(10);
        const float gained = BJSSTGlobal::distance[1] - before;
        EXPECT_GE(gained, 19.5f);
        EXPECT_LE(gained, 50.5f);
    }
    EXPECT_GT(*std::max_element(levels.begin(), levels.end()),
              *std::min_element(levels.begin(), levels.end()));
}

TEST_F(SoloRaceBoatsTest, TheBoatWhoseZoneIsEnteredSpinsAndTheOtherIsProtected) {
    struct Case {
        bool playerStruck;
        float seconds;
    };
    for (const Case& c : std::vector<Case>{{true, 10.8f}, {false, 3.6f}}) {
        Race& race = StartRace();
        PastOpening();
        BJSSTBoat& struck = c.playerStruck ? static_cast<BJSSTBoat&>(*race.player) : *race.computer;
        BJSSTBoat& striker = c.playerStruck ? static_cast<BJSSTBoat&>(*race.computer) : *race.player;
        // Only the struck boat's zone is there to be entered.
        striker.hitTrigger->SetActive(false);
        striker.transform().SetPosition(struck.transform().position() + Vector3(0.5f, 0, 1));
        Step();
        Step();
        ASSERT_TRUE(struck.isCollider) << c.playerStruck;
        EXPECT_FALSE(striker.isCollider);
        EXPECT_TRUE(striker.isWuDi);
        EXPECT_NE(striker.transform().Find("HitSpark"), nullptr);
        EXPECT_TRUE(struck.txYun->activeSelf());
        EXPECT_TRUE(struck.txZhuanQuan->activeSelf());
        EXPECT_FALSE(struck.hitTrigger->activeSelf());
        // Out of the way, so that no zone shown again meets the other boat.
        striker.transform().SetPosition(struck.transform().position() + Vector3(30, 0, 0));
        const Vector3 at = struck.transform().position();
        const float metres = BJSSTGlobal::distance[1];
        EXPECT_NEAR(SpinSeconds(struck) + 2.f / 60, c.seconds, 0.05f);
        // The spinning boat stood still; the computer's distance grew all the same.
        EXPECT_EQ(struck.transform().position(), at);
        EXPECT_GT(BJSSTGlobal::distance[1], metres + 2 * (c.seconds - 0.1f));
        EXPECT_TRUE(struck.hitTrigger->activeSelf());
        EXPECT_FALSE(struck.txYun->activeSelf());
        EXPECT_FALSE(struck.txZhuanQuan->activeSelf());
        EXPECT_FALSE(striker.isWuDi);  // 3 s of protection are over
        EXPECT_TRUE(striker.hitTrigger->activeSelf());
    }
}

TEST_F(SoloRaceBoatsTest, AProtectedBoatTakesNoHit) {
    Race& race = StartRace();
    PastOpening();
    race.player->isCreateHit = true;  // as after a hit of the user's boat
    Step();
    ASSERT_TRUE(race.player->isWuDi);
    ASSERT_FALSE(race.player->hitTrigger->activeSelf());
    race.computer->hitTrigger->SetActive(false);
    race.computer->transform().SetPosition(Vector3(0.5f, 0, 1));
    StepFrames(5);
    EXPECT_FALSE(race.player->isCollider);
    EXPECT_FALSE(race.computer->isCreateHit);
}

}  // namespace
}  // namespace rowingrooms::testing
