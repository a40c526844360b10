#pragma once
// The messaging service as the stand-in imagines it. The simulated device plug-in hands out
// authorisation codes that begin with kCodePrefix; each code stands for a messaging-service
// account, and the stand-in answers that account's profile for it:
//
//   "SIMWXCODE<anything without @>"  the device's own account "sim" (nickname "模拟用户")
//   "SIMWXCODE<anything>@<name>"     the account <name>: 1 to 32 letters, digits, '_' or '-'
//                                    (nickname <name>)
//
// The open identifier is "oSIM-" + account, the union identifier "uSIM-" + account; there is no
// head picture. Any other code is refused.

#include <optional>
#include <string>
#include <string_view>

namespace standins::backend {

struct WxProfile {
    std::string openid;
    std::string unionid;
    std::string nickname;
};

class SimulatedWx {
public:
    static constexpr std::string_view kCodePrefix = "SIMWXCODE";
    static constexpr int kTicketSeconds = 7200;

    [[nodiscard]] static std::optional<WxProfile> ProfileForCode(std::string_view code);
    // A ticket for the QR-code login: 128 random bits as 32 hexadecimal digits.
    [[nodiscard]] static std::string NewTicket();
};

}  // namespace standins::backend
