#pragma once
// The messages the cycling client sends, each built whole for its single write (the cycling room
// protocol's client table). Nothing sends SEARCHROOM or ROOMPLAYERREADY; they are built all the same.

#include <cstdint>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/Bytes.h"

namespace cyclingrooms {

struct CCRequests {
    [[nodiscard]] static net::Bytes HeartPacket();
    // The protocol version, the user's id and name, and the room the user was last in (-1: none).
    [[nodiscard]] static net::Bytes Connect(std::int32_t serverVer, std::int32_t userid,
                                            std::string_view username, std::int32_t roomid);
    [[nodiscard]] static net::Bytes Disconnect();
    [[nodiscard]] static net::Bytes RoomList(std::int32_t start, std::int32_t count);
    [[nodiscard]] static net::Bytes CreateRoom(std::string_view roomname, std::int32_t mode,
                                               std::int32_t target, std::int32_t sceneid,
                                               std::int32_t maxpeople);
    [[nodiscard]] static net::Bytes InRoom(std::int32_t roomid);
    [[nodiscard]] static net::Bytes OutRoom();
    [[nodiscard]] static net::Bytes SearchRoom(std::string_view content);
    [[nodiscard]] static net::Bytes RoomPlayerList();
    [[nodiscard]] static net::Bytes RoomReady();
    [[nodiscard]] static net::Bytes RoomStart(std::int32_t roomid);
    // Distance in kilometres.
    [[nodiscard]] static net::Bytes GameData(const engine::Vector3& position,
                                             const engine::Quaternion& rotation, std::int32_t animation,
                                             float distance, float calorie);
    [[nodiscard]] static net::Bytes GameOver(float gametime);
    [[nodiscard]] static net::Bytes GameOver2(const engine::Vector3& position,
                                              const engine::Quaternion& rotation, std::int32_t animation,
                                              float distance, float calorie);
    [[nodiscard]] static net::Bytes GetRoomPlayerData(std::int32_t roomid);

    CCRequests() = delete;
};

}  // namespace cyclingrooms
