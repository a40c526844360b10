/*
 * Steps rigid bodies through the physics loop and compares their motion with values worked out by
 * hand. Most tests use frames of one fixed step each, so that velocities after a step can be
 * predicted exactly. Bodies start as unit cubes without gravity, and recorders attached to the
 * objects keep the contacts they hear for checking after the run. The last test instead plays a
 * crowded scene twice and expects identical results.
 */
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

constexpr float kStep = 0.02f;  // one frame of this length is exactly one fixed step

// Gravity and angular drag are off by default here, so a body's motion comes from what the test
// does to it. The cube is centred on the position, which puts its faces 0.5 away on each side.
Rigidbody& Body(const std::string& name, const Vector3& position, float mass = 1, bool gravity = false) {
    GameObject& object = Box(name, position, {1, 1, 1});
    auto& body = object.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(gravity);
    body.SetAngularDrag(0);
    return body;
}

using BodyTest = EngineTest;

// The wall has no Rigidbody and its near face is at x = 4.5. The boat's front is 0.5 ahead of its
// centre, so at 5 units a second it touches after 4 units, or 0.8 s, well within the two seconds.
TEST_F(BodyTest, ImpulseThenCollisionWithContactPoints) {
    Rigidbody& body = Body("Boat", {0, 0.5f, 0}, 2);
    auto& boatHeard = body.gameObject().AddComponent<Recorder>();
    GameObject& wall = Box("Wall", {5, 0.5f, 0}, {1, 4, 4}, false, "Border");
    auto& wallHeard = wall.AddComponent<Recorder>();

    body.AddForce({10, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().x, 5, 1e-5f);  // J / m at once
    StepSeconds(2.0f, kStep);

    ASSERT_GE(boatHeard.Count("CollisionEnter"), 1);
    // Points into the recorder's vector, so no frame may run while it is in use: another callback
    // could move the storage.
    const Heard* enter = nullptr;
    for (const Heard& h : boatHeard.heard)
        if (h.what == "CollisionEnter")
            enter = &h;
    EXPECT_EQ(enter->other, "Wall");
    EXPECT_EQ(enter->otherTag, "Border");
    ASSERT_FALSE(enter->contacts.empty());
    for (const ContactPoint& contact : enter->contacts) {
        EXPECT_NEAR(contact.point.x, 4.5f, 0.05f);  // the wall's face
        EXPECT_NEAR(contact.normal.x, -1, 1e-3f);   // away from the wall, towards the boat
        EXPECT_EQ(contact.thisCollider, body.GetComponent<BoxCollider>());
    }
    // The wall hears the collision as well, though it has no body, and sees the same contact with
    // the normal turned round.
    EXPECT_EQ(wallHeard.Count("CollisionEnter"), 1);
    const Heard& wallEnter = wallHeard.heard.front();
    EXPECT_EQ(wallEnter.other, "Boat");
    EXPECT_NEAR(wallEnter.contacts.front().normal.x, 1, 1e-3f);
    EXPECT_LT(body.transform().position().x, 4.0f + 0.01f);  // stopped at the wall
}

// The boat's front starts at x = 4.4, 0.1 short of the wall, and covers 0.04 a step, so it touches
// within the first ten steps. At -5 it then moves away by 0.1 a step. Sequence folds the repeated
// stays into one entry.
TEST_F(BodyTest, LeavingAContactReportsExit) {
    Rigidbody& body = Body("Boat", {3.9f, 0.5f, 0});
    auto& heard = body.gameObject().AddComponent<Recorder>();
    Box("Wall", {5, 0.5f, 0}, {1, 4, 4}, false, "Border");
    body.SetVelocity({2, 0, 0});
    StepFrames(10, kStep);
    body.SetVelocity({-5, 0, 0});
    StepFrames(10, kStep);

    const std::vector<std::string> expected{"CollisionEnter", "CollisionStay", "CollisionExit"};
    EXPECT_EQ(heard.Sequence(), expected);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vector3 force;
    float mass;
    float expectedVelocity;  // along x after one step
};

class BodyForce : public EngineTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(BodyForce, ChangesVelocityByMassAndStep) {
    const ForceCase& c = GetParam();
    Rigidbody& body = Body("Body", {0, 0, 0}, c.mass);
    body.AddForce(c.force, c.mode);
    StepFrames(1, kStep);
    EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-5f);
}

// An impulse of 6 on mass 3 gives 2 whatever the step. A force of 4 on mass 2 acts for one step
// only and gives 2 * 0.02 = 0.04.
INSTANTIATE_TEST_SUITE_P(Modes, BodyForce,
                         ::testing::Values(ForceCase{"Impulse", ForceMode::Impulse, {6, 0, 0}, 3, 2},
                                           ForceCase{
                                               "Force", ForceMode::Force, {4, 0, 0}, 2, 4.0f / 2 * kStep}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, DragSlowsByOnePlusDragTimesStep) {
    Rigidbody& body = Body("Body", {0, 0, 0});
    body.SetDrag(1);
    body.SetVelocity({10, 0, 0});
    StepFrames(1, kStep);
    // That is 10 / 1.02 = 9.8039. Multiplying by 1 - 0.02 would give 9.8, which the tolerance is
    // tight enough to tell apart.
    EXPECT_NEAR(body.velocity().x, 10 / (1 + kStep), 1e-4f);
}

TEST_F(BodyTest, GravityAndFrozenAxes) {
    Rigidbody& falling = Body("Falling", {0, 10, 0}, 1, true);
    Rigidbody& held = Body("Held", {5, 10, 0}, 1, true);
    held.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    StepFrames(1, kStep);
    EXPECT_NEAR(falling.velocity().y, Physics::gravity().y * kStep, 1e-5f);
    StepSeconds(1.0f, kStep);
    EXPECT_LT(falling.transform().position().y, 6.0f);
    // Exact on purpose: a frozen axis must not move at all, not even by rounding.
    EXPECT_EQ(held.transform().position().y, 10.0f);
}

TEST_F(BodyTest, KinematicBodyGoesOnlyWhereItIsPut) {
    // Gravity is switched on so that staying in the air shows that a kinematic body ignores it.
    Rigidbody& body = Body("Platform", {0, 5, 0}, 1, true);
    body.SetIsKinematic(true);
    StepSeconds(0.5f, kStep);
    EXPECT_EQ(body.transform().position(), Vector3(0, 5, 0));
    body.transform().SetPosition({1, 5, 0});
    StepFrames(1, kStep);
    EXPECT_EQ(body.transform().position(), Vector3(1, 5, 0));
}

TEST_F(BodyTest, KinematicBodyPushesADynamicOne) {
    Rigidbody& pusher = Body("Pusher", {0, 0.5f, 0});
    pusher.SetIsKinematic(true);
    Rigidbody& crate = Body("Crate", {1.2f, 0.5f, 0});
    for (int i = 0; i < 30; ++i) {
        pusher.transform().SetPosition(pusher.transform().position() + Vector3{0.05f, 0, 0});
        Step(kStep);
    }
    EXPECT_GT(crate.transform().position().x, 2.0f);
}

TEST_F(BodyTest, WrittenPositionMovesTheBodyAndKeepsItsVelocity) {
    Rigidbody& body = Body("Body", {0, 0, 0});
    body.SetVelocity({1, 0, 0});
    StepFrames(5, kStep);
    body.SetPosition({10, 0, 0});
    StepFrames(1, kStep);
    // The step runs from the written position with the old velocity: 10 + 1 * 0.02 = 10.02.
    EXPECT_NEAR(body.transform().position().x, 10 + kStep, 1e-5f);
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
}

TEST_F(BodyTest, LetGoAfterKinematicStartsFromRest) {
    Rigidbody& body = Body("Boat", {0, 0, 0});
    body.SetVelocity({3, 0, 0});
    StepFrames(2, kStep);
    body.SetIsKinematic(true);
    StepFrames(2, kStep);
    body.SetIsKinematic(false);
    // Read with no frame after the release, so the 3 units a second from before must already be
    // gone.
    EXPECT_EQ(body.velocity(), Vector3::zero());
}

TEST_F(BodyTest, ColliderCentreIsKeptWhenItRestsOnTheGround) {
    Ground();
    GameObject& object = GameObject::Create("Crate");
    object.transform().SetPosition({0, 3, 0});
    auto& box = object.AddComponent<BoxCollider>();
    box.SetCenter({0, 1, 0});
    object.AddComponent<Rigidbody>();
    StepSeconds(3.0f, kStep);
    // The box's underside is 0.5 above the object's own position, so resting on y = 0 leaves the
    // object at -0.5. A lost centre would leave it at +0.5.
    EXPECT_NEAR(object.transform().position().y, -0.5f, 0.05f);  // the box spans +0.5 to +1.5 of it
}

TEST_F(BodyTest, SphereRollsDownNothingAndRestsOnGround) {
    Ground();
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({0, 2, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    ball.AddComponent<Rigidbody>();
    StepSeconds(3.0f, kStep);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

// Boats knocking about a walled pool; returns where they all ended.
std::vector<Vector3> PoolRun() {
    Ground();
    // Sides 0 and 1 stand at z = -10 and 10 and run along x; sides 2 and 3 stand at x = -10 and 10
    // and run along z.
    for (int side = 0; side < 4; ++side) {
        const float along = side < 2 ? 0.0f : (side == 2 ? -10.0f : 10.0f);
        const float across = side < 2 ? (side == 0 ? -10.0f : 10.0f) : 0.0f;
        Box("Wall", {along, 1, across}, side < 2 ? Vector3{20, 2, 1} : Vector3{1, 2, 20});
    }
    std::vector<Rigidbody*> boats;
    for (int i = 0; i < 6; ++i) {
        Rigidbody& boat = Body("Boat", {static_cast<float>(i) * 2 - 5, 0.5f, 0}, 1, true);
        // With mass 1 the impulse is the starting velocity. Along x it goes from 3 for the
        // leftmost boat to -2 for the rightmost, so the row closes up and the boats meet.
        boat.AddForce({static_cast<float>(3 - i), 0, static_cast<float>(i % 3) + 1}, ForceMode::Impulse);
        boats.push_back(&boat);
    }
    // Frames of 1/60 s are shorter than the fixed step of 0.02 s, so frames and steps do not line
    // up one to one and their bookkeeping must repeat too.
    Loop::StepFor(3.0f, 1.0f / 60.0f);
    std::vector<Vector3> ends;
    for (Rigidbody* boat : boats) ends.push_back(boat->transform().position());
    return ends;
}

TEST_F(BodyTest, SameInputsGiveTheSameRun) {
    const std::vector<Vector3> first = PoolRun();
    // Without this the second run would share its pool with the boats and walls of the first.
    Loop::Reset();
    const std::vector<Vector3> second = PoolRun();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared for equality, not nearness, since a small difference early on grows with every
        // collision.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
}

}  // namespace
}  // namespace engine::testing
