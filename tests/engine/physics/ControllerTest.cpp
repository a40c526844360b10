/*
 * Moves capsule walkers against walls, ramps, steps and ceilings and checks where they end and
 * which sides they report touching. Longer walks are driven by a component that calls Move once a
 * frame with a velocity and a constant downward pull, and that keeps the resulting flags. Single
 * moves are made by calling the controller directly, so nothing but the given motion is involved.
 * Scenes are put together before the frames run, from boxes and from slopes made as meshes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// Walks at a fixed velocity with the usual gravity of the riders: 10 units a second downwards.
class Walk final : public Component {
public:
    Vector3 velocity;
    float gravity = 10;
    CollisionFlags last = CollisionFlags::None;
    // Turns false on the first frame without ground contact and stays so until a test sets it
    // again.
    bool groundedThroughout = true;

protected:
    // The pull is a steady speed, not an acceleration, so it does not build up during a fall. In a
    // frame of 0.02 s a velocity of {3, 0, 3} becomes a move of {0.06, -0.2, 0.06}; the downward
    // part presses the walker to the ground, which is what keeps Below reported.
    void Update() override {
        last = GetComponent<CharacterController>()->Move((velocity - Vector3{0, gravity, 0}) *
                                                         Time::deltaTime());
        groundedThroughout = groundedThroughout && HasFlag(last, CollisionFlags::Below);
    }
};

// The component goes on the controller's own object, since Update looks the controller up there on
// each frame.
Walk& Walking(CharacterController& controller, const Vector3& velocity) {
    auto& walk = controller.gameObject().AddComponent<Walk>();
    walk.velocity = velocity;
    return walk;
}

// A plane across x from -5 to 5 that rises from (z = 2, y = 0) at the given angle for 10 units.
void Ramp(float degrees) {
    // The angle sets the height over a fixed run of 10: about 3.64 at 20 degrees and 17.3 at 60.
    const float top = 10 * std::tan(degrees * Mathf::Deg2Rad);
    auto& mesh = GameObject::Create("Ramp").AddComponent<MeshCollider>();
    // Both triangles are wound to face upwards, towards the walker.
    mesh.SetMesh({{-5, 0, 2}, {5, 0, 2}, {-5, top, 12}, {5, top, 12}}, {0, 2, 1, 1, 2, 3});
}

using ControllerTest = EngineTest;

// The wall's face is at x = 2, so the sideways half of the motion is blocked while the other half
// covers 3 * 2 = 6 units along it.
TEST_F(ControllerTest, SlidesAlongAWallWithSidesAndBelow) {
    Ground();
    Box("Wall", {2.5f, 1, 0}, {1, 2, 40}, false, "Border");
    CharacterController& walker = Walker("Walker", {0, 0, 0});
    auto& heard = walker.gameObject().AddComponent<Recorder>();
    Walk& walk = Walking(walker, {3, 0, 3});

    StepSeconds(2.0f);

    const Vector3 feet = walker.transform().position();
    EXPECT_NEAR(feet.x, 2 - walker.radius(), 0.03f);  // against the wall, not in it
    EXPECT_NEAR(feet.z, 6, 0.3f);                     // the motion along the wall goes on
    EXPECT_NEAR(feet.y, 0, 0.03f);
    EXPECT_TRUE(HasFlag(walk.last, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(walk.last, CollisionFlags::Below));
    EXPECT_FALSE(HasFlag(walk.last, CollisionFlags::Above));
    EXPECT_TRUE(walker.isGrounded());

    bool wallHit = false;
    for (const Heard& h : heard.heard) {
        // Other hits are passed over, since the tag and the sideways normal checked below hold for
        // the wall alone.
        if (h.what != "ControllerHit" || h.other != "Wall")
            continue;
        wallHit = true;
        EXPECT_EQ(h.otherTag, "Border");
        EXPECT_NEAR(h.normal.x, -1, 1e-3f);
    }
    EXPECT_TRUE(wallHit);
}

struct ClimbCase {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the list capture nothing.
    void (*build)();
    bool climbs;
    float slopeDegrees;  // of the surface reached, 0 for a step's flat top
    float stepHeight;
};

class ControllerClimb : public EngineTest, public ::testing::WithParamInterface<ClimbCase> {};

TEST_P(ControllerClimb, ClimbsWhatIsWalkableOnly) {
    const ClimbCase& c = GetParam();
    Ground();
    c.build();
    CharacterController& walker = Walker("Walker", {0, 0, 0});
    Walk& walk = Walking(walker, {0, 0, 3});

    StepSeconds(3.0f);

    const Vector3 feet = walker.transform().position();
    if (c.climbs) {
        // On flat ground three seconds at 3 units a second make 9 units; the lower bound leaves
        // room for what climbing costs.
        EXPECT_GT(feet.z, 7.0f);
        // Both kinds of obstacle begin at z = 2, so the height is counted from there. For a step
        // the slope term is 0 and its height remains; at z = 8 on the 20 degree ramp the result is
        // 6 * 0.364, about 2.18.
        const float surface = c.stepHeight + (feet.z - 2) * std::tan(c.slopeDegrees * Mathf::Deg2Rad);
        // The bottom of the capsule touches a slope a little above the line under its centre.
        EXPECT_NEAR(feet.y, surface, 0.1f + 0.5f * (1 / std::cos(c.slopeDegrees * Mathf::Deg2Rad) - 1));
        EXPECT_TRUE(HasFlag(walk.last, CollisionFlags::Below));
        EXPECT_FALSE(HasFlag(walk.last, CollisionFlags::Sides));
    } else {
        // A blocked walker must stay in front of the obstacle and on the ground, not part of the
        // way up.
        EXPECT_LT(feet.z, 2.0f);
        EXPECT_NEAR(feet.y, 0, 0.03f);
        EXPECT_TRUE(HasFlag(walk.last, CollisionFlags::Sides));
    }
}

// The pairs lie on either side of what the controller accepts: 20 and 60 degrees, and steps with
// tops at 0.2 and 0.5.
INSTANTIATE_TEST_SUITE_P(Obstacles, ControllerClimb,
                         ::testing::Values(ClimbCase{"GentleRamp", [] { Ramp(20); }, true, 20, 0},
                                           ClimbCase{"SteepRamp", [] { Ramp(60); }, false, 60, 0},
                                           ClimbCase{"LowStep",
                                                     [] {
                                                         Box("Step", {0, 0.1f, 12}, {10, 0.2f, 20});
                                                     },
                                                     true, 0, 0.2f},
                                           ClimbCase{"HighStep",
                                                     [] {
                                                         Box("Step", {0, 0.25f, 12}, {10, 0.5f, 20});
                                                     },
                                                     false, 0, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, WalksDownASlopeWithoutLeavingIt) {
    Ground();
    Ramp(20);
    const float top = 10 * std::tan(20 * Mathf::Deg2Rad);
    // The slope's surface at z = 11.5 is about 3.46 high, so the walker starts some 0.4 above it.
    CharacterController& walker = Walker("Walker", {0, top + 0.2f, 11.5f});
    Walk& walk = Walking(walker, {0, 0, 0});
    StepFrames(10);  // settle on the slope
    walk.velocity = {0, 0, -3};
    // Set again after settling, because the frames of the first drop had no ground contact.
    walk.groundedThroughout = true;

    StepSeconds(2.0f);

    EXPECT_TRUE(walk.groundedThroughout);
    // Six units downhill lower the surface by about 2.2, so a drop of 1.5 is a safe sign that the
    // walker followed it.
    EXPECT_LT(walker.transform().position().y, top - 1.5f);
}

TEST_F(ControllerTest, MovingUpIntoACeilingReportsAbove) {
    Ground();
    // The underside of this box is at y = 2, leaving no room above the walker.
    Box("Ceiling", {0, 2.5f, 0}, {10, 1, 10});
    CharacterController& walker = Walker("Walker", {0, 0, 0});
    const CollisionFlags flags = walker.Move({0, 1, 0});

    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
    EXPECT_NEAR(walker.transform().position().y, 0, 0.02f);  // head already at the ceiling
}

TEST_F(ControllerTest, IsPushedOutOfAWallItStartsIn) {
    Ground();
    Box("Wall", {1, 1, 0}, {1, 2, 10});
    CharacterController& walker = Walker("Walker", {0.2f, 0, 0});  // 0.2 deep in the wall's face at 0.5
    // The move is straight down, so any change in x comes from being pushed out of the wall.
    walker.Move({0, -0.1f, 0});

    EXPECT_LE(walker.transform().position().x, 0.5f - walker.radius() + 0.01f);
}

TEST_F(ControllerTest, DisabledControllerStaysAndWarns) {
    Ground();
    CharacterController& walker = Walker("Walker", {0, 0, 0});
    walker.SetEnabled(false);

    // A disabled controller reports no contact and ignores the move, and its warning names the
    // object.
    EXPECT_EQ(walker.Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(walker.transform().position(), Vector3(0, 0, 0));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Walker"));
}

// No ground is made and no Walk is attached, so the unchanged height shows that Move adds no fall
// of its own.
TEST_F(ControllerTest, MovesWithoutGroundWhereNothingIsInTheWay) {
    CharacterController& walker = Walker("Boat", {0, 29.3f, 0});
    const CollisionFlags flags = walker.Move({0, 0, 2});

    EXPECT_EQ(flags, CollisionFlags::None);
    const Vector3 at = walker.transform().position();
    EXPECT_NEAR(at.y, 29.3f, 1e-4f);
    EXPECT_NEAR(at.z, 2, 1e-4f);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A road of 5-unit sections rising at 3° for 100 units from z = 0, 16 wide.
void LongClimb() {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const float rise = std::tan(3 * Mathf::Deg2Rad);
    // Each pass adds a left and a right vertex, 21 rows in all. From the second row on, two
    // triangles join it to the row before.
    for (int i = 0; i <= 20; ++i) {
        const float z = 5.f * static_cast<float>(i);
        vertices.push_back({-8, z * rise, z});
        vertices.push_back({8, z * rise, z});
        if (i > 0) {
            // Index of the previous row's left vertex. For i = 3 it is 4, giving the triangles
            // 4-6-5 and 5-6-7, which share their edge vertices with the neighbouring sections.
            const int a = 2 * (i - 1);
            triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
        }
    }
    GameObject::Create("Climb").AddComponent<MeshCollider>().SetMesh(std::move(vertices),
                                                                     std::move(triangles));
}

TEST_F(ControllerTest, RidesUpALongGentleClimbOfManySections) {
    LongClimb();
    CharacterController& walker = Walker("Walker", {0, 0.3f, 1});
    // Along the slope, fast, with the rider's gravity: every move runs into the rising surface.
    const Vector3 along = Vector3(0, std::sin(2.7f * Mathf::Deg2Rad), std::cos(2.7f * Mathf::Deg2Rad)) * 20;
    // The direction rises at 2.7 degrees and the road at 3, so even without the downward pull the
    // walker would keep meeting the surface.
    Walk& walk = Walking(walker, along);
    // At 20 units a second each frame of 1/30 s covers about 0.67 units, so the walker crosses a
    // seam between sections every seven or eight frames.
    StepSeconds(4.5f, 1 / 30.f);
    // From z = 1 the full way would end near 91, short of the road's end at 100. The bound leaves
    // about 3 units for losses, so catching on the seams would show.
    EXPECT_GT(walker.transform().position().z, 88);  // 90 units of the way, on the surface
    EXPECT_TRUE(HasFlag(walk.last, CollisionFlags::Below));
}

}  // namespace
}  // namespace engine::testing
