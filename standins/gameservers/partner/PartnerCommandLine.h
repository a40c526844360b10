#pragma once
// The command line of pelmar-partner.

#include <optional>
#include <string>
#include <vector>

#include "standins/gameservers/partner/PartnerServer.h"

namespace partnerserver {

struct PartnerCommandLine {
    PartnerOptions options;
    bool help = false;
};

// The options, or none with a message in `error` for a bad command line.
[[nodiscard]] std::optional<PartnerCommandLine> ParsePartnerCommandLine(const std::vector<std::string>& args,
                                                                        std::string& error);
[[nodiscard]] const char* PartnerUsage();

}  // namespace partnerserver
