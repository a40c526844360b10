// The riders of a city scene: the computer riders' pace bands and hold times with injected draws,
// their own waypoint loops, and the user's steering towards its waypoint with its 1° snap.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "tests/games/solo/citycycling/CityTest.h"

namespace {

using citycycling::CSAIPlayerControl;
using engine::Quaternion;
using engine::Vector3;

class RiderTest : public CityTest {
protected:
    // Puts a rider on its spot (standing, on the road) and lets the physics see it there.
    static void Place(citycycling::CSBikePlayer& rider, const Vector3& at) {
        rider.transform().SetPosition(at);
        StepFrames(3);
    }
};

TEST_F(RiderTest, TheDrawFallsInItsBand) {
    OpenCity(0);
    CSAIPlayerControl& computer = Computer(1);
    // Every band's speed draw gives its lowest speed, so the band shows.
    computer.draw = [](float min, float) { return min; };
    struct Case {
        float r;
        float speed;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0}, {0.0999f, 0}, {0.1f, 5}, {0.3f, 10}, {0.8f, 15}, {1, 15}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(computer.SpeedOfDraw(c.r), c.speed);
    }
}

TEST_F(RiderTest, WithTimeRangeZeroAComputerRiderDrawsEveryFrame) {
    OpenCity(0);
    CSAIPlayerControl& computer = Computer(1);
    computer.timeRange = {0, 0};
    std::vector<float> bands;
    computer.draw = [&bands](float min, float max) {
        if (min == 0 && max == 1) {
            bands.push_back(0.5f);
            return 0.5f;
        }
        return min == 10 ? 12.f : 0.f;
    };
    computer.updateTime = 0;
    StepFrames(5);
    EXPECT_EQ(bands.size(), 5u);
    EXPECT_EQ(computer.currentSpeed, 12);
    EXPECT_EQ(computer.moveSpeed, 12 * computer.baseSpeed);
    EXPECT_EQ(computer.randomPercent, 0.5f);

    // A hold of 2 s: one draw, then none until 2 s of race time have passed.
    bands.clear();
    computer.draw = [&bands](float min, float max) {
        if (min == 0 && max == 1) {
            bands.push_back(0.05f);
            return 0.05f;  // the stop band
        }
        return 2.f;
    };
    computer.timeRange = {2, 2};
    StepSeconds(1.9f);
    EXPECT_EQ(bands.size(), 1u);
    EXPECT_EQ(computer.currentSpeed, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(bands.size(), 2u);
}

TEST_F(RiderTest, AComputerRiderFollowsOnlyItsOwnLoopAndWrapsAtItsEnd) {
    OpenCity(0);
    HoldComputers(0);
    KelvoGlobal::playerSpeed = 0;
    CSAIPlayerControl& computer = Computer(1);
    const engine::GameObject* target = computer.currentTarget.get();
    // Another rider's waypoint: nothing changes.
    const auto& others = Computer(2).pathTriggers;
    Place(computer, others[3]->transform().position());
    EXPECT_EQ(computer.currentTarget.get(), target);
    // Its own last waypoint leads to its first.
    Place(computer, computer.pathTriggers.back()->transform().position());
    EXPECT_EQ(computer.currentTarget.get(), computer.pathTriggers.front().get());
    // And one in the middle to the one after it.
    Place(computer, computer.pathTriggers[4]->transform().position());
    EXPECT_EQ(computer.currentTarget.get(), computer.pathTriggers[5].get());
    // It faces its target at once, turning about the vertical only.
    Step();
    Vector3 towards = computer.currentTarget->transform().position() - computer.transform().position();
    towards.y = 0;
    EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation(towards), computer.transform().rotation()), 0.1f);
}

TEST_F(RiderTest, TheUserSteersTowardsItsWaypointAndSnapsBelowOneDegree) {
    OpenCity(0);
    HoldComputers(0);
    KelvoGlobal::playerSpeed = 0;
    citycycling::CSPlayerControl& player = Player();
    engine::GameObject& target = engine::GameObject::Create("Target");
    auto aimAt = [&](float degrees) {
        const Vector3 at = player.transform().position();
        const float yaw = player.transform().eulerAngles().y + degrees;
        target.transform().SetPosition(at + Quaternion::Euler(0, yaw, 0) * Vector3(0, 0, 50));
        player.currentTarget = &target;
        return yaw;
    };

    // Half a degree off: one frame turns it by a twelfth, which leaves less than 1°: it snaps.
    float yaw = aimAt(0.5f);
    Step();
    EXPECT_EQ(player.currentTarget.get(), nullptr);
    EXPECT_NEAR(player.transform().eulerAngles().y, yaw, 1e-3f);

    // Thirty degrees off: a twelfth of the turn in a frame, and the target stays.
    const float before = player.transform().eulerAngles().y;
    yaw = aimAt(30);
    Step();
    EXPECT_EQ(player.currentTarget.get(), &target);
    EXPECT_NEAR(player.transform().eulerAngles().y - before, 30 * 5.f / 60, 0.2f);

    // With its own direction the steering is off.
    player.withDirection = true;
    const float held = player.transform().eulerAngles().y;
    StepFrames(10);
    EXPECT_EQ(player.transform().eulerAngles().y, held);
    EXPECT_EQ(player.currentTarget.get(), &target);
}

TEST_F(RiderTest, KeyZeroStopsTheUserAndTheDistanceStandsStill) {
    OpenCity(1);
    HoldComputers(0);
    PressKey(engine::KeyCode::Alpha3);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 30);
    StepSeconds(1);
    const float ridden = Player().distance;
    EXPECT_NEAR(ridden, 30 / 3.6f * (1 + 1 / 60.f), 0.2f);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, ridden);
    PressKey(engine::KeyCode::Alpha0);
    const float stopped = Player().distance;
    StepSeconds(1);
    EXPECT_EQ(Player().distance, stopped);
    EXPECT_EQ(Player().myAnimation->clip(), "stand");
}

}  // namespace
