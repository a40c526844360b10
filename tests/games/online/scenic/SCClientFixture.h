#pragma once
// A scenic client of the engine loop against a scripted loopback server: the client is made as the
// hall makes it, its first frame connects it, and the test reads what it sends and answers byte by
// byte.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/state/AppGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCScenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gameserver/ScriptedServer.h"
#include "tests/support/gameserver/WireBytes.h"

namespace scenic::testing {

using namespace std::chrono_literals;

class SCClientTest : public engine::testing::EngineTest {
protected:
    static constexpr std::int32_t kOwnId = 7;

    void SetUp() override {
        EngineTest::SetUp();
        SCScenes::Register();
        AppGlobal::userid = "7";
        AppGlobal::username = "小明";
    }

    // The client in the object "Client", aimed at the port.
    static SCClient& MakeClient(int port) {
        engine::GameObject* object = engine::Templates::Instantiate(SCClient::kTemplate);
        auto* client = object->GetComponent<SCClient>();
        client->LocalIP = "127.0.0.1";
        client->LocalPort = port;
        return *client;
    }

    // The client, started and connected to the scripted server, which has read its 1000.
    SCClient& ConnectedClient() {
        SCClient& made = MakeClient(server.port());
        Step();
        peer = server.Accept();
        EXPECT_NE(peer, nullptr);
        if (peer) {
            EXPECT_EQ(ReadConnect(*peer), -1);
        }
        EXPECT_TRUE(StepUntil([&] { return made.connected(); }));
        return made;
    }

    // Reads a 1000 and returns the scene id it carries.
    static std::int32_t ReadConnect(engine::testing::ScriptedPeer& from) {
        EXPECT_EQ(from.ReadInt(), 1000);
        EXPECT_EQ(from.ReadInt(), kOwnId);
        const auto nameBytes = from.ReadInt();
        EXPECT_TRUE(nameBytes && from.Read(static_cast<std::size_t>(*nameBytes)));
        return from.ReadInt().value_or(-99);
    }

    // Steps frames until the condition holds, waiting for the receive thread between frames; at
    // most `timeout` of real time.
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

    static bool WaitForHandOver(std::size_t messages) {
        return WaitForThreads(
            [messages] {
                auto* core = SCClient::Instance ? SCClient::Instance->core() : nullptr;
                return core && core->waiting() >= messages;
            },
            5s);
    }

    engine::testing::ScriptedServer server;
    std::unique_ptr<engine::testing::ScriptedPeer> peer;
};

}  // namespace scenic::testing
