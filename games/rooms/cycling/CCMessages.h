#pragma once
// The messages the cycling room server sends, as the client's receive thread decodes them: one
// type per command of the server's table. NoFields stands for every other code (no field is read;
// the next four bytes are the next command code), NonFinite for a message read whole whose
// position, rotation, distance, calorie or time is not a finite number (it changes nothing).

#include <cstdint>
#include <variant>
#include <vector>

#include "games/rooms/cycling/CCClientData.h"

namespace cyclingrooms::received {

using Room = ClientData::CCRoomData;
using Member = ClientData::CCRoomPlayer;

struct Disconnect {  // 1001: that user's connection has ended
    std::int32_t userid = 0;
};
struct RoomList {  // 1002 (R1), and 1006 (R3, whose rooms are all waiting)
    std::vector<Room> rooms;
};
struct CreateRoom {  // 1003; with 10031 the room made (R2)
    std::int32_t result = 0;
    Room room;
};
struct InRoom {  // 1004; with 10041 the member who joined, the seat and the room (R2)
    std::int32_t result = 0;
    std::int32_t userid = 0;
    std::int32_t index = 0;
    Room room;
};
struct OutRoom {  // 1005; with 10051 the member who left
    std::int32_t result = 0;
    std::int32_t userid = 0;
};
struct RoomPlayerList {  // 1007 (M1: userid, username, index, status)
    std::vector<Member> members;
};
struct RoomPlayerReady {  // 1008; with 10081 the member who is ready
    std::int32_t result = 0;
    std::int32_t userid = 0;
};
struct RoomPlayerStart {  // 1009
    std::int32_t result = 0;
};
struct GameData {  // 1011 (B1), sportstime corrected
    Member member;
};
struct GameOver {  // 1012 (E1: userid, username, distance, calorie)
    float gametime = 0;
    std::vector<Member> results;
};
struct GameOver2 {  // 10121 (F1), sportstime corrected
    Member member;
};
struct GetRoomPlayerData {  // 1015 (B2: userid, username, index, status, position, rotation, animation)
    float waitlength = 0;
    std::vector<Member> members;
};
struct GameTime {  // 1016: the server's race time, as received
    float time = 0;
};
struct NoFields {
    std::int32_t code = 0;
};
struct NonFinite {
    std::int32_t code = 0;
};

}  // namespace cyclingrooms::received

namespace cyclingrooms {

using CCServerMessage =
    std::variant<received::Disconnect, received::RoomList, received::CreateRoom, received::InRoom,
                 received::OutRoom, received::RoomPlayerList, received::RoomPlayerReady,
                 received::RoomPlayerStart, received::GameData, received::GameOver, received::GameOver2,
                 received::GetRoomPlayerData, received::GameTime, received::NoFields, received::NonFinite>;

}  // namespace cyclingrooms
