#pragma once
// The cycling client of the engine loop against a scripted loopback server: the client is made
// from its template as the hall makes it, its first frame connects it, and the test reads what it
// sends and answers byte by byte.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/state/AppGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCProtocolCommand.h"
#include "games/rooms/cycling/CCScenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gameserver/ScriptedServer.h"
#include "tests/support/gameserver/WireBytes.h"

namespace cyclingrooms::testing {

using namespace std::chrono_literals;
using C = CCProtocolCommand;

class CCClientTest : public engine::testing::EngineTest {
protected:
    static constexpr std::int32_t kOwnId = 7;

    void SetUp() override {
        EngineTest::SetUp();
        AppGlobal::userid = "7";
        AppGlobal::username = "小明";
        cyclingrooms::Register();
    }

    // The client from its template, aimed at the port.
    static CCClient& MakeClient(int port) {
        engine::GameObject* made = engine::Templates::Instantiate(CCClient::kTemplate);
        made->SetName(CCClient::kObjectName);
        auto* client = made->GetComponent<CCClient>();
        client->LocalIP = "127.0.0.1";
        client->LocalPort = port;
        return *client;
    }

    // The client, started and connected to the scripted server, which has read its CONNECT.
    CCClient& ConnectedClient() {
        CCClient& made = MakeClient(server.port());
        Step();
        peer = server.Accept();
        EXPECT_NE(peer, nullptr);
        if (peer)
            ReadConnect(*peer);
        EXPECT_TRUE(StepUntil([&] { return made.connected(); }));
        return made;
    }

    // Reads a CONNECT of the own user and returns the room id it carries.
    static std::int32_t ReadConnect(engine::testing::ScriptedPeer& from) {
        const net::Bytes head = WireBytes().I32(C::EPT_CONNECT).I32(1).I32(kOwnId).Text(u"小明");
        EXPECT_EQ(from.Read(head.size()), head);
        return from.ReadInt().value_or(-99);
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
                auto* core = CCClient::Instance ? CCClient::Instance->core() : nullptr;
                return core && core->waiting() >= messages;
            },
            5s);
    }

    // A screen whose flags show what the client left there: present (its Instance set) but
    // switched off, so that it neither consumes them nor sends requests.
    template <class Screen>
    static Screen& Show(const char* name) {
        auto& screen = engine::GameObject::Create(name).AddComponent<Screen>();
        screen.SetEnabled(false);
        return screen;
    }

    engine::testing::ScriptedServer server;
    std::unique_ptr<engine::testing::ScriptedPeer> peer;
};

}  // namespace cyclingrooms::testing
