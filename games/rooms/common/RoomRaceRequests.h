#pragma once
// The messages the room-race client sends, each built whole for its single write (the
// room-race protocol's client table). The server has no reply to ROOMPLAYERREADY, and the paged
// room list is defined but never sent.

#include <cstdint>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/Bytes.h"

namespace rooms {

struct RoomRaceRequests {
    static constexpr std::int32_t kProtocolVersion = 1;

    [[nodiscard]] static net::Bytes HeartPacket();
    // Version 1, the user's id and name, 1 for a woman, and the room the user was last in (0: none).
    [[nodiscard]] static net::Bytes Connect(std::int32_t userid, std::string_view username, bool woman,
                                            std::int32_t roomid);
    [[nodiscard]] static net::Bytes Disconnect();
    [[nodiscard]] static net::Bytes RoomList();
    [[nodiscard]] static net::Bytes RoomList(std::int32_t start, std::int32_t count);
    [[nodiscard]] static net::Bytes CreateRoom(std::int32_t mode, std::int32_t target, std::int32_t sceneid,
                                               std::int32_t maxpeople);
    [[nodiscard]] static net::Bytes InRoom(std::int32_t roomid);
    [[nodiscard]] static net::Bytes OutRoom();
    [[nodiscard]] static net::Bytes RoomPlayerList();
    [[nodiscard]] static net::Bytes RoomReady();
    [[nodiscard]] static net::Bytes RoomStart(std::int32_t roomid);
    [[nodiscard]] static net::Bytes GameData(const engine::Vector3& position,
                                             const engine::Quaternion& rotation, std::int32_t animation,
                                             float distance, float calorie);
    [[nodiscard]] static net::Bytes GameOver(float gametime, const engine::Vector3& position,
                                             const engine::Quaternion& rotation, std::int32_t animation,
                                             float distance, float calorie);
    [[nodiscard]] static net::Bytes GameOver2(const engine::Vector3& position,
                                              const engine::Quaternion& rotation, std::int32_t animation,
                                              float distance, float calorie);
    [[nodiscard]] static net::Bytes GetRoomPlayerData(std::int32_t roomid);
    [[nodiscard]] static net::Bytes Barrage(std::string_view comment);
    [[nodiscard]] static net::Bytes Like(std::int32_t likeId, bool like);
};

}  // namespace rooms
