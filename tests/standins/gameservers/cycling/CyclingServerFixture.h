#pragma once
// A stand-in cycling room server inside the test, on a clock that the test moves, and the riders
// that speak to it over loopback with the cycling client's own messages and decoder.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "games/rooms/cycling/CCProtocolCommand.h"
#include "games/rooms/cycling/CCRequests.h"
#include "standins/gameservers/cycling/CyclingServer.h"
#include "tests/support/gameserver/CyclingPeer.h"
#include "tests/support/gameserver/SteppedClock.h"

namespace cyclingtests {

using namespace std::chrono_literals;
using C = cyclingrooms::CCProtocolCommand;
using cyclingrooms::CCRequests;
using engine::testing::CyclingPeer;
namespace received = cyclingrooms::received;

class CyclingServerFixture : public ::testing::Test {
protected:
    void Start(cyclingserver::Simulation simulation = {}) {
        cyclingserver::CyclingOptions options;
        options.port = 0;
        options.simulation = simulation;
        options.now = clock.Reader();
        options.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line);
        };
        server = std::make_unique<cyclingserver::CyclingServer>(std::move(options));
        ASSERT_TRUE(server->Start());
    }

    // A rider that has connected and claimed its identity.
    std::unique_ptr<CyclingPeer> Rider(std::int32_t userid, const char* name = "rider") {
        auto peer = Unnamed();
        EXPECT_TRUE(peer->Send(CCRequests::Connect(1, userid, name, -1)));
        return peer;
    }
    std::unique_ptr<CyclingPeer> Unnamed() {
        auto peer = std::make_unique<CyclingPeer>();
        EXPECT_TRUE(peer->Connect(server->port()));
        return peer;
    }

    // Makes a room (a time room of 10 minutes unless told) and returns its id.
    static std::int32_t Create(CyclingPeer& host, const char* name = "周末骑行", std::int32_t mode = 0,
                               std::int32_t target = 600, std::int32_t sceneid = 2) {
        EXPECT_TRUE(host.Send(CCRequests::CreateRoom(name, mode, target, sceneid, 8)));
        const auto made = host.NextOf<received::CreateRoom>();
        EXPECT_TRUE(made && made->result == C::EPT_CREATEROOM_SUCCESS);
        return made ? made->room.roomid : -1;
    }
    static std::vector<cyclingrooms::ClientData::CCRoomData> Rooms(CyclingPeer& peer, std::int32_t start = 0,
                                                                   std::int32_t count = 0) {
        EXPECT_TRUE(peer.Send(CCRequests::RoomList(start, count)));
        const auto list = peer.NextOf<received::RoomList>();
        return list ? list->rooms : std::vector<cyclingrooms::ClientData::CCRoomData>{};
    }
    static std::vector<cyclingrooms::ClientData::CCRoomPlayer> Members(CyclingPeer& peer) {
        EXPECT_TRUE(peer.Send(CCRequests::RoomPlayerList()));
        const auto list = peer.NextOf<received::RoomPlayerList>();
        return list ? list->members : std::vector<cyclingrooms::ClientData::CCRoomPlayer>{};
    }
    static std::int32_t Join(CyclingPeer& peer, std::int32_t roomid) {
        EXPECT_TRUE(peer.Send(CCRequests::InRoom(roomid)));
        const auto reply = peer.NextOf<received::InRoom>();
        return reply ? reply->result : 0;
    }

    // Before the server, so that they outlive its last log line.
    engine::testing::SteppedClock clock;
    std::mutex logMutex;
    std::vector<std::string> logLines;
    std::unique_ptr<cyclingserver::CyclingServer> server;
};

}  // namespace cyclingtests
