// Leaving the ride against the stand-in back end and a scripted game server: leaving twice within
// the half second uploads once and says 1004 twice; a ride without distance uploads nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "games/online/scenic/SCScenes.h"
#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/gameservers/scenic/ScenicWire.h"
#include "tests/support/gameserver/ScriptedServer.h"
#include "tests/support/standin/StandinAppTest.h"

namespace scenic {
namespace {

using namespace std::chrono_literals;

// The client's messages as the scripted server receives them.
class PeerSource final : public net::ByteSource {
public:
    // Keeps only a reference, so the peer has to outlive the source; Sent() makes its source on
    // the stack while the fixture holds the peer.
    explicit PeerSource(engine::testing::ScriptedPeer& peer) : peer_(peer) {}
    net::ReadStatus ReadExact(std::span<std::uint8_t> into) override {
        // All or nothing: 300 ms without the full number of bytes is reported as Closed, just like
        // a real end of the link. Sent() relies on this to stop once the client falls silent.
        const auto bytes = peer_.Read(into.size(), 300ms);
        if (!bytes)
            return net::ReadStatus::Closed;
        std::copy(bytes->begin(), bytes->end(), into.begin());
        return net::ReadStatus::Ok;
    }

private:
    engine::testing::ScriptedPeer& peer_;
};

class SCLeaveTest : public engine::testing::StandinAppTest {
protected:
    void SetUp() override {
        StandinAppTest::SetUp();
        engine::SceneManager::Replace("20210330mountain road_1", [] { SCScenes::BuildRide(60); });
    }
    // The ride of a logged-in user whose client is connected to the scripted server.
    void Ride() {
        // The order matters. The login comes before the client exists, and the address is set
        // before the first frame, so that the client connects to the scripted server and not to
        // its default one. Accept can succeed only after that frame.
        StartWithLogin(RegisterUser("13800000011", "阿明"));
        engine::GameObject* object = engine::Templates::Instantiate(SCClient::kTemplate);
        auto* client = object->GetComponent<SCClient>();
        client->LocalIP = "127.0.0.1";
        client->LocalPort = server.port();
        Step();
        peer = server.Accept();
        ASSERT_NE(peer, nullptr);
        // Set by hand because the test goes straight to the ride and skips the hall, where a start
        // chooses the scene.
        SCNetGlobal::sceneID = 0;
        engine::SceneManager::LoadScene("20210330mountain road_1");
        StepFrames(2);
    }
    // The codes of the messages the client sent, read until it sends nothing more.
    std::vector<std::int32_t> Sent() {
        // Reading consumes the messages, so a second call returns only what was sent since the
        // first.
        PeerSource source(*peer);
        std::vector<std::int32_t> codes;
        while (true) {
            net::FieldReader fields(source);
            const auto message = scenicserver::ReadWholeClientMessage(fields);
            if (!message)
                return codes;
            // Messages other than 1000 and 1004 are kept as 0, so the list has one entry for each
            // message read.
            std::visit(
                [&](const auto& m) {
                    using M = std::decay_t<decltype(m)>;
                    if constexpr (std::is_same_v<M, scenicserver::request::OutGame>)
                        codes.push_back(1004);
                    else if constexpr (std::is_same_v<M, scenicserver::request::Connect>)
                        codes.push_back(1000);
                    else
                        codes.push_back(0);
                },
                *message);
        }
    }
    std::int64_t StatisticsRows() {
        return backend->database().Transact(
            [](standins::backend::Connection& c) { return standins::backend::StatisticsTable(c).Count(); });
    }

    // Declared before the peer, so it is destroyed after it.
    engine::testing::ScriptedServer server;
    std::unique_ptr<engine::testing::ScriptedPeer> peer;
};

TEST_F(SCLeaveTest, LeavingTwiceUploadsOnceAndSaysSoTwice) {
    Ride();
    KelvoGlobal::playerStatistics.Distance = 120;
    SCGameControl::Instance->BackToSelect();
    Step();
    SCGameControl::Instance->BackToSelect();
    ASSERT_TRUE(Settle());
    // Together with the frames before it, 0.6 s passes the half-second delay before the hall
    // loads.
    StepSeconds(0.6f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "SceneCyclingHall");
    EXPECT_EQ(StatisticsRows(), 1);
    const auto codes = Sent();
    // Counted rather than compared as a whole list, since the connect and the ride's own messages
    // come through the same link.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1004), 2);
}

TEST_F(SCLeaveTest, ARideWithoutDistanceUploadsNothing) {
    Ride();
    // Written explicitly, so the outcome does not depend on what the ride's first frames left in
    // this global.
    KelvoGlobal::playerStatistics.Distance = 0;
    SCGameControl::Instance->BackToSelect();
    // Pending requests finish first; otherwise an upload still under way could be missed and the
    // count of 0 would prove nothing.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StatisticsRows(), 0);
}

}  // namespace
}  // namespace scenic
