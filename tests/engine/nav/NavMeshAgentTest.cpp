/*
 * Builds small navigation meshes, sends an agent over them and steps the engine loop to see how it
 * plans, moves, turns and stops. The usual order is mesh, agent, destination, then frames, because
 * a path asked for with SetDestination stays pending until the loop runs. The mesh belongs to
 * NavMesh as a whole and is not handed to an agent, so a later Build or a failed one affects
 * whatever is already there. Further tests feed in destinations and geometry that must be refused,
 * and check the log as well as the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/NavGeometry.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// The position is written before the component is added, so the agent begins at its place and not
// at the origin. The name matters too: the refusal test looks for "Rider" in the log, and the
// scene test finds the object by it.
NavMeshAgent& Agent(const Vector3& at) {
    GameObject& rider = GameObject::Create("Rider");
    rider.transform().SetPosition(at);
    return rider.AddComponent<NavMeshAgent>();
}

// Height is dropped from both points, so an agent standing slightly above or below the ground
// still counts as being at its goal.
float Flat(const Vector3& a, const Vector3& b) {
    return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

// The pending check keeps a path that is not planned yet from being judged by its distance. The
// comparison includes equality, so with a stopping distance of 0 an agent exactly at its goal,
// with 0 remaining, has arrived.
bool Arrived(const NavMeshAgent& agent) {
    return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance();
}

using NavMeshAgentTest = EngineTest;

// The box spans x from -5 to 5 and z from -0.5 to 0.5, so it lies across the straight line from z
// = -10 to z = 10.
TEST_F(NavMeshAgentTest, ReachesADestinationAroundAnObstacle) {
    const NavGeometry geometry = NavGeometry().Ground(-15, -15, 15, 15).Box({0, 1, 0}, {10, 2, 1});
    ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    NavMeshAgent& agent = Agent({0, 0, -10});
    const Vector3 goal{0, 0, 10};
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.pathPending());
    // No length is known before planning, and infinity cannot be mistaken for an arrival.
    EXPECT_TRUE(std::isinf(agent.remainingDistance()));

    float widest = 0;
    // A distance is not negative, so -1 marks that no reading has been taken yet.
    float firstRemaining = -1;
    // The condition doubles as a probe that samples the agent while the loop runs. The limit makes
    // an agent that never arrives fail the test instead of running forever.
    const bool arrived = Loop::StepUntil(
        [&] {
            const Vector3 at = agent.transform().position();
            widest = std::max(widest, std::fabs(at.x));
            // Taken once, on the first look with a planned path, since the remaining distance
            // shrinks as the agent walks.
            if (firstRemaining < 0 && !agent.pathPending())
                firstRemaining = agent.remainingDistance();
            return Arrived(agent);
        },
        60 * 30);

    ASSERT_TRUE(arrived);
    EXPECT_GT(widest, 5.0f);           // went round the end of the wall
    // Even hugging the corners at x = 5 the route is about 10.74 + 1 + 10.74 = 22.5 long, so
    // anything over 22 must lead round the wall.
    EXPECT_GT(firstRemaining, 22.0f);  // the way round, not the straight 20
    EXPECT_LT(Flat(agent.transform().position(), goal), 0.01f);
    EXPECT_EQ(agent.remainingDistance(), 0);
    const Vector3 at = agent.transform().position();
    StepSeconds(1.0f);
    EXPECT_EQ(agent.transform().position(), at);  // it stays there
}

// The ramp lasts v / a seconds and covers v^2 / 2a, and the rest of the two seconds is at full
// speed. For speed 5 and acceleration 8 that is 0.625 s and 1.5625 units, then 1.375 s at 5, or
// 8.4375 units in all.
struct SpeedCase {
    float speed;
    float acceleration;
    float afterTwoSeconds;  // ramp up v^2 / 2a, then cruise
};

class AgentSpeed : public EngineTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AgentSpeed, AcceleratesToItsSpeed) {
    const SpeedCase& c = GetParam();
    // The goal at z = 50 is far beyond the 10 units the fastest case could cover in two seconds,
    // so braking does not enter the measurement.
    const NavGeometry geometry = NavGeometry().Ground(-5, -5, 5, 60);
    ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetSpeed(c.speed);
    agent.SetAcceleration(c.acceleration);
    agent.SetDestination({0, 0, 50});
    StepFrames(1);  // the path is planned
    // Read after the planning frame, so the distance is measured from where the agent really
    // starts its two seconds.
    const float start = agent.transform().position().z;
    StepSeconds(2.0f);
    EXPECT_NEAR(agent.transform().position().z - start, c.afterTwoSeconds, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AgentSpeed,
                         ::testing::Values(SpeedCase{2, 8, 0.25f + 2 * 1.75f},
                                           SpeedCase{5, 8, 1.5625f + 5 * 1.375f},
                                           SpeedCase{5, 100, 10 - 0.125f}));

// Arrived turns true as soon as 2 units or fewer remain, perhaps while the agent still moves. The
// extra second lets it come to rest, and the bounds then allow it to roll on by less than one
// unit.
TEST_F(NavMeshAgentTest, StopsAtTheStoppingDistance) {
    const NavGeometry geometry = NavGeometry().Ground(-5, -5, 5, 30);
    ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetStoppingDistance(2);
    agent.SetDestination({0, 0, 20});
    ASSERT_TRUE(Loop::StepUntil([&] { return Arrived(agent); }, 60 * 20));
    StepSeconds(1.0f);
    const float left = 20 - agent.transform().position().z;
    EXPECT_LE(left, 2.05f);
    EXPECT_GT(left, 1.0f);
}

TEST_F(NavMeshAgentTest, StoppedAgentHaltsAndWalksOnWhenReleased) {
    const NavGeometry geometry = NavGeometry().Ground(-5, -5, 5, 30);
    ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetDestination({0, 0, 20});
    StepSeconds(1.0f);
    agent.SetIsStopped(true);
    StepSeconds(1.0f);  // slows to a halt
    // Taken only after a second of slowing down, because the comparison that follows is exact and
    // the smallest drift would fail it.
    const Vector3 halted = agent.transform().position();
    StepSeconds(1.0f);
    EXPECT_EQ(agent.transform().position(), halted);
    EXPECT_FALSE(agent.pathPending());
    // Halting keeps the planned path: it is neither pending again nor used up, which is why
    // clearing the flag is enough to walk on without another SetDestination.
    EXPECT_GT(agent.remainingDistance(), 10.0f);

    agent.SetIsStopped(false);
    EXPECT_TRUE(Loop::StepUntil([&] { return Arrived(agent); }, 60 * 20));
}

// The goal lies along +z, which is yaw 0, so the agent has to turn through 90 degrees, one
// second's work at 90 degrees a second.
TEST_F(NavMeshAgentTest, TurnsItsHeadingAtItsAngularSpeedAndKeepsItsPitch) {
    const NavGeometry geometry = NavGeometry().Ground(-10, -10, 10, 30);
    ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetAngularSpeed(90);
    agent.transform().SetRotation(Quaternion::Euler(10, 90, 0));  // facing +x, nose down 10 degrees
    agent.SetDestination({0, 0, 25});
    StepSeconds(0.5f);
    const float yaw = agent.transform().eulerAngles().y;
    EXPECT_GE(yaw, 90 - 45 - 1.0f);  // at most 45 degrees in half a second
    // Below 89 shows that the turn has begun; the bound above it, 44, shows that it did not snap
    // round.
    EXPECT_LT(yaw, 89.0f);
    StepSeconds(2.0f);
    // DeltaAngle takes the short way round, so a yaw of 359.5 counts as half a degree off and not
    // as 359.5.
    EXPECT_NEAR(Mathf::DeltaAngle(agent.transform().eulerAngles().y, 0), 0, 1.0f);
    EXPECT_NEAR(agent.transform().eulerAngles().x, 10, 0.5f);
}

TEST_F(NavMeshAgentTest, WrittenPositionPutsItThereAndItGoesOn) {
    const NavGeometry geometry = NavGeometry().Ground(-5, -5, 5, 40);
    ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetDestination({0, 0, 30});
    StepSeconds(1.0f);
    // Written straight to the transform in mid-walk, past most of the route and 2 units aside. The
    // next frame must carry on from here towards the old goal instead of pulling the agent back to
    // its former place.
    agent.transform().SetPosition({2, 0, 25});
    StepFrames(1);
    EXPECT_GT(agent.transform().position().z, 25.0f);
    EXPECT_NEAR(agent.transform().position().x, 2, 0.5f);
    EXPECT_TRUE(Loop::StepUntil([&] { return Arrived(agent); }, 60 * 10));
}

TEST_F(NavMeshAgentTest, WarpPlacesOnTheMeshWithoutADestination) {
    const NavGeometry geometry = NavGeometry().Ground(-5, -5, 5, 40);
    ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetDestination({0, 0, 30});
    StepSeconds(0.5f);

    // The target hovers 0.5 above the ground and the agent must end on the mesh below it.
    ASSERT_TRUE(agent.Warp({3, 0.5f, 10}));
    EXPECT_NEAR(agent.transform().position().y, 0, 0.2f);  // on the ground
    const Vector3 warped = agent.transform().position();
    StepSeconds(1.0f);
    // The walk to z = 30 was under way before the warp, so staying put shows that warping dropped
    // that destination.
    EXPECT_LT(Flat(agent.transform().position(), warped), 0.05f);

    // The mesh reaches only to x = 5 and z = 40, so there is nothing near this point to stand on.
    EXPECT_FALSE(agent.Warp({100, 0, 100}));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Warp"));
}

struct RefusalCase {
    const char* name;
    bool buildMesh;
    Vector3 start;
    Vector3 destination;
};

class AgentRefusal : public EngineTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AgentRefusal, SetDestinationFailsWithAWarning) {
    const RefusalCase& c = GetParam();
    // The case without a mesh relies on none being left over from an earlier test.
    if (c.buildMesh) {
        const NavGeometry geometry = NavGeometry().Ground(-5, -5, 5, 5);
        ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    }
    NavMeshAgent& agent = Agent(c.start);
    EXPECT_FALSE(agent.SetDestination(c.destination));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Rider"));
    StepSeconds(0.5f);
    // A refused agent is neither sent off nor pulled onto the mesh, even when it starts 45 units
    // outside it.
    EXPECT_LT(Flat(agent.transform().position(), c.start), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AgentRefusal,
                         ::testing::Values(RefusalCase{"NoMesh", false, {0, 0, 0}, {1, 0, 1}},
                                           RefusalCase{"AgentOffTheMesh", true, {50, 0, 50}, {1, 0, 1}},
                                           RefusalCase{
                                               "DestinationOffTheMesh", true, {0, 0, 0}, {50, 0, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadGeometryCase {
    const char* name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

class BadNavGeometry : public EngineTest, public ::testing::WithParamInterface<BadGeometryCase> {};

TEST_P(BadNavGeometry, IsLoggedAndBuildsNothing) {
    // A valid mesh comes first, so the later isBuilt check shows that a failed build also discards
    // the mesh that was there.
    const NavGeometry good = NavGeometry().Ground(-5, -5, 5, 5);
    ASSERT_TRUE(NavMesh::Build(good.vertices, good.triangles));
    EXPECT_FALSE(NavMesh::Build(GetParam().vertices, GetParam().triangles));
    EXPECT_FALSE(NavMesh::isBuilt());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "NavMesh"));
}

// Each case breaks one rule: no triangles, an index of 5 with three vertices, two indices where
// three make a triangle, a quad whose swapped middle corners turn it face down, and a slope that
// rises 10 over a run of 1, about 84 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadNavGeometry,
    ::testing::Values(
        BadGeometryCase{"Empty", {}, {}},
        BadGeometryCase{"IndexOutOfRange", {{0, 0, 0}, {0, 0, 5}, {5, 0, 0}}, {0, 1, 5}},
        BadGeometryCase{"NotWholeTriangles", {{0, 0, 0}, {0, 0, 5}, {5, 0, 0}}, {0, 1}},
        BadGeometryCase{"FacingDown", {{0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {5, 0, 5}}, {0, 1, 2, 1, 3, 2}},
        BadGeometryCase{"TooSteep", {{0, 0, 0}, {0, 10, 1}, {10, 0, 0}, {10, 10, 1}}, {0, 1, 2, 1, 3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshAgentTest, SentOffWhileItsSceneIsBuiltItWalksAlone) {
    SceneManager::Register("Road", [] {
        const NavGeometry geometry = NavGeometry().Ground(-5, -5, 5, 30);
        NavMesh::Build(geometry.vertices, geometry.triangles);
        Agent({0, 0, 0}).SetDestination({0, 0, 20});  // before the agent is enabled
    });
    ASSERT_TRUE(SceneManager::LoadSceneImmediately("Road"));
    // The agent is made inside the scene's builder, so it has to be looked up by name once the
    // scene is loaded.
    NavMeshAgent& agent = *GameObject::Find("Rider")->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(Loop::StepUntil([&] { return Arrived(agent); }, 60 * 20));
    StepSeconds(1.0f);
    // No second copy of it in the crowd pushes it off its destination.
    EXPECT_LT(Flat(agent.transform().position(), {0, 0, 20}), 1e-3f);
}

TEST_F(NavMeshAgentTest, ARebuiltMeshTakesTheAgentsAlong) {
    NavGeometry geometry = NavGeometry().Ground(-5, -5, 5, 40);
    ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetDestination({0, 0, 30});
    StepSeconds(1.0f);
    // Added to the same vertices and triangles as the ground. The box covers x from -2 to 2 at z =
    // 20, right on the agent's line, and leaves 3 units free on either side. No new SetDestination
    // follows, so the destination must survive the rebuild.
    geometry.Box({0, 1, 20}, {4, 2, 1});
    ASSERT_TRUE(NavMesh::Build(geometry.vertices, geometry.triangles));
    EXPECT_TRUE(Loop::StepUntil([&] { return Arrived(agent); }, 60 * 20));
}

}  // namespace
}  // namespace engine::testing
