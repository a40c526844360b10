/*
 * Projects world points to screen pixels and back, and runs a following camera frame by frame
 * until it settles. The camera takes its size from the shared Screen, so the tests that check
 * pixels set the resolution first. Expected positions are worked out from the view angle, the
 * aspect and the viewport, not copied from a run. The follow tests compare the first frame with
 * the damping formula and later ones with the resting place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/SmoothFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Creates an object carrying the tag that Camera::main() looks for. The returned reference is good
// for as long as that object lives.
Camera& MakeCamera(const Vector3& at, const Quaternion& rotation) {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition(at);
    object.transform().SetRotation(rotation);
    return object.AddComponent<Camera>();
}

// Half of a 60 degree vertical view, which the expected values assume as the camera's default. At
// depth 10 the top edge is 10 x tan 30, about 5.77, above the centre.
const float kTan30 = std::tan(30 * Mathf::Deg2Rad);

struct ScreenCase {
    const char* name;
    Vector3 cameraAt;
    Vector3 cameraAngles;
    Vector3 world;
    // x and y are pixels from the bottom left corner, z is the distance in front of the camera.
    Vector3 screen;
};

class WorldToScreen : public EngineTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WorldToScreen, KnownPointsAndBack) {
    const ScreenCase& c = GetParam();
    Screen::SetResolution(800, 600);
    Camera& camera = MakeCamera(c.cameraAt, Quaternion::Euler(c.cameraAngles));
    // The first tolerance is in pixels, the second in world units. At depth 10, one of the 600
    // pixel rows covers about 0.019 units.
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-3f);
}

// At depth 10 half the view is 5.77 high and, with the 4:3 aspect of 800 x 600, 7.70 wide, so
// RightEdge lands on x = 800. BottomLeftQuarter goes half of both the other way: 400 - 200 and 300
// - 150. The last camera is turned to face +x, so a point 20 further along x is the centre at
// depth 20.
INSTANTIATE_TEST_SUITE_P(
    Points, WorldToScreen,
    ::testing::Values(ScreenCase{"Centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {400, 300, 10}},
                      ScreenCase{"TopEdge", {0, 0, 0}, {0, 0, 0}, {0, 10 * kTan30, 10}, {400, 600, 10}},
                      ScreenCase{
                          "RightEdge", {0, 0, 0}, {0, 0, 0}, {10 * kTan30 * 4 / 3, 0, 10}, {800, 300, 10}},
                      ScreenCase{"BottomLeftQuarter",
                                 {0, 0, 0},
                                 {0, 0, 0},
                                 {-5 * kTan30 * 4 / 3, -5 * kTan30, 10},
                                 {200, 150, 10}},
                      ScreenCase{"TurnedAndMoved", {5, 2, 0}, {0, 90, 0}, {25, 2, 0}, {400, 300, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

using CameraTest = EngineTest;

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto& untagged = GameObject::Create("Map Camera").AddComponent<Camera>();
    // Being the sole camera is not enough without the tag.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& main = MakeCamera({}, Quaternion::identity());
    EXPECT_EQ(Camera::main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again first, so that the next null result comes from the inactive object and not
    // from the disabled component.
    main.SetEnabled(true);
    main.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_FLOAT_EQ(untagged.farClipPlane(), 1000);
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Camera& camera = MakeCamera({}, Quaternion::identity());
    // Set after the camera exists, so an aspect kept from its creation would be wrong here.
    Screen::SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
}

// A small map in the top-right quarter: its view fills that quarter, with the quarter's aspect.
TEST_F(CameraTest, AViewportMapsTheViewIntoItsPartOfTheScreen) {
    Screen::SetResolution(800, 600);
    Camera& camera = MakeCamera({}, Quaternion::identity());
    // Fractions of the screen: 0.5 x 800 = 400 and 0.5 x 600 = 300 for the corner, 400 wide and
    // 0.25 x 600 = 150 high.
    camera.SetRect(Rect(0.5f, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(camera.pixelRect(), Rect(400, 300, 400, 150));
    EXPECT_FLOAT_EQ(camera.aspect(), 400.0f / 150.0f);
    // The centre of the view goes to the centre of the viewport, 400 + 200 and 300 + 75.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {600, 375, 10}, 1e-2f);
    // Evaluated from the left, so the float comes in before 400 / 150 and no integer division
    // takes place.
    const Vector3 topRight{10 * kTan30 * 400 / 150, 10 * kTan30, 10};
    ExpectNear(camera.WorldToScreenPoint(topRight), {800, 450, 10}, 1e-2f);
    ExpectNear(camera.ScreenToWorldPoint({800, 450, 10}), topRight, 1e-3f);
}

TEST_F(CameraTest, TheCullingMaskTellsTheLayersItSees) {
    Camera& camera = MakeCamera({}, Quaternion::identity());
    GameObject& marker = GameObject::Create("Marker");
    EXPECT_TRUE(camera.Sees(marker));
    marker.SetLayer(9);
    // One bit per layer: this clears bit 9 and leaves the others set. The mask 1 << 9 below is the
    // reverse, so layer 0 drops out.
    camera.SetCullingMask(~(1 << 9));
    EXPECT_FALSE(camera.Sees(marker));
    camera.SetCullingMask(1 << 9);
    EXPECT_TRUE(camera.Sees(marker));
    marker.SetLayer(0);
    EXPECT_FALSE(camera.Sees(marker));
}

// Starts the camera far from its resting place, so the damping has a way to go. The follower is
// given a pointer to the target, which a later test lets go stale on purpose.
SmoothFollow& Follower(Transform& target) {
    GameObject& camera = GameObject::Create("Camera");
    camera.transform().SetPosition({0, 20, -40});
    auto& follow = camera.AddComponent<SmoothFollow>();
    follow.SetTarget(&target);
    follow.SetDistance(5);
    follow.SetHeight(1);
    follow.SetHeightDamping(5);
    follow.SetRotationDamping(5);
    return follow;
}

TEST_F(CameraTest, SmoothFollowSettlesBehindAndAboveTheTarget) {
    GameObject& rider = GameObject::Create("Rider");
    rider.transform().SetPosition({3, 0, 7});
    SmoothFollow& follow = Follower(rider.transform());
    Transform& camera = follow.transform();

    Step();  // one frame: the height moves by heightDamping x frame time of the way
    // 5/60 of the 19 units down is about 1.58, so the height is near 18.42 after one frame.
    EXPECT_NEAR(camera.position().y, 20 + (1 - 20) * 5.0f / 60.0f, 1e-3f);

    StepSeconds(3.0f);
    // The rider faces +z, so 5 behind is z = 2 and 1 above is y = 1. After 180 more frames, each
    // leaving 55/60 of the height still to go, the rest is far below the tolerance.
    ExpectNear(camera.position(), {3, 1, 2}, 1e-2f);
    ExpectNear(camera.forward(), (Vector3{3, 0, 7} - camera.position()).normalized(), 1e-3f);

    rider.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // now facing +x
    StepSeconds(3.0f);
    // Behind a rider facing +x means x = 3 - 5 = -2, with z back at the rider's 7.
    ExpectNear(camera.position(), {-2, 1, 7}, 2e-2f);
}

TEST_F(CameraTest, SmoothFollowWithoutATargetStays) {
    GameObject& rider = GameObject::Create("Rider");
    SmoothFollow& follow = Follower(rider.transform());
    Destroy(rider);
    Step();  // the rider goes at the end of this frame
    // Taken after the rider is gone, because the follower may still move during the frame that
    // removes it.
    const Vector3 left = follow.transform().position();
    StepFrames(2);
    EXPECT_EQ(follow.target(), nullptr);
    EXPECT_EQ(follow.transform().position(), left);
}

}  // namespace
}  // namespace engine::testing
