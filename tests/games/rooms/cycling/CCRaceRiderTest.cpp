// The own rider in the race scenes without a machine: the number keys set the speed level, the
// figure rides, pedals and feels the wind at speed; the racetrack's path nodes lead it round, the
// sea's bends turn it by exactly 90°, and the wrong-way sign shows against the checkpoints; the
// race's sounds.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "games/rooms/cycling/CCAudioControl.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCPlayerControl.h"
#include "games/rooms/cycling/CCScenes.h"
#include "tests/support/EngineTest.h"

namespace cyclingrooms::testing {
namespace {

using Member = ClientData::CCRoomPlayer;

class CCRaceRiderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppGlobal::userid = "7";
        AppGlobal::username = "小明";
        cyclingrooms::Register();
    }

    // The scene's race run to its start, the user alone and placed.
    CCPlayerControl& Ride(const char* scene, const std::vector<Member>& rivals = {}) {
        Member own;
        own.userid = 7;
        own.username = "小明";
        own.status = 1011;
        own.position = engine::Vector3(1, 0, 1);
        CCClient::roomplayerList = {own};
        CCClient::roomplayerList.insert(CCClient::roomplayerList.end(), rivals.begin(), rivals.end());
        CCGameGlobal::mode = CCMode::Time;
        CCGameGlobal::target = 600;
        EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(scene));
        Step();
        StepSeconds(4.1f);
        EXPECT_TRUE(CCGameGlobal::gameStart);
        return *CCGameControl::Instance->netplayerObj[0]->GetComponent<CCPlayerControl>();
    }
    static void Press(engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        Step();
    }
    void FirstBendAt(engine::KeyCode level);
    static float Yaw(const CCPlayerControl& rider) {
        return engine::Mathf::Repeat(rider.transform().eulerAngles().y, 360);
    }
};

TEST_F(CCRaceRiderTest, NumberKeysSetTheLevelTheFigureRidesAndTheWindBlowsFromLevelFive) {
    CCPlayerControl& rider = Ride("CCCountrysideScene");
    const engine::Vector3 start = rider.transform().position();
    Press(engine::KeyCode::Alpha3);
    EXPECT_EQ(KelvoGlobal::playerSpeed, 3);
    EXPECT_FLOAT_EQ(KelvoGlobal::playerDeviceSpeed, 15);
    EXPECT_EQ(rider.animationID, 3);
    EXPECT_TRUE(rider.myAnimation->IsPlaying("move"));
    StepSeconds(2);
    const float ridden = (rider.transform().position() - start).magnitude();
    EXPECT_NEAR(ridden, 2 * 15 / 3.6f, 1.5f) << "a unit a metre";
    EXPECT_EQ(rider.transform().Find("Wind"), nullptr);
    Press(engine::KeyCode::Alpha5);
    EXPECT_NE(rider.transform().Find("Wind"), nullptr);
    Press(engine::KeyCode::Alpha4);
    Step();
    EXPECT_EQ(rider.transform().Find("Wind"), nullptr);
}

TEST_F(CCRaceRiderTest, ThePathNodesLeadTheRiderRoundTheRacetrack) {
    CCPlayerControl& rider = Ride("CCRacetrackScene");
    Press(engine::KeyCode::Alpha6);
    StepSeconds(20);
    EXPECT_GE(rider.index, 2) << "about 160 m ridden, nodes every 50 m";
    EXPECT_EQ(rider.curNode->gameObject().name(), "PathNode (" + std::to_string(rider.index) + ")");
}

// The sea's first bend at a speed level: it ends at exactly 90°, whatever the step per frame.
void CCRaceRiderTest::FirstBendAt(engine::KeyCode level) {
    CCPlayerControl& rider = Ride("CCSeaScene");
    Press(level);
    ASSERT_TRUE(engine::Loop::StepUntil([&] { return rider.isRotate; }, 60 * 40));
    ASSERT_TRUE(engine::Loop::StepUntil([&] { return !rider.isRotate; }, 60 * 20));
    EXPECT_NEAR(Yaw(rider), 90, 0.01f);
    EXPECT_FALSE(rider.spriteNiXing->activeSelf()) << "riding the right way";
}

TEST_F(CCRaceRiderTest, ASeaBendAtTwentyKilometresPerHourTurnsByExactlyNinetyDegrees) {
    FirstBendAt(engine::KeyCode::Alpha4);
}

TEST_F(CCRaceRiderTest, ASeaBendAtThirtyKilometresPerHourTurnsByExactlyNinetyDegrees) {
    FirstBendAt(engine::KeyCode::Alpha6);
}

TEST_F(CCRaceRiderTest, TheWrongWaySignShowsFrom90To270DegreesOff) {
    CCPlayerControl& rider = Ride("CCSeaScene");
    struct Case {
        float yaw;
        bool shown;
    };
    for (const Case& c :
         {Case{100, true}, Case{80, false}, Case{280, false}, Case{180, true}, Case{0, false}}) {
        rider.transform().SetEulerAngles(engine::Vector3(0, c.yaw, 0));
        Step();
        EXPECT_EQ(rider.spriteNiXing->activeSelf(), c.shown) << c.yaw;
    }
}

// Stop-all keeps the names of the kept sounds; the win sound still plays after it, and stopping a
// name already stopped or gone (the win sound removes itself after its clip) is harmless.
TEST_F(CCRaceRiderTest, WinPlaysAfterStopAllAndStoppingAStoppedNameIsSafe) {
    Ride("CCSeaScene");
    CCAudioControl& audio = *CCAudioControl::Instance.get();
    ASSERT_TRUE(audio.audiolist.contains("BGM0")) << "the race's music";
    audio.StopAllAudio();
    Step();
    EXPECT_TRUE(audio.audiolist.contains("BGM0")) << "the name is kept, its sound gone";
    audio.PlayWin();
    engine::Transform* win = audio.transform().Find("Win");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->gameObject().GetComponent<engine::AudioSource>()->isPlaying());
    for (const char* name : {"BGM0", "BGM0", "Lose"}) audio.StopAudio(name);
    EXPECT_FALSE(audio.audiolist.contains("BGM0"));
    StepSeconds(3.5f);
    EXPECT_EQ(audio.transform().Find("Win"), nullptr) << "gone after its clip";
    audio.StopAudio("Win");
    audio.PlayBGM(0, 0.5f);
    EXPECT_NE(audio.transform().Find("BGM0"), nullptr) << "a stopped name plays again";
}

}  // namespace
}  // namespace cyclingrooms::testing
