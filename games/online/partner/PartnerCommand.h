#pragma once
// The command numbers of the partner-world protocol (`Client.E_TYPE`), and their names for the
// log.

#include <cstdint>
#include <string>

namespace partner {

enum class E_TYPE : std::int32_t {
    EPT_HEARTPACKET = 999,
    EPT_PLAYERID = 1000,
    EPT_INGAME = 1001,
    EPT_QUITGAME = 1002,
    EPT_ADDUSER = 1003,
    EPT_USERLIST = 1004,
    EPT_POSITION = 1005,
    EPT_MESSAGE = 1006,
    EPT_REDPACKETSINFO = 1007,
    EPT_GRABREDPACKET = 1008,
    EPT_GRABREDPACKETSUCCESS = 1009,
    EPT_GRABREDPACKETFAIL = 1010,
    EPT_REDPACKETSTIMEUP = 1011,
    EPT_OTHERLOGIN = 1012,
    EPT_NOTICE = 1013,
};

[[nodiscard]] constexpr std::int32_t Code(E_TYPE command) {
    return static_cast<std::int32_t>(command);
}

// "EPT_ADDUSER" for 1003; the number for a code outside the table.
[[nodiscard]] std::string CommandName(std::int32_t code);

}  // namespace partner
