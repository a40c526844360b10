#pragma once
// The multiplayer statics of a rowing room-race family, one set per family (the family's Global
// class passes itself as Tag): the user's room, the target of the room the user creates or joins,
// the race flags and the wait before the start. Main thread only; the client writes them when it
// applies a message.
//
// The fields are defined (RoomRaceGlobalDefinitions.h) in the family's own source file, which
// instantiates the class and registers the family's reset: whatever reads a field links that file.

#include <cstdint>
#include <string>

namespace rooms {

// The target kind of a room, sent as an int32 "mode".
enum class TargetMode : std::int32_t { Distance = 0, Time = 1 };

struct RoomInfo {
    std::int32_t roomid = 0;
    std::int32_t mode = 0;  // a TargetMode value
    std::int32_t target = 0;
    std::int32_t totalPeople = 0;
    std::int32_t sceneid = 0;
    std::int32_t status = 0;
};

// No field or operation uses it.
struct RoomUserInfo {
    std::string username;
    std::int32_t model = 0;
    std::int32_t status = 0;
};

template <class Tag>
class RoomRaceGlobal {
public:
    using TargetMode = rooms::TargetMode;
    using RoomInfo = rooms::RoomInfo;
    using RoomUserInfo = rooms::RoomUserInfo;

    static std::string gameSceneName;  // set when the room panel loads the race; nothing reads it
    static float lastDistance;         // the distance when leaving a race; nothing reads it
    static bool gameStart;
    static bool gameOver;
    static bool gameWin;
    static std::int32_t sceneid;  // not used
    static TargetMode targetMode;
    static std::int32_t targetValue;  // metres or minutes
    static float waitlength;          // seconds before the race starts; -1 until the server says
    static RoomInfo totalRoomInfo;    // not used
    // The room the user created or joined last. Nothing clears it: every CONNECT carries its id.
    static RoomInfo myRoomInfo;

    // The user picks a room or the server confirms a created one: the room's id with the target
    // statics, scene 0 and status 0; totalPeople keeps its value.
    static void RememberRoom(std::int32_t roomid) {
        myRoomInfo.roomid = roomid;
        myRoomInfo.mode = static_cast<std::int32_t>(targetMode);
        myRoomInfo.target = targetValue;
        myRoomInfo.sceneid = 0;
        myRoomInfo.status = 0;
    }

    static void ResetRoomRaceFields() {
        gameSceneName.clear();
        lastDistance = 0;
        gameStart = false;
        gameOver = false;
        gameWin = false;
        sceneid = 0;
        targetMode = TargetMode::Distance;
        targetValue = 0;
        waitlength = -1;
        totalRoomInfo = {};
        myRoomInfo = {};
    }
};

}  // namespace rooms
