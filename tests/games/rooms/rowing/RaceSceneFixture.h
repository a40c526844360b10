#pragma once
// The race scene of the rowing room races with a member list of the test's making, as the lobby
// leaves it: the user and the others in their seats.

#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "games/rooms/rowing/BJSSTBarrageCreate.h"
#include "games/rooms/rowing/BJSSTButtonSendLike.h"
#include "games/rooms/rowing/BJSSTCreateRoomControl.h"
#include "games/rooms/rowing/BJSSTGameClient.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTPlayerDRControl.h"
#include "games/rooms/rowing/BJSSTStageDRControl.h"
#include "tests/games/rooms/rowing/RoomSceneFixture.h"

namespace rowingrooms::testing {

class RaceSceneTest : public RoomSceneTest {
protected:
    struct Seat {
        std::int32_t userid;
        const char* name;
        std::int32_t model;
        std::int32_t status;
    };

    // The member list in seat order.
    static void Seat(const std::vector<Seat>& seats) {
        auto& members = BJSSTClient::roomplayerList;
        members.clear();
        for (std::size_t i = 0; i < seats.size(); ++i) {
            BJSSTClientData::BJSSTRoomPlayer member(seats[i].userid, seats[i].name, seats[i].model,
                                                    seats[i].status);
            member.index = static_cast<std::int32_t>(i);
            members.push_back(member);
        }
    }
    static BJSSTClientData::BJSSTRoomPlayer& Member(std::int32_t userid) {
        for (auto& member : BJSSTClient::roomplayerList)
            if (member.userid == userid)
                return member;
        ADD_FAILURE() << "no member " << userid;
        static BJSSTClientData::BJSSTRoomPlayer none;
        return none;
    }

    // The room-race client, connected to the stand-in, as the lobby leaves it for the race.
    void ConnectClient() {
        BJSSTClient* client = BJSSTClient::FindOrCreate(BJSSTScenes::ClientTemplate());
        ASSERT_NE(client, nullptr);
        ASSERT_TRUE(StepUntil([client] { return client->connected(); }));
    }

    static void EnterRace(BJSSTGlobal::TargetMode mode = BJSSTGlobal::TargetMode::Distance,
                          int target = 500) {
        BJSSTGlobal::targetMode = mode;
        BJSSTGlobal::targetValue = target;
        Enter(Scenes::kRace);
    }

    static BJSSTGameControl& game() { return *BJSSTGameControl::Instance.get(); }
    static BJSSTStageDRControl& stage() { return *BJSSTStageDRControl::Instance.get(); }
    static BJSSTPlayerDRControl* OwnBoat() { return game().playerControl.get(); }
    static BJSSTNetPlayerControl& RemoteBoat(std::size_t slot) {
        return *game().gameClient->NetPlayers[slot]->GetComponent<BJSSTNetPlayerControl>();
    }

    // The number key of a speed level, pressed for one frame.
    static void Level(int level) {
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + level);
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
    }

    // Steps until the race runs (every member racing, then ready and go).
    static bool StepUntilRacing() {
        return StepUntil([] { return BJSSTGlobal::gameStart; }, 10s);
    }

    // The user makes a room with that target in the lobby, the rowers join it, the user starts the
    // race, and every rower enters the race scene and reports its boat at the start; returns when
    // the user's race scene runs.
    void RaceInRoom(BJSSTGlobal::TargetMode mode, int target,
                    const std::vector<engine::testing::RoomRacePeer*>& rowers) {
        EnterLobby();
        ASSERT_TRUE(Click("UI Root/HallPanel/CreateRoom"));
        BJSSTCreateRoomControl::Instance->CreateRoom(mode, target);
        ASSERT_TRUE(StepUntil([] { return Shown("UI Root/RoomPanel"); }));
        const std::int32_t roomid = BJSSTGlobal::myRoomInfo.roomid;
        for (auto* rower : rowers) {
            rower->Send(rooms::RoomRaceRequests::InRoom(roomid));
            ASSERT_TRUE(rower->NextOf<rooms::received::InRoom>());
        }
        const std::size_t members = rowers.size() + 1;
        ASSERT_TRUE(StepUntil([members] { return BJSSTClient::roomplayerList.size() == members; }));
        ASSERT_TRUE(Click("UI Root/RoomPanel/Start"));
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == Scenes::kRace; }, 10s));
        for (std::size_t i = 0; i < rowers.size(); ++i) {
            ASSERT_TRUE(rowers[i]->NextOf<rooms::received::RoomPlayerStart>());
            rowers[i]->Send(rooms::RoomRaceRequests::GetRoomPlayerData(roomid));
            Report(*rowers[i], static_cast<int>(i) + 1, 0);
        }
    }

    // A rower's boat in its lane at that distance.
    static void Report(engine::testing::RoomRacePeer& rower, int seat, float metres,
                       std::int32_t stroke = 3) {
        rower.Send(rooms::RoomRaceRequests::GameData({3.f * static_cast<float>(seat), 0, 2 * metres},
                                                     engine::Quaternion::identity(), stroke, metres,
                                                     metres / 20));
    }
};

}  // namespace rowingrooms::testing
