#pragma once
// The command codes of the scenic-ride protocol. Every message is a code followed by its fields;
// a code that is not listed here carries no fields.

#include <cstdint>

namespace scenic {

struct SCProtocolCommand {
    static constexpr std::int32_t EPT_HEARTPACKET = 999;
    static constexpr std::int32_t EPT_CONNECT = 1000;
    static constexpr std::int32_t EPT_DISCONNECT = 1001;
    static constexpr std::int32_t EPT_ONLINEUSER = 1002;
    static constexpr std::int32_t EPT_INGAME = 1003;
    static constexpr std::int32_t EPT_OUTGAME = 1004;
    static constexpr std::int32_t EPT_GAMESTART = 1005;
    static constexpr std::int32_t EPT_GAMEDATA = 1006;
    static constexpr std::int32_t EPT_PLAYERDATA = 1007;
    static constexpr std::int32_t EPT_MESSAGE = 1008;
    static constexpr std::int32_t EPT_LIKE = 1009;
};

}  // namespace scenic
