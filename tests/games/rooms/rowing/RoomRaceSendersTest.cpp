/*
 * Checks the bytes that the client's send methods put on the connection against messages assembled
 * by hand with WireBytes. A table pairs calls with their expected bytes and runs over a single
 * connection, where the peer reads the messages back in the order they were sent. The other tests
 * pin the length of a game data message and show how the connect message takes its name, gender
 * and last room from global state, which is set before the client is made.
 */
#include <functional>
#include <string>
#include <vector>

#include "games/rooms/rowing/BJSSTGlobal.h"
#include "tests/games/rooms/rowing/RoomRaceClientFixture.h"

namespace rowingrooms::testing {
namespace {

// One row of the table: what names the row in a failure, and expected holds the whole message,
// code first.
struct Sent {
    const char* what;
    std::function<void(BJSSTClient&)> send;
    WireBytes expected;
};

const engine::Vector3 kPosition(1, 2, 3);
const engine::Quaternion kRotation(0.125f, 0.25f, 0.5f, 0.75f);  // x, y, z, w

WireBytes Code(std::int32_t code) {
    return WireBytes().I32(code);
}

// Position, rotation (w first), animation, distance and calories of the boat sent below.
WireBytes WithBoatState(WireBytes message) {
    // The start of the message comes in by value, so Code(1012).F32(600) can carry its time ahead
    // of these fields. The w of kRotation, 0.75, moves to the front.
    return message.Pose(1, 2, 3, 0.75f, 0.125f, 0.25f, 0.5f).I32(4).F32(152.5f).F32(33.25f);
}

TEST_F(RoomRaceClientTest, EverySenderWritesItsMessageByteForByte) {
    BJSSTClient& client = ConnectedClient();
    // Text goes in as UTF-8 and is expected as UTF-16: the bytes F0 9F 98 80 become the pair D83D
    // DE00.
    const std::vector<Sent> cases = {
        {"HEARTPACKET", [](BJSSTClient& c) { c.SendHeartPacket(); }, Code(999)},
        {"CONNECT", [](BJSSTClient& c) { c.SendConnectServerMsg(); },
         Code(1000).I32(1).I32(7).Text(u"小明").I32(0).I32(0)},
        {"DISCONNECT", [](BJSSTClient& c) { c.SendDisconnectMsg(); }, Code(1001)},
        {"ROOMLIST", [](BJSSTClient& c) { c.SendRefreshRoomlistMsg(); }, Code(1002)},
        {"ROOMLIST of a page", [](BJSSTClient& c) { c.SendRefreshRoomlistMsg(3, 10); },
         Code(1002).I32(3).I32(10)},
        {"CREATEROOM", [](BJSSTClient& c) { c.SendCreateRoomMsg(1, 10, 0, 6); },
         Code(1003).I32(1).I32(10).I32(0).I32(6)},
        {"INROOM", [](BJSSTClient& c) { c.SendInRoomMsg(12); }, Code(1004).I32(12)},
        {"OUTROOM", [](BJSSTClient& c) { c.SendOutRoomMsg(); }, Code(1005)},
        {"ROOMPLAYERLIST", [](BJSSTClient& c) { c.SendRoomPlayerMsg(); }, Code(1007)},
        {"ROOMPLAYERREADY", [](BJSSTClient& c) { c.SendRoomReadyMsg(); }, Code(1008)},
        {"ROOMPLAYERSTART", [](BJSSTClient& c) { c.SendRoomStartMsg(12); }, Code(1009).I32(12)},
        {"GAMEDATA", [](BJSSTClient& c) { c.SendGameDataMsg(kPosition, kRotation, 4, 152.5f, 33.25f); },
         WithBoatState(Code(1011))},
        {"GAMEOVER", [](BJSSTClient& c) { c.SendGameOverMsg(600, kPosition, kRotation, 4, 152.5f, 33.25f); },
         WithBoatState(Code(1012).F32(600))},
        {"GAMEOVER2", [](BJSSTClient& c) { c.SendGameOverMsg2(kPosition, kRotation, 4, 152.5f, 33.25f); },
         WithBoatState(Code(10121))},
        {"GETROOMPLAYERDATA", [](BJSSTClient& c) { c.SendGetRoomPlayerDataMsg(12); }, Code(1015).I32(12)},
        {"BARRAGE", [](BJSSTClient& c) { c.SendBarrageMsg("加油\xF0\x9F\x98\x80"); },
         Code(1017).Text(u"加油\xD83D\xDE00")},
        {"LIKE", [](BJSSTClient& c) { c.SendLikeMsg(9, true); }, Code(1018).I32(9).I32(1)},
        {"LIKE taken back", [](BJSSTClient& c) { c.SendLikeMsg(9, false); }, Code(1018).I32(9).I32(0)},
    };
    for (const auto& c : cases) {
        c.send(client);
        const net::Bytes& expected = c.expected;
        // Reads just the expected number of bytes, so a surplus byte would turn up at the front of
        // the next case.
        EXPECT_EQ(peer->Read(expected.size()), expected) << c.what;
    }
}

// The code takes 4 bytes, position and rotation 7 floats or 28, the animation 4, distance and
// calories 8.
TEST_F(RoomRaceClientTest, AGameDataMessageIs44Bytes) {
    BJSSTClient& client = ConnectedClient();
    client.SendGameDataMsg(kPosition, kRotation, 4, 152.5f, 33.25f);
    EXPECT_TRUE(peer->Read(44));
    EXPECT_FALSE(peer->Read(1, 50ms));
}

// Gender "2" goes out as 1 and the remembered room 12 as the last number; the table's connect
// message has 0 in both places.
TEST_F(RoomRaceClientTest, TheConnectMessageCarriesTheClaimedIdentityAndTheLastRoom) {
    AppGlobal::username = "划船\xF0\x9F\x9A\xA3";  // a character outside the basic plane counts 4 bytes
    AppGlobal::gender = "2";
    BJSSTGlobal::RememberRoom(12);
    MakeClient(server.port());
    Step();
    peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    const net::Bytes expected = Code(1000).I32(1).I32(7).Text(u"划船\xD83D\xDEA3").I32(1).I32(12);
    EXPECT_EQ(peer->Read(expected.size()), expected);
}

TEST_F(RoomRaceClientTest, BeforeAnyRoomTheConnectMessageCarriesRoomZero) {
    // The stored value is -1 while no room is remembered, yet the message carries 0.
    EXPECT_EQ(BJSSTGlobal::waitlength, -1);
    MakeClient(server.port());
    Step();
    peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(ReadConnect(*peer), 0);
}

}  // namespace
}  // namespace rowingrooms::testing
