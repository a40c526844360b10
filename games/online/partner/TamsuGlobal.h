#pragma once
// The partner world's static state: what the received messages fill and the scene reads. Written
// on the main thread only (the client applies its messages there).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/online/partner/PartnerRecords.h"

namespace partner {

class TamsuGlobal {
public:
    using RedPacket = partner::RedPacket;
    using HongBaoHuoDe = partner::HongBaoHuoDe;
    using UserMessage = partner::UserMessage;

    // The chat and winner lists keep this many, newest last.
    static constexpr std::size_t kNewestKept = 5;

    static inline std::int32_t playerid = 0;
    static inline std::int32_t startPoint = -1;  // -1: not given yet
    static inline std::int16_t model = 3;
    static inline std::string notice;
    static inline std::vector<HongBaoHuoDe> hongbaolist;
    static inline std::vector<RedPacket> redPacketList;
    static inline std::vector<UserMessage> umlist;  // carried over between visits

    static void AddWinner(HongBaoHuoDe line);
    static void AddChatLine(UserMessage line);
    static void ResetToDefaults();

    TamsuGlobal() = delete;
};

}  // namespace partner
