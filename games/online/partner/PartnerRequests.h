#pragma once
// The eight client messages of the partner-world protocol, each built whole for its single write
// (the fields directly after the command, no wrapped body).

#include <cstdint>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/Bytes.h"

namespace partner {

class PartnerRequests {
public:
    [[nodiscard]] static net::Bytes HeartPacket();  // 999, 4 bytes
    [[nodiscard]] static net::Bytes InGame();       // 1001, 4 bytes
    [[nodiscard]] static net::Bytes QuitGame();     // 1002, 4 bytes
    // 1004, 44 + n bytes.
    [[nodiscard]] static net::Bytes UserList(const engine::Vector3& position,
                                             const engine::Quaternion& rotation, std::string_view username,
                                             std::int16_t animation, std::int16_t model, std::int32_t userid);
    // 1005, 34 bytes.
    [[nodiscard]] static net::Bytes Position(const engine::Vector3& position,
                                             const engine::Quaternion& rotation, std::int16_t animation);
    // 1006, 12 + n + m bytes.
    [[nodiscard]] static net::Bytes Message(std::string_view username, std::string_view msg);
    [[nodiscard]] static net::Bytes RedPacketsInfo();  // 1007, 4 bytes
    // 1008, 12 bytes.
    [[nodiscard]] static net::Bytes GrabRedPacket(std::int32_t id, std::int32_t index);

    PartnerRequests() = delete;
};

}  // namespace partner
