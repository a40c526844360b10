// The single-player race on its own course, reached from the hall as a person reaches it: the
// rowing game menu, the race select scene and the loader; the simulated rowing machine rows and
// the test steers the user's boat round the loop with A and D as a person would, keeping to its
// lane. Rowed fast the user wins, rowed slowly the computer does; either way the result shows,
// the workout is stored once by the back end and the countdown returns to the select scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UISprite.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTSoloCourse.h"
#include "games/rooms/rowing/BJSSTSoloScenes.h"
#include "tests/games/solo/common/SoloBackendTest.h"

namespace {

using engine::Vector3;
using rowingrooms::BJSSTGlobal;
using rowingrooms::BJSSTSoloCourse;
using rowingrooms::BJSSTSoloScenes;

// Keeps a boat on the user's lane: it follows the boat's progress along the centre line and turns
// towards the lane a little ahead.
class LanePilot {
public:
    static constexpr float kLookAhead = 18;
    // Below this sine of the angle to the aim the boat goes straight.
    static constexpr float kDeadBand = 0.03f;

    void Steer(const engine::Transform& boat) {
        const Vector3 at = boat.position();
        float best = along_;
        float bestDistance = std::numeric_limits<float>::max();
        for (float s = along_ - 5; s <= along_ + 40; s += 0.5f) {
            Vector3 gap = BJSSTSoloCourse::Point(s, BJSSTSoloCourse::kPlayerLane) - at;
            gap.y = 0;
            if (gap.magnitude() < bestDistance) {
                bestDistance = gap.magnitude();
                best = s;
            }
        }
        along_ = best;
        Vector3 aim = BJSSTSoloCourse::Point(along_ + kLookAhead, BJSSTSoloCourse::kPlayerLane) - at;
        aim.y = 0;
        const Vector3 forward = boat.forward();
        const float side = (forward.z * aim.x - forward.x * aim.z) / aim.magnitude();
        engine::Input::SetKey(engine::KeyCode::A, side < -kDeadBand);
        engine::Input::SetKey(engine::KeyCode::D, side > kDeadBand);
        farthestOff_ = std::max(farthestOff_, bestDistance);
    }
    // How far the boat strayed from its lane at most.
    [[nodiscard]] float farthestOff() const { return farthestOff_; }

private:
    float along_ = -BJSSTSoloCourse::kStartBehind;
    float farthestOff_ = 0;
};

class SoloRaceRoadTest : public SoloBackendTest {
protected:
    static constexpr float kSlowestRace = 200;

    void RowIntoTheRace(int pullForce) {
        engine::SceneManager::SetBackgroundProgressPerFrame(1);
        OpenRowingMenuFromHall();
        ASSERT_TRUE(Click("SoloRaceButton"));
        ASSERT_TRUE(StepToScene(BJSSTSoloScenes::kSelect));
        ASSERT_TRUE(Click("SoloRaceButton"));
        ASSERT_TRUE(StepToScene(BJSSTSoloScenes::kSoloRace));
        plugin->rowing().SetPullForce(pullForce);
        plugin->rowing().SetStrokeRate(24);
    }

    // Steers until the result shows; false when the race outlasts its slowest pace.
    static bool SteerToTheResult(LanePilot& pilot) {
        engine::GameObject* boat = Named("PlayerBoat");
        const bool shown = engine::Loop::StepUntil(
            [&] {
                pilot.Steer(boat->transform());
                return Shown("Result");
            },
            static_cast<int>(kSlowestRace * 60));
        engine::Input::SetKey(engine::KeyCode::A, false);
        engine::Input::SetKey(engine::KeyCode::D, false);
        return shown;
    }

    // The result's showing and its countdown.
    static bool BackInTheSelectScene() {
        return engine::Loop::StepUntil(
            [] { return engine::SceneManager::activeSceneName() == BJSSTSoloScenes::kSelect; }, 60 * 16);
    }
    [[nodiscard]] static std::string SpriteName(const char* path) {
        return Named(path)->GetComponent<engine::UISprite>()->spriteName();
    }
};

TEST_F(SoloRaceRoadTest, RowedFastTheUserWinsAndTheCountdownReturnsToTheSelectScene) {
    RowIntoTheRace(80);
    LanePilot pilot;
    ASSERT_TRUE(SteerToTheResult(pilot));
    EXPECT_LT(pilot.farthestOff(), BJSSTSoloCourse::kHalfWidth);
    EXPECT_GE(BJSSTGlobal::distance[0], BJSSTGlobal::distance[1]);
    // About a lap: 4.5 scene units a metre.
    EXPECT_NEAR(BJSSTGlobal::distance[0], BJSSTSoloCourse::Lap() / 4.5f, 30);
    EXPECT_EQ(SpriteName("Result/MyRank/SpriteRank"), "jie3");
    EXPECT_EQ(SpriteName("Result/MyRank/SpriteRank2"), "1");
    EXPECT_FALSE(Shown("ExitButton"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(StoredStatistics().size(), 1u);
    EXPECT_EQ(StoredStatistics().front().sportevent, "竞速赛艇");

    StepSeconds(5);
    EXPECT_TRUE(Shown("Result/MyData/LabelCountDown"));
    EXPECT_TRUE(BackInTheSelectScene());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StoredStatistics().size(), 1u);
}

TEST_F(SoloRaceRoadTest, RowedSlowlyTheComputerWins) {
    RowIntoTheRace(20);
    LanePilot pilot;
    ASSERT_TRUE(SteerToTheResult(pilot));
    EXPECT_LT(BJSSTGlobal::distance[0], BJSSTGlobal::distance[1]);
    EXPECT_EQ(SpriteName("Result/MyRank/SpriteRank"), "jie3-1");
    EXPECT_EQ(SpriteName("Result/MyRank/SpriteRank2"), "2");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StoredStatistics().size(), 1u);
    EXPECT_TRUE(BackInTheSelectScene());
}

}  // namespace
