/*
 * Pure builders: a call takes the fields of one message and returns its bytes, and sending them is
 * left to the caller. Nothing is stored, so no order of calls is kept or checked here. GameStart
 * and GameData both describe the rider, the first with its model as well.
 */
#pragma once
// The scenic-ride client's messages to the server, each built whole for its single write.

#include <cstdint>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/Bytes.h"

namespace scenic {

struct SCRequests {
    // The results are nodiscard because dropping the bytes would mean a message that is never
    // sent.
    [[nodiscard]] static net::Bytes HeartPacket();
    [[nodiscard]] static net::Bytes Connect(std::int32_t userid, std::string_view username,
                                            std::int32_t sceneid);
    [[nodiscard]] static net::Bytes Disconnect();
    [[nodiscard]] static net::Bytes GetOnlineuser(std::int32_t sceneid);
    [[nodiscard]] static net::Bytes InGame(std::int32_t sceneid);
    [[nodiscard]] static net::Bytes OutGame();
    [[nodiscard]] static net::Bytes GameStart(const engine::Vector3& pos, const engine::Quaternion& ros,
                                              std::int32_t animationid, std::int32_t model, float distance,
                                              float power);
    [[nodiscard]] static net::Bytes GameData(const engine::Vector3& pos, const engine::Quaternion& ros,
                                             std::int32_t animationid, float distance, float power);
    [[nodiscard]] static net::Bytes GetPlayerData();
    [[nodiscard]] static net::Bytes Message(std::string_view username, std::string_view msg);
    [[nodiscard]] static net::Bytes Like(std::int32_t userid);

    // Only static functions live here, so no object is ever made.
    SCRequests() = delete;
};

}  // namespace scenic
