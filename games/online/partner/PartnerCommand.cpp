/*
 * Turns a command number into its name for the log by searching a fixed table from front to back.
 */
#include "games/online/partner/PartnerCommand.h"

#include <array>
#include <utility>

namespace partner {

std::string CommandName(std::int32_t code) {
    // The size is spelled out and must grow with a new command: a surplus entry does not compile,
    // while a missing one leaves a pair of code 0 with a null name.
    static constexpr std::array<std::pair<E_TYPE, const char*>, 15> kNames{{
        {E_TYPE::EPT_HEARTPACKET, "EPT_HEARTPACKET"},
        {E_TYPE::EPT_PLAYERID, "EPT_PLAYERID"},
        {E_TYPE::EPT_INGAME, "EPT_INGAME"},
        {E_TYPE::EPT_QUITGAME, "EPT_QUITGAME"},
        {E_TYPE::EPT_ADDUSER, "EPT_ADDUSER"},
        {E_TYPE::EPT_USERLIST, "EPT_USERLIST"},
        {E_TYPE::EPT_POSITION, "EPT_POSITION"},
        {E_TYPE::EPT_MESSAGE, "EPT_MESSAGE"},
        {E_TYPE::EPT_REDPACKETSINFO, "EPT_REDPACKETSINFO"},
        {E_TYPE::EPT_GRABREDPACKET, "EPT_GRABREDPACKET"},
        {E_TYPE::EPT_GRABREDPACKETSUCCESS, "EPT_GRABREDPACKETSUCCESS"},
        {E_TYPE::EPT_GRABREDPACKETFAIL, "EPT_GRABREDPACKETFAIL"},
        {E_TYPE::EPT_REDPACKETSTIMEUP, "EPT_REDPACKETSTIMEUP"},
        {E_TYPE::EPT_OTHERLOGIN, "EPT_OTHERLOGIN"},
        {E_TYPE::EPT_NOTICE, "EPT_NOTICE"},
    }};
    for (const auto& [command, name] : kNames)
        if (Code(command) == code)
            return name;
    // A number no entry matches is returned as digits, so 1014 gives "1014".
    return std::to_string(code);
}

}  // namespace partner
