#pragma once
// The command and result codes of the room-race protocols: RoomRaceCodes are those of every room
// race (the rowing and the cycling families); ProtocolCommand adds the rowing races' bullet
// comments and likes. A command code starts every message; a reply to a command with outcomes
// carries one of the command's result codes next. 1013 and 1014 are not used.

#include <cstdint>

namespace rooms {

struct RoomRaceCodes {
    static constexpr std::int32_t EPT_HEARTPACKET = 999;
    static constexpr std::int32_t EPT_CONNECT = 1000;
    static constexpr std::int32_t EPT_DISCONNECT = 1001;
    static constexpr std::int32_t EPT_ROOMLIST = 1002;
    static constexpr std::int32_t EPT_CREATEROOM = 1003;
    static constexpr std::int32_t EPT_CREATEROOM_SUCCESS = 10031;
    static constexpr std::int32_t EPT_CREATEROOM_FAIL = 10032;
    static constexpr std::int32_t EPT_INROOM = 1004;
    static constexpr std::int32_t EPT_INROOM_SUCCESS = 10041;
    static constexpr std::int32_t EPT_INROOM_FAIL = 10042;
    static constexpr std::int32_t EPT_INROOM_FAIL_NOTEXIST = 100421;
    static constexpr std::int32_t EPT_INROOM_FAIL_FULL = 100422;
    static constexpr std::int32_t EPT_INROOM_FAIL_START = 100423;
    static constexpr std::int32_t EPT_OUTROOM = 1005;
    static constexpr std::int32_t EPT_OUTROOM_SUCCESS = 10051;
    static constexpr std::int32_t EPT_OUTROOM_FAIL = 10052;
    static constexpr std::int32_t EPT_ROOMPLAYERLIST = 1007;
    // Declared; the client never sends it and ignores it.
    static constexpr std::int32_t EPT_ROOMPLAYERREADY = 1008;
    static constexpr std::int32_t EPT_ROOMPLAYERREADY_SUCCESS = 10081;
    static constexpr std::int32_t EPT_ROOMPLAYERREADY_FAIL = 10082;
    static constexpr std::int32_t EPT_ROOMPLAYERSTART = 1009;
    static constexpr std::int32_t EPT_ROOMPLAYERSTART_SUCCESS = 10091;
    static constexpr std::int32_t EPT_ROOMPLAYERSTART_FAIL = 10092;
    // Also the member status from which a member has entered the race scene.
    static constexpr std::int32_t EPT_GAMESTART = 1010;
    static constexpr std::int32_t EPT_GAMEDATA = 1011;
    static constexpr std::int32_t EPT_GAMEOVER = 1012;
    // A command of its own (not a result of 1012); also the status of a member who has finished
    // or left during the race.
    static constexpr std::int32_t EPT_GAMEOVER2 = 10121;
    static constexpr std::int32_t EPT_GETROOMPLAYERDATA = 1015;
    static constexpr std::int32_t EPT_GAMETIME = 1016;
};

struct ProtocolCommand : RoomRaceCodes {
    static constexpr std::int32_t EPT_BARRAGE = 1017;
    static constexpr std::int32_t EPT_LIKE = 1018;
};

}  // namespace rooms
