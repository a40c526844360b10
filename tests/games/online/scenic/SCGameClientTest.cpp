// The ride's half of the client: the own rider's pose goes out at most once per 0.1 s, the first
// no earlier than 1.1 s, and only while it changes; queued riders are made in one frame and
// removed one per frame.

#include "tests/games/online/scenic/SCClientFixture.h"

#include "engine/core/Transform.h"
#include "games/online/scenic/SCEffects.h"
#include "games/online/scenic/SCGameClient.h"
#include "games/online/scenic/SCNetGlobal.h"

namespace scenic::testing {
namespace {

class SCGameClientTest : public SCClientTest {
protected:
    // The ride's client with its own rider, after the 1007 that its start sends.
    SCGameClient& RideClient(engine::GameObject& rider) {
        ConnectedClient();
        auto& ride = engine::GameObject::Create("GameControl").AddComponent<SCGameClient>();
        ride.playerTrans = &rider;
        ride.netPlayerTemplate = SCScenes::kNetPlayerTemplate;
        Step();
        EXPECT_EQ(peer->ReadInt(), 1007);
        return ride;
    }
};

TEST_F(SCGameClientTest, TheFirstPoseGoesOutAfterOnePointOneSecondsThenEveryTenth) {
    engine::GameObject& rider = engine::GameObject::Create("Player");
    RideClient(rider);
    auto ride = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) {
            rider.transform().Translate({0, 0, 0.1f});
            Step(0.01f);
        }
    };
    ride(1.05f);
    EXPECT_EQ(peer->ReadInt(100ms), std::nullopt);
    ride(0.1f);
    EXPECT_EQ(peer->ReadInt(), 1006);
    ASSERT_TRUE(peer->Read(40));
    ride(0.2f);
    // Two more checks, two more poses.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(peer->ReadInt(), 1006);
        ASSERT_TRUE(peer->Read(40));
    }
    EXPECT_EQ(peer->ReadInt(100ms), std::nullopt);
}

TEST_F(SCGameClientTest, ARiderStandingStillSendsNoPose) {
    engine::GameObject& rider = engine::GameObject::Create("Player");
    RideClient(rider);
    StepSeconds(2);
    EXPECT_EQ(peer->ReadInt(200ms), std::nullopt);
}

TEST_F(SCGameClientTest, QueuedRidersAreMadeTogetherAndRemovedOnePerFrame) {
    engine::GameObject& rider = engine::GameObject::Create("Player");
    RideClient(rider);
    for (std::int32_t id : {11, 12, 13}) {
        SCRiderRecord record;
        record.userid = id;
        ApplyRiderRecord(record);
    }
    Step();
    EXPECT_TRUE(SCNetGlobal::addlist.empty());
    for (const auto& user : SCNetGlobal::userlist) EXPECT_TRUE(user.playerObj) << user.userid;
    SCNetGlobal::deletelist = {11, 12, 13};
    for (std::size_t left : {2u, 1u, 0u}) {
        Step();
        EXPECT_EQ(SCNetGlobal::userlist.size(), left);
    }
    EXPECT_TRUE(SCNetGlobal::deletelist.empty());
}

}  // namespace
}  // namespace scenic::testing
