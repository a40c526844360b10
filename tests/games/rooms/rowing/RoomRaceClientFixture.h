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
#include "tests/support/EngineTest.h"
#include "tests/support/gameserver/ScriptedServer.h"
#include "tests/support/gameserver/WireBytes.h"

namespace rowingrooms::testing {

using namespace std::chrono_literals;

class RoomRaceClientTest : public engine::testing::EngineTest {
protected:
    static constexpr std::int32_t kOwnId = 7;
    static constexpr std::int32_t kConnect = 1000;

    void SetUp() override {
        EngineTest::SetUp();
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
        peer = server.Accept();
        EXPECT_NE(peer, nullptr);
        if (peer)
            ReadConnect(*peer);
        EXPECT_TRUE(StepUntil([&] { return made.connected(); }));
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

    // Steps frames until the condition holds, waiting for the receive thread between frames;
    // at most `timeout` of real time.
    static bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s) {
        return StepWhileThreadsWork(condition, timeout);
    }

    // Sends messages to the client, waits until its receive thread has handed all of them over,
    // and runs the frame that applies them.
    void Deliver(const net::Bytes& bytes, std::size_t messages = 1) {
        ASSERT_TRUE(peer->Send(bytes));
        ASSERT_TRUE(WaitForHandOver(messages));
        Step();
    }

    // Waits (real time, bounded) until that many messages wait for the main thread.
    static bool WaitForHandOver(std::size_t messages) {
        return WaitForThreads(
            [messages] {
                auto* core = BJSSTClient::Instance ? BJSSTClient::Instance->core() : nullptr;
                return core && core->waiting() >= messages;
            },
            5s);
    }

    // A screen whose flags and hand-over fields show what the client left there: it is present
    // (its Instance set) but switched off, so that it neither consumes them nor sends requests.
    template <class Screen>
    static Screen& Show(const char* name) {
        auto& screen = engine::GameObject::Create(name).AddComponent<Screen>();
        screen.SetEnabled(false);
        return screen;
    }

    engine::testing::ScriptedServer server;
    std::unique_ptr<engine::testing::ScriptedPeer> peer;
};

}  // namespace rowingrooms::testing
