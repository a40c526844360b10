#pragma once
// The messages the room-race server sends, as the client's receive thread decodes them: one type
// per command of the server's table, and NoFields for every other code (no field is read, and the
// next four bytes are the next command code).

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "games/rooms/common/RoomRaceRecords.h"

namespace rooms::received {

struct Disconnect {  // 1001: that user's connection has ended
    std::int32_t userid = 0;
};
struct RoomList {  // 1002: the whole room list
    std::vector<RoomData> rooms;
};
struct CreateRoom {  // 1003
    std::int32_t result = 0;
    std::int32_t roomid = 0;  // with 10031
};
struct InRoom {  // 1004: the reply to a join, and with 10041 also another user joining
    std::int32_t result = 0;
    RoomPlayer member;  // with 10041: userid, model, index, status
};
struct OutRoom {  // 1005: a member has left the room
    std::int32_t result = 0;
    std::int32_t userid = 0;  // with 10051
};
struct RoomPlayerList {  // 1007: userid, username, model, index, status of each member
    std::vector<RoomPlayer> members;
};
struct RoomPlayerStart {  // 1009
    std::int32_t result = 0;
};
struct GameData {  // 1011: userid, username, status, position, rotation, animation, distance, sportstime
    RoomPlayer member;
};
struct GameOver {  // 1012: the results of a time race
    float gameTime = 0;
    std::vector<RoomPlayer> results;  // userid, username, distance, calorie
};
struct GameOver2 {  // 10121: a member has finished (or left) the race
    RoomPlayer member;
};
struct GetRoomPlayerData {  // 1015: the wait before the start and every member's start state
    float waitLength = 0;
    std::vector<RoomPlayer> members;  // userid, username, model, index, status, position, rotation, animation
};
struct GameTime {  // 1016: the server's race clock
    float gameTime = 0;
};
struct Barrage {  // 1017: userid of the writer and the comment in `barrage`
    RoomPlayer writer;
};
struct Like {  // 1018
    std::int32_t likeid = 0;
    std::int32_t like = 0;
};
struct NoFields {
    std::int32_t code = 0;
};

}  // namespace rooms::received

namespace rooms {

using ServerMessage =
    std::variant<received::Disconnect, received::RoomList, received::CreateRoom, received::InRoom,
                 received::OutRoom, received::RoomPlayerList, received::RoomPlayerStart, received::GameData,
                 received::GameOver, received::GameOver2, received::GetRoomPlayerData, received::GameTime,
                 received::Barrage, received::Like, received::NoFields>;

}  // namespace rooms
