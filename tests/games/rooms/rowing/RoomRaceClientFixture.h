#pragma once
// A rowing room-race client of the engine loop against a scripted loopback server: the client is
// made as the lobby makes it, its first frame connects it, and the test reads what it sends and
// answers byte by byte.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/state/AppGlobal.h"
#include "engine/core/GameObject.h"
#include "games/rooms/rowing/BJSSTBarrageCreate.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTClientData.h"
#include "games/rooms/rowing/BJSSTCreateRoomControl.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTHallControl.h"
#include "games/rooms/rowing/BJSSTProtocolCommand.h"
#include "games/rooms/rowing/BJSSTRoomControl.h"
#include "games/rooms/rowing/BJSSTStageDRControl.h"
#include "tests/support/gameserver/ScriptedClientTest.h"
#include "tests/support/gameserver/WireBytes.h"

namespace rowingrooms::testing {

using namespace std::chrono_literals;

class RoomRaceClientTest : public engine::testing::ScriptedClientTest<BJSSTClient> {
protected:
    static constexpr std::int32_t kOwnId = 7;
    static constexpr std::int32_t kConnect = 1000;

    void SetUp() override {
        ScriptedClientTest::SetUp();
        AppGlobal::userid = "7";
        AppGlobal::username = "小明";
        AppGlobal::gender = "1";
    }

    // The client in the object "Client", aimed at the port.
    BJSSTClient& MakeClient(int port) {
        BJSSTClient* made = BJSSTClient::FindOrCreate();
        made->LocalIP = "127.0.0.1";
        made->LocalPort = port;
        return *made;
    }

    // The client, started and connected to the scripted server, which has read its CONNECT.
    BJSSTClient& ConnectedClient() {
        BJSSTClient& made = MakeClient(server.port());
        Step();
        AcceptConnection(made, [](engine::testing::ScriptedPeer& from) { ReadConnect(from); });
        return made;
    }

    // Reads a CONNECT and returns the room id it carries.
    static std::int32_t ReadConnect(engine::testing::ScriptedPeer& from) {
        EXPECT_EQ(from.ReadInt(), kConnect);
        EXPECT_EQ(from.ReadInt(), 1);  // protocol version
        EXPECT_EQ(from.ReadInt(), kOwnId);
        const auto nameBytes = from.ReadInt();
        EXPECT_TRUE(nameBytes && from.Read(static_cast<std::size_t>(*nameBytes)));
        EXPECT_EQ(from.ReadInt(), 0);  // a man
        return from.ReadInt().value_or(-1);
    }
};

}  // namespace rowingrooms::testing
