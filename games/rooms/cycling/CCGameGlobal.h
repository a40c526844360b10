#pragma once
// The statics the cycling room races share across the hall, the loading scene and the race: the
// user's room, the race's mode and target, the server's wait before the start and the own
// figures. They live for the whole run and keep their values across scene loads; main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "games/rooms/cycling/CCClientData.h"

namespace cyclingrooms {

class CCGameGlobal {
public:
    static constexpr std::int32_t RacetrackID = 0;
    static constexpr std::int32_t SeaID = 1;
    static constexpr std::int32_t CountrysideID = 2;
    static constexpr std::int32_t changzhengID = 0;  // not used

    // The user's room; kept when the user leaves it (CONNECT still names it).
    struct RoomInfo {
        std::int32_t roomid = -1;  // -1 while the user has had no room
        std::string roomname;
        std::int32_t mode = 1;
        std::int32_t target = 1;
        std::int32_t totalPeople = 0;  // never filled
        std::int32_t sceneid = 0;
    };
    // Declared as the server's member record; nothing uses it.
    struct RoomUserInfo {
        std::int32_t userid = 0;
        std::string username;
        std::int32_t status = 0;
    };

    static bool gameStart;
    static bool gameOver;
    static bool gameWin;
    static CCMode mode;
    static std::int32_t target;  // seconds or kilometres, from the room
    static std::int32_t serverVer;
    static float waitlength;  // -1 until the server's wait arrives
    static RoomInfo myRoomInfo;
    static float distance;  // own kilometres in the race
    static float calories;
    // Declared; the race scene follows TMGameGlobal.sceneid.
    static std::int32_t sceneid;
    static const std::array<std::string, 3> sceneNames;

    static void ResetToDefaults();

    // "hh:mm:ss" of a race clock; each part keeps its sign, so -1.5 s reads "00:00:-01".
    [[nodiscard]] static std::string GetGameTime(float seconds);
    // Whole minutes + "分" + whole seconds + "秒", without leading zeros.
    [[nodiscard]] static std::string GetGameTimeChn(float seconds);

    CCGameGlobal() = delete;
};

}  // namespace cyclingrooms
