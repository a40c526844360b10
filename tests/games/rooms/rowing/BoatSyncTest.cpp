// The own boat's state as the boat sync sends it, read byte by byte by a scripted game server:
// the first check 1.6 s into the scene, at most one state per 0.1 s while the boat changes, none
// while it stands still at 0 m, one every 5 s while it stands still further on, and the state
// again at once after a reconnection.

#include <bit>
#include <optional>
#include <vector>

#include "tests/games/rooms/rowing/RaceSceneFixture.h"

namespace rowingrooms::testing {
namespace {

constexpr float kStep = 0.02f;
constexpr std::int32_t kGameData = 1011;

class BoatSyncTest : public RaceSceneTest {
protected:
    struct Sent {
        std::int32_t code = 0;
        engine::Vector3 position;
        std::int32_t animation = 0;
        float distance = 0;
        float calorie = 0;
    };

    void SetUp() override {
        RaceSceneTest::SetUp();
        AimClientAt(server.port());
        BJSSTClient* client = BJSSTClient::FindOrCreate(BJSSTScenes::ClientTemplate());
        ASSERT_NE(client, nullptr);
        Step();
        peer = server.Accept();
        ASSERT_NE(peer, nullptr);
        ReadConnect(*peer);
        ASSERT_TRUE(StepUntil([client] { return client->connected(); }));
    }

    [[nodiscard]] float Float() const { return std::bit_cast<float>(peer->ReadInt().value_or(0)); }

    // The client's next message, read whole, within the time-out.
    std::optional<Sent> Next(std::chrono::milliseconds timeout) const {
        const auto code = peer->ReadInt(timeout);
        if (!code)
            return std::nullopt;
        Sent sent;
        sent.code = *code;
        switch (*code) {
            case kGameData:
                sent.position = {Float(), Float(), Float()};
                EXPECT_TRUE(peer->Read(16));  // the heading
                sent.animation = peer->ReadInt().value_or(-99);
                sent.distance = Float();
                sent.calorie = Float();
                break;
            case 1015:  // the race data, asked for the room
                EXPECT_TRUE(peer->ReadInt());
                break;
            case 999:  // the heartbeat
                break;
            default:
                ADD_FAILURE() << "unexpected message " << *code;
        }
        return sent;
    }
    // The states sent by now.
    [[nodiscard]] std::vector<Sent> States() const {
        std::vector<Sent> states;
        while (const auto sent = Next(50ms))
            if (sent->code == kGameData)
                states.push_back(*sent);
        return states;
    }
};

TEST_F(BoatSyncTest, TheOwnStateGoesOutOnChangeAtMostEveryTenthAndEveryFiveSecondsWhenIdle) {
    // The user has entered the race scene; the race does not start while it waits for the user.
    Seat({{kOwnId, "小明", 0, 1010}});
    EnterRace();
    StepSeconds(1.5f, kStep);
    EXPECT_TRUE(States().empty()) << "the first check comes 1.6 s after the scene starts";
    StepSeconds(0.1f, kStep);
    auto states = States();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].position, engine::Vector3(0, 0, 0));
    EXPECT_EQ(states[0].animation, 0);
    EXPECT_EQ(states[0].distance, 0);

    StepSeconds(10, kStep);
    EXPECT_TRUE(States().empty()) << "a boat standing at 0 m is not sent again";

    Member(kOwnId).status = 1011;
    ASSERT_TRUE(StepUntilRacing());
    KelvoGlobal::calorie = 12;
    Level(2);
    (void)States();  // those of the ready and go
    StepSeconds(2, kStep);
    states = States();
    EXPECT_GE(states.size(), 19u);
    EXPECT_LE(states.size(), 21u);
    for (std::size_t i = 1; i < states.size(); ++i) EXPECT_GT(states[i].position.z, states[i - 1].position.z);
    EXPECT_EQ(states.back().animation, 2);
    EXPECT_NEAR(states.back().distance, states.back().position.z / 2, 0.05f);
    EXPECT_EQ(states.back().calorie, 12) << "the calories the race screen shows";

    // Stopped: the change of stroke goes out once, then the state every 5 s.
    Level(0);
    StepSeconds(0.2f, kStep);
    states = States();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().animation, 0);
    StepSeconds(4.8f, kStep);
    EXPECT_TRUE(States().empty());
    StepSeconds(0.3f, kStep);
    EXPECT_EQ(States().size(), 1u);
    StepSeconds(4.5f, kStep);
    EXPECT_TRUE(States().empty());
}

TEST_F(BoatSyncTest, AfterAReconnectionTheFirstCheckSendsTheState) {
    Seat({{kOwnId, "小明", 0, 1010}});
    EnterRace();
    StepSeconds(2, kStep);
    ASSERT_EQ(States().size(), 1u);

    // The server goes away for a while, then comes back on its port.
    const int port = server.port();
    server.Stop();
    peer->Close();
    ASSERT_TRUE(StepUntil([] { return !BJSSTClient::Instance->connected(); }));
    StepSeconds(0.2f, kStep);
    engine::testing::ScriptedServer back(port);
    peer = back.Accept();
    ASSERT_NE(peer, nullptr);
    ReadConnect(*peer);
    ASSERT_TRUE(StepUntil([] { return BJSSTClient::Instance->connected(); }));
    StepSeconds(0.2f, kStep);
    const auto states = States();
    ASSERT_EQ(states.size(), 1u) << "the boat has not moved, and is sent all the same";
    EXPECT_EQ(states[0].position, engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace rowingrooms::testing
