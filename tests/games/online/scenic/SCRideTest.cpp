// The ride: speed bands, the number keys, the terminal, the camera modes, remote riders' looks,
// glide and rotation, and leaving.

#include "tests/games/online/scenic/SCRideFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "games/online/scenic/SCCameraFollow.h"
#include "games/online/scenic/SCNetPlayerControl.h"
#include "games/online/scenic/SCResistanceControl.h"
#include "games/online/scenic/SCRideButtons.h"

namespace scenic::testing {
namespace {

// The bands are 0 for standing, above 0 to 20, above 20 to 30, and above 30 km/h. An edge belongs
// to the lower band: 20 gives 1, while 20.5 gives 2.
TEST(SCRiderAnimationTest, SpeedBandsIncludeTheirUpperEdge) {
    const std::vector<std::pair<float, std::int32_t>> cases = {{0, 0},     {0.1f, 1}, {20, 1},
                                                               {20.5f, 2}, {30, 2},   {30.5f, 3}};
    for (const auto& [kmh, id] : cases) EXPECT_EQ(SCRiderAnimation::IdForSpeed(kmh), id) << kmh;
}

TEST_F(SCRideTest, TheRiderPlaysTheClipOfItsBand) {
    StartRide();
    // The two upper bands share the clip "fastmove" and differ only in playback speed, so both the
    // clip and its speed are checked. No plug-in is installed here, so no bicycle reading replaces
    // the speed set by hand.
    for (const auto& [kmh, clip, speed] : {std::tuple{20.f, "move", 1.f}, std::tuple{30.f, "fastmove", 1.f},
                                           std::tuple{40.f, "fastmove", 2.f}}) {
        KelvoGlobal::playerDeviceSpeed = kmh;
        Step();
        const engine::Animation& animation = *Player().playerAnimation;
        EXPECT_TRUE(animation.IsPlaying(clip)) << kmh;
        EXPECT_EQ(animation[clip]->speed(), speed) << kmh;
    }
}

TEST_F(SCRideTest, NumberKeysHoldTheirSpeedWhileNoBicycleIsConnected) {
    // The plug-in is present but no bicycle is bound, so the reading does run in each frame and
    // finds nothing.
    InstallPlugin(false);
    StartRide();
    const engine::Vector3 start = Player().transform().position();
    PressKey(engine::KeyCode::Alpha3);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 30);
    StepFrames(30);
    // The bicycle's reading of every frame found no bicycle; the chosen speed holds.
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 30);
    // The agent moves at half the number of the shown speed: 30 becomes 15.
    EXPECT_EQ(Player().agent->speed(), 15);
    EXPECT_GT(engine::Vector3::Distance(Player().transform().position(), start), 3);
}

TEST_F(SCRideTest, AtTheTerminalTheRideEndsAndStandsStill) {
    StartRide();
    PressKey(engine::KeyCode::Alpha6);
    // Stops in the first frame in which the ride is over and gives up after 60 * 20 = 1200 frames.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SCGlobal::gameOver; }, 60 * 20));
    EXPECT_FALSE(SCGlobal::gameStart);
    EXPECT_TRUE(SCGameUIControl::Instance->endView->activeSelf());
    // Taken at the moment the ride ends. Distance and time must be exactly equal 60 frames later,
    // which shows that both counters have stopped and not just slowed.
    const float distance = KelvoGlobal::playerStatistics.Distance;
    const float time = SCGameControl::Instance->gameTime;
    const engine::Vector3 at = Player().transform().position();
    StepFrames(60);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 0);
    EXPECT_EQ(Player().animationID, 0);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, distance);
    EXPECT_EQ(SCGameControl::Instance->gameTime, time);
    // The agent slows to a halt within a step or two.
    EXPECT_LT(engine::Vector3::Distance(Player().transform().position(), at), 1.0f);
}

TEST_F(SCRideTest, ThreeCameraPressesReturnToTheStartMode) {
    StartRide();
    auto* camera = engine::GameObject::Find("Main Camera")->GetComponent<SCCameraFollow>();
    EXPECT_EQ(camera->followMode, SCCameraFollow::FollowMode::FIRST);
    auto* button = engine::GameObject::Find("CameraButton")->GetComponent<SCCamerModeButton>();
    const std::vector<SCCameraFollow::FollowMode> modes = {SCCameraFollow::FollowMode::DOWN,
                                                           SCCameraFollow::FollowMode::THIRD,
                                                           SCCameraFollow::FollowMode::FIRST};
    // A press acts at once, so no frame is stepped between them. The cycle is FIRST, DOWN, THIRD
    // and back to FIRST.
    for (SCCameraFollow::FollowMode mode : modes) {
        button->DoOnClick();
        EXPECT_EQ(camera->followMode, mode);
    }
    // The mode alone is not enough: the distance and height that the other modes use must be put
    // back too.
    EXPECT_EQ(camera->distance, camera->distanceFirst);
    EXPECT_EQ(camera->height, camera->heightFirst);
}

TEST_F(SCRideTest, AReceivedModelOutsideTheEightGetsModelZero) {
    StartRide();
    engine::GameObject* made = engine::Templates::Instantiate(SCScenes::kNetPlayerTemplate);
    auto* rider = made->GetComponent<SCNetPlayerControl>();
    // Valid models are 0 to 7. 9 falls back to the materials at index 0 and leaves a log line
    // instead of reading past the lists.
    rider->InitPlayer("远方", 9);
    EXPECT_EQ(rider->look.manRenderer->sharedMaterial(), rider->look.manMaterials[0]);
    EXPECT_EQ(rider->look.bikeRenderer->sharedMaterial(), rider->look.bikeMaterials[0]);
    EXPECT_TRUE(log().Contains("Unknown model:9"));
    // The same rider can be set up again, and the earlier fallback does not stick.
    rider->InitPlayer("远方", 5);
    EXPECT_EQ(rider->look.manRenderer->sharedMaterial(), rider->look.manMaterials[5]);
    EXPECT_EQ(rider->nameText->text(), "远方");
}

TEST_F(SCRideTest, ARemoteRiderGlidesAndSnapsItsRotation) {
    StartRide();
    engine::GameObject* made = engine::Templates::Instantiate(SCScenes::kNetPlayerTemplate);
    made->SetActive(true);
    // One frame passes after the activation, before the rider is given its first target.
    Step(0.02f);
    auto* rider = made->GetComponent<SCNetPlayerControl>();
    const engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
    rider->UpdatePosition({10, 0, 0});
    rider->UpdateRotation(turned);
    Step(0.05f);
    // A glide takes 0.1 s, so after 0.05 s the rider is halfway, at 5 of 10. The next 0.06 s
    // brings the total to 0.11 s, and the position stops at 10 without overshooting.
    EXPECT_NEAR(made->transform().position().x, 5, 1e-4f);
    EXPECT_NE(made->transform().rotation(), turned);
    Step(0.06f);
    EXPECT_NEAR(made->transform().position().x, 10, 1e-4f);
    StepSeconds(0.1f, 0.02f);
    const engine::Quaternion now = made->transform().rotation();
    // Compared exactly and not within a tolerance: the rotation must end on the target itself, not
    // merely close to it. At 0.05 s it was still different.
    EXPECT_EQ(now.x, turned.x);
    EXPECT_EQ(now.y, turned.y);
    EXPECT_EQ(now.w, turned.w);
}

TEST_F(SCRideTest, LeavingStopsTheSlopeAndLoadsTheHallAfterHalfASecond) {
    InstallPlugin(true);
    StartRide();
    // Gives the slope control some frames with the bound bicycle before the ride is left.
    StepFrames(5);
    auto* slope = Player().GetComponent<SCResistanceControl>();
    SCGameControl::Instance->BackToSelect();
    // Checked before any further frame, so the stop has to happen inside BackToSelect itself. The
    // ride scene stays up for another half second, and a slope control left enabled could set a
    // resistance again in that time.
    EXPECT_FALSE(slope->enabled());
    EXPECT_EQ(slope->resistance, 0);
    EXPECT_EQ(plugin->bicycle().resistance(), 0);
    // The two waits enclose the half second: at 0.4 s the ride is still active, at 0.6 s the hall
    // is.
    StepSeconds(0.4f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), kRide);
    StepSeconds(0.2f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "SceneCyclingHall");
}

}  // namespace
}  // namespace scenic::testing
