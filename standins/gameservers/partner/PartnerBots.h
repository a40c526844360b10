#pragma once
// The stand-in server's simulated users: each roams one loop of the world's tables (a cyclist,
// a boat, a runner, in turn), the way a client would report it.

#include <cstdint>
#include <string>
#include <vector>

#include "standins/gameservers/partner/PartnerWire.h"

namespace partnerserver {

class PartnerBots {
public:
    // `count` users, numbered with the player ids that `nextPlayerId` hands out.
    PartnerBots(int count, std::int32_t& nextPlayerId);

    // Moves every user `seconds` further along its loop.
    void Advance(float seconds);
    [[nodiscard]] const std::vector<Avatar>& avatars() const { return avatars_; }

private:
    struct Rider {
        std::size_t loop = 0;
        float travelled = 0;
    };

    void Place(std::size_t index);

    std::vector<Rider> riders_;
    std::vector<Avatar> avatars_;
};

}  // namespace partnerserver
