/*
 * Moves or places an object in trigger zones and checks which enter, stay and exit messages the
 * recorders hear. MakeMover builds the mover on a rigid body, on a character controller or on
 * plain position writes, so that one set of expectations can cover the three. Recorders are added
 * before frames are stepped, so that they are present for the first contact. The later tests
 * switch off, reactivate or destroy one side of a contact and pin that it then ends without an
 * exit message.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

enum class MoverKind { Body, Controller, Written };

// Moves its object along a fixed velocity: by Move for a controller, by writing the Transform for
// a plain collider (a body moves by its own velocity).
class Driver final : public Component {
public:
    MoverKind kind = MoverKind::Written;
    Vector3 velocity;

protected:
    // Scaling by the frame's time makes the distance depend on elapsed time and not on the number
    // of frames. A Body matches neither branch, as it would otherwise be moved twice. The
    // controller branch needs an object built by Walker, because the component pointer is used
    // unchecked.
    void Update() override {
        if (kind == MoverKind::Controller)
            GetComponent<CharacterController>()->Move(velocity * Time::deltaTime());
        if (kind == MoverKind::Written)
            transform().SetPosition(transform().position() + velocity * Time::deltaTime());
    }
};

GameObject& MakeMover(MoverKind kind, const Vector3& start, const Vector3& velocity) {
    GameObject* mover = nullptr;
    if (kind == MoverKind::Controller) {
        mover = &Walker("Mover", start).gameObject();
    } else {
        // The box is one unit high, so raising its centre by half puts its bottom at start.y.
        mover = &Box("Mover", start + Vector3{0, 0.5f, 0}, {1, 1, 1});
    }
    mover->SetTag("Player");
    if (kind == MoverKind::Body) {
        auto& body = mover->AddComponent<Rigidbody>();
        // No test here builds a floor, so under gravity the body would drop below the zone before
        // reaching it.
        body.SetUseGravity(false);
        body.SetVelocity(velocity);
    }
    auto& driver = mover->AddComponent<Driver>();
    driver.kind = kind;
    driver.velocity = velocity;
    mover->AddComponent<Recorder>();
    return *mover;
}

struct MoverCase {
    const char* name;
    MoverKind kind;
};

class TriggerByMover : public EngineTest, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(TriggerByMover, EnterStayExitOnBothObjects) {
    // The zone spans x from -1 to 1. The mover starts at x = -6 and covers about 16 units in 4 s,
    // so it ends near x = 10 and the whole crossing falls within the run.
    GameObject& zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true, "Gate");
    auto& zoneHeard = zone.AddComponent<Recorder>();
    GameObject& mover = MakeMover(GetParam().kind, {-6, 0, 0}, {4, 0, 0});

    StepSeconds(4.0f);

    // Sequence folds repeats: it is expected to hold a single stay although more than 20 are
    // counted below.
    const std::vector<std::string> expected{"TriggerEnter", "TriggerStay", "TriggerExit"};
    EXPECT_EQ(zoneHeard.Sequence(), expected);
    EXPECT_EQ(zoneHeard.Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneHeard.Count("TriggerExit"), 1);
    // About 3 units inside at 4 units a second, one stay per 0.02 s step.
    EXPECT_GT(zoneHeard.Count("TriggerStay"), 20);
    EXPECT_EQ(zoneHeard.heard.front().other, "Mover");
    EXPECT_EQ(zoneHeard.heard.front().otherTag, "Player");

    const auto& moverHeard = *mover.GetComponent<Recorder>();
    EXPECT_EQ(moverHeard.Sequence(), expected);
    EXPECT_EQ(moverHeard.heard.front().otherTag, "Gate");
    // Shows that the zone let the mover through instead of stopping it.
    EXPECT_GT(mover.transform().position().x, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerByMover,
                         ::testing::Values(MoverCase{"RigidBody", MoverKind::Body},
                                           MoverCase{"CharacterController", MoverKind::Controller},
                                           MoverCase{"WrittenTransform", MoverKind::Written}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SwitchCase {
    const char* name;
    void (*switchOff)(GameObject& zone);
};

class InactiveZone : public EngineTest, public ::testing::WithParamInterface<SwitchCase> {};

// The zone is switched off before the mover exists, so no contact can begin and both sides must
// stay silent.
TEST_P(InactiveZone, FiresNothing) {
    GameObject& zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    auto& zoneHeard = zone.AddComponent<Recorder>();
    GetParam().switchOff(zone);
    GameObject& mover = MakeMover(MoverKind::Body, {-6, 0, 0}, {4, 0, 0});

    StepSeconds(4.0f);

    EXPECT_TRUE(zoneHeard.heard.empty());
    EXPECT_TRUE(mover.GetComponent<Recorder>()->heard.empty());
}

TEST_P(InactiveZone, SwitchedOffWhileInsideEndsWithoutExit) {
    GameObject& zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    auto& zoneHeard = zone.AddComponent<Recorder>();
    GameObject& mover = MakeMover(MoverKind::Body, {0, 0, 0}, {0, 0, 0});
    StepFrames(5);
    // Proves that a contact existed before the switch; without it the checks below would pass with
    // no contact at all.
    ASSERT_EQ(zoneHeard.Count("TriggerEnter"), 1);

    GetParam().switchOff(zone);
    // Taken after the switch but before the next frames, so an equal size later rules out stays as
    // well as an exit.
    const std::size_t heardBefore = mover.GetComponent<Recorder>()->heard.size();
    StepFrames(10);

    EXPECT_EQ(mover.GetComponent<Recorder>()->heard.size(), heardBefore);
    EXPECT_EQ(mover.GetComponent<Recorder>()->Count("TriggerExit"), 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, InactiveZone,
                         ::testing::Values(SwitchCase{"ObjectDeactivated",
                                                      [](GameObject& zone) { zone.SetActive(false); }},
                                           SwitchCase{"ColliderDisabled",
                                                      [](GameObject& zone) {
                                                          // Leaves the object and its recorder active, unlike
                                                          // deactivating the whole zone.
                                                          zone.GetComponent<BoxCollider>()->SetEnabled(false);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

using TriggerTest = EngineTest;

// The mover never leaves. If the zone kept the contact while inactive, its return would count as a
// stay and there would be one enter instead of two.
TEST_F(TriggerTest, ZoneSwitchedBackOnAroundAMoverEntersAgain) {
    GameObject& zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    auto& zoneHeard = zone.AddComponent<Recorder>();
    MakeMover(MoverKind::Written, {0, 0, 0}, {0, 0, 0});
    StepFrames(3);
    zone.SetActive(false);
    StepFrames(3);
    zone.SetActive(true);
    StepFrames(3);

    EXPECT_EQ(zoneHeard.Count("TriggerEnter"), 2);
    EXPECT_EQ(zoneHeard.Count("TriggerExit"), 0);
}

TEST_F(TriggerTest, ChildZoneOfABodyFollowsItAndIgnoresItsOwnBody) {
    GameObject& boat = MakeMover(MoverKind::Body, {-6, 0, 0}, {4, 0, 0});
    GameObject& bow = Box("Bow", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    bow.transform().SetParent(&boat.transform(), false);
    // The bow reaches from 0.5 to 1.0 ahead of the boat's centre, so it touches the boat's front
    // face at 0.5. That contact is the one it must ignore.
    bow.transform().SetLocalPosition({0.75f, 0, 0});
    auto& bowHeard = bow.AddComponent<Recorder>();
    // The buoy is a trigger too, so the bow is expected to hear another trigger.
    Box("Buoy", {0, 0.5f, 0}, {1, 1, 1}, true, "Buoy");

    StepSeconds(4.0f);

    // The loop below would pass on an empty list.
    ASSERT_FALSE(bowHeard.heard.empty());
    for (const Heard& h : bowHeard.heard) EXPECT_EQ(h.other, "Buoy");
    EXPECT_EQ(bowHeard.Count("TriggerEnter"), 1);
    EXPECT_EQ(bowHeard.Count("TriggerExit"), 1);
}

TEST_F(TriggerTest, DestroyedMoverIsForgottenWithoutExit) {
    GameObject& zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    auto& zoneHeard = zone.AddComponent<Recorder>();
    GameObject& mover = MakeMover(MoverKind::Written, {0, 0, 0}, {0, 0, 0});
    StepFrames(3);
    // From here only the zone's recorder is read, as the mover's reference is no longer valid once
    // it is destroyed.
    Destroy(mover);
    StepFrames(5);

    EXPECT_EQ(zoneHeard.Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneHeard.Count("TriggerExit"), 0);
}

}  // namespace
}  // namespace engine::testing
