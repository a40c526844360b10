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
#include "tests/support/gameserver/ScriptedClientTest.h"
#include "tests/support/gameserver/WireBytes.h"

namespace cyclingrooms::testing {

using namespace std::chrono_literals;
using C = CCProtocolCommand;

class CCClientTest : public engine::testing::ScriptedClientTest<CCClient> {
protected:
    static constexpr std::int32_t kOwnId = 7;

    void SetUp() override {
        ScriptedClientTest::SetUp();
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
        AcceptConnection(made, [](engine::testing::ScriptedPeer& from) { ReadConnect(from); });
        return made;
    }

    // Reads a CONNECT of the own user and returns the room id it carries.
    static std::int32_t ReadConnect(engine::testing::ScriptedPeer& from) {
        const net::Bytes head = WireBytes().I32(C::EPT_CONNECT).I32(1).I32(kOwnId).Text(u"小明");
        EXPECT_EQ(from.Read(head.size()), head);
        return from.ReadInt().value_or(-99);
    }
};

}  // namespace cyclingrooms::testing
