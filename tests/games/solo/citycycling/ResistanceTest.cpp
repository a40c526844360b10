// The slope resistance of the user's rider: the level of each pitch, what the simulated bicycle is
// sent (only changes; 0 by both exits and not by the way back to the select scene), and the wheel
// sensors as the rider rolls onto a climb.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CSPlayerResistance.h"
#include "games/solo/citycycling/CityCourse.h"
#include "games/solo/citycycling/CityScenes.h"
#include "games/solo/citycycling/CityWorld.h"
#include "games/solo/select/BikeMenus.h"
#include "tests/games/solo/citycycling/CityTest.h"

namespace {

using citycycling::CSGameGlobal;
using citycycling::CSPlayerResistance;

class ResistanceTest : public CityTest {
protected:
    // The levels the bicycle was sent since the last call.
    std::vector<int> Sent() {
        std::vector<int> levels;
        for (const standins::SimCall& call : plugin->record().CallsTo("SetResistance"))
            levels.push_back(std::get<std::int32_t>(call.args.at(0)));
        plugin->record().Clear();
        return levels;
    }
    static CSPlayerResistance& Resistance() { return *Named("Player")->GetComponent<CSPlayerResistance>(); }
    // The user's rider held at a pitch (nose down for positive degrees) while the riders stand.
    static void Pitch(float degrees) {
        Player().transform().SetLocalEulerAngles(engine::Vector3(degrees, 90, 0));
        Step();
    }
};

TEST_F(ResistanceTest, TheLevelOfEachPitch) {
    OpenCity(0);
    const CSPlayerResistance& resistance = Resistance();
    EXPECT_EQ(resistance.baseResistance, 5);
    struct Case {
        float pitch;  // 0 to 360: nose down from 1, nose up to 359
        int level;
    };
    const std::vector<Case> cases = {
        {0, 5}, {0.5f, 5}, {359.5f, 5}, {1, 5},   {358, 6}, {350, 12}, {338, 20}, {300, 20},
        {2, 4}, {8, 0},    {30, 0},     {180, 5}, {179, 5}, {181, 5},  {178, 0},  {182, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        EXPECT_EQ(resistance.ResistanceOfPitch(c.pitch), c.level);
    }
}

TEST_F(ResistanceTest, TheBicycleIsSentOnlyChangesFromAFlatFirstFrameOfFive) {
    ASSERT_TRUE(ConnectBicycle());
    plugin->record().Clear();
    OpenCity(0);
    EXPECT_EQ(Sent(), std::vector<int>{5});
    CSGameGlobal::gameStart = false;  // the rider holds whatever pitch it is given
    Pitch(-2);
    Pitch(-2.5f);  // a climb of the same level
    Pitch(-10);
    Pitch(-10);
    Pitch(2);
    Pitch(0.5f);
    Pitch(180);
    Pitch(-25);
    EXPECT_EQ(Sent(), (std::vector<int>{6, 12, 4, 5, 20}));
    EXPECT_EQ(plugin->bicycle().resistance(), 20);
}

TEST_F(ResistanceTest, BothExitsSendZeroAndTheWayBackToTheSelectSceneKeepsTheLevel) {
    ASSERT_TRUE(ConnectBicycle());
    OpenCity(0);
    CSGameGlobal::gameStart = false;
    Pitch(-10);
    Sent();
    // Back to the select scene: nothing is sent on the way.
    PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepToScene(citycycling::CityScenes::select));
    EXPECT_EQ(Sent(), std::vector<int>{});
    EXPECT_EQ(plugin->bicycle().resistance(), 12);

    // The exit button.
    ASSERT_TRUE(Click("UI Root/Screen/Buttons/ExitButton"));
    ASSERT_TRUE(StepToScene(soloselect::BikeMenus::kCompetitionName));
    EXPECT_EQ(Sent(), std::vector<int>{0});

    // Escape released in the select scene.
    StartScene(citycycling::CityScenes::select);
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    EXPECT_EQ(Sent(), std::vector<int>{});  // not on the press
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_EQ(Sent(), std::vector<int>{0});
    ASSERT_TRUE(StepToScene(soloselect::BikeMenus::kCompetitionName));
}

TEST_F(ResistanceTest, TheWheelSensorsTiltTheRiderOntoAClimb) {
    ASSERT_TRUE(ConnectBicycle());
    OpenCity(0);
    HoldComputers(0);
    const citycycling::CityCourse& course = citycycling::CityCourses()[0];
    const citycycling::CityCourse::Hill& hill = course.hills[0];
    citycycling::CSPlayerControl& player = Player();
    StepFrames(10);  // set down on the road
    ASSERT_TRUE(player.wheelFrontOnFloor && player.wheelBackOnFloor);
    EXPECT_EQ(player.transform().localEulerAngles().x, 0);

    // 10 km/h: the rider reaches the climb in a few seconds and is halfway up it later.
    plugin->bicycle().SetReportsSpeed(true);
    plugin->bicycle().SetWheelSpeed(10 / 3.6f);
    bool frontOnly = false;
    bool backOnly = false;
    float steepest = 0;
    const float climbStart = hill.start - citycycling::CityWorld::kStartAt;
    const float climbEnd = climbStart + hill.climbLength;
    const float topEnd = climbEnd + hill.topLength;
    engine::Loop::StepUntil(
        [&] {
            // The first straight runs along +x.
            const float x =
                player.transform().position().x - course.PointAt(citycycling::CityWorld::kStartAt).x;
            frontOnly = frontOnly || (player.wheelFrontOnFloor && !player.wheelBackOnFloor);
            if (x > climbStart + 10 && x < climbEnd) {
                const float pitch = 360 - player.transform().localEulerAngles().x;
                steepest = std::max(steepest, pitch < 180 ? pitch : 0.f);
            }
            if (x > climbEnd)
                backOnly = backOnly || (player.wheelBackOnFloor && !player.wheelFrontOnFloor);
            return x > topEnd - 5;
        },
        60 * 120);
    EXPECT_TRUE(frontOnly);
    EXPECT_TRUE(backOnly);
    EXPECT_GT(steepest, hill.climbDegrees - 2.5f);
    EXPECT_LT(steepest, hill.climbDegrees + 2.5f);
    // Climbing sent a level above the flat road's, and the level top brings it back to 5.
    const std::vector<int> sent = Sent();
    EXPECT_NE(std::find_if(sent.begin(), sent.end(), [](int level) { return level > 5; }), sent.end());
    EXPECT_EQ(Resistance().lastResistance, 5);
}

}  // namespace
