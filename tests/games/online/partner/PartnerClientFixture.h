#pragma once
// The partner world's scene against a scripted loopback server: the scene is built as the
// loading scene would build it, its client aimed at the scripted server before its first frame,
// and the test reads what the client sends and answers byte by byte.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "games/online/partner/Client.h"
#include "games/online/partner/GameClient.h"
#include "games/online/partner/GameControl.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/PartnerScenes.h"
#include "games/online/partner/TamsuGlobal.h"
#include "tests/support/AppTest.h"
#include "tests/support/gameserver/ScriptedClientTest.h"
#include "tests/support/gameserver/WireBytes.h"

namespace partner::testing {

using namespace std::chrono_literals;

class PartnerClientTest : public engine::testing::ScriptedClientTest<Client, AppTest> {
public:
    // Public, for the cases of the effect table.
    using engine::testing::EngineTest::log;
    using engine::testing::EngineTest::Step;
    using engine::testing::EngineTest::StepFrames;
    using engine::testing::EngineTest::StepSeconds;
    using ScriptedClientTest::Deliver;
    using ScriptedClientTest::peer;
    using ScriptedClientTest::server;
    using ScriptedClientTest::StepUntil;
    using ScriptedClientTest::WaitForHandOver;

    static constexpr std::int32_t kOwnPlayer = 40;

protected:
    void SetUp() override {
        ScriptedClientTest::SetUp();
        AppGlobal::userid = "7";
        AppGlobal::username = "小明";
        AppGlobal::gender = "1";
    }

public:
    // The world scene, its client aimed at `port`, after its first frame.
    static Client& EnterWorld(int port) {
        EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(PartnerScenes::worldScene));
        Client& client = *Client::Instance.get();
        client.LocalIP = "127.0.0.1";
        client.LocalPort = port;
        Step();
        return client;
    }

    // The world, connected to the scripted server, which has read the client's 1001.
    Client& ConnectedWorld() {
        Client& client = EnterWorld(server.port());
        AcceptConnection(client,
                         [](engine::testing::ScriptedPeer& from) { EXPECT_EQ(from.ReadInt(), 1001); });
        return client;
    }

    // Connected and placed: the server gave the player id and start point 0, and the client's
    // 1004 has been read.
    Client& PlacedWorld() {
        Client& client = ConnectedWorld();
        Deliver(WireBytes().I32(1000).I32(kOwnPlayer).I32(1001).I32(0), 2);
        Step();
        ReadUserList(*peer);
        return client;
    }

    // Reads a 1004 whole and returns its model code.
    static std::int16_t ReadUserList(engine::testing::ScriptedPeer& from) {
        EXPECT_EQ(from.ReadInt(), 1004);
        EXPECT_TRUE(from.Read(28));  // position and rotation
        const auto nameBytes = from.ReadInt();
        EXPECT_TRUE(nameBytes && from.Read(static_cast<std::size_t>(*nameBytes)));
        const auto rest = from.Read(8);  // animation, model, user id
        if (!rest)
            return -1;
        return static_cast<std::int16_t>((*rest)[2] | ((*rest)[3] << 8));
    }

    static WireBytes AddUser(std::int32_t playerId, std::u16string_view name, std::int16_t model, float x = 0,
                             std::int32_t userid = 0) {
        WireBytes record;
        record.I32(playerId).Text(name).Pose(x, 0, 0, 1, 0, 0, 0).I16(0).I16(model).I32(userid);
        return WireBytes().I32(1003).Body(record);
    }

    static WireBytes Pose(std::int32_t playerId, float x, std::int16_t animation, std::int16_t model) {
        WireBytes record;
        record.I32(playerId).Pose(x, 0, 0, 1, 0, 0, 0).I16(animation).I16(model);
        return WireBytes().I32(1005).Body(record);
    }

    static Client::Userdata* User(std::int32_t playerId) {
        for (Client::Userdata& user : Client::userList)
            if (user.playerId == playerId)
                return &user;
        return nullptr;
    }
};

}  // namespace partner::testing
