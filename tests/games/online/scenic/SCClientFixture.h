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
#include "tests/support/gameserver/ScriptedClientTest.h"
#include "tests/support/gameserver/WireBytes.h"

namespace scenic::testing {

using namespace std::chrono_literals;

class SCClientTest : public engine::testing::ScriptedClientTest<SCClient> {
protected:
    static constexpr std::int32_t kOwnId = 7;

    void SetUp() override {
        ScriptedClientTest::SetUp();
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
        AcceptConnection(made, [](engine::testing::ScriptedPeer& from) { EXPECT_EQ(ReadConnect(from), -1); });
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
};

}  // namespace scenic::testing
