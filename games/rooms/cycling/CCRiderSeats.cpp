/*
 * Hands out race figures first come, first served; users who already have one are skipped, so
 * binding the same list again changes nothing.
 */
#include "games/rooms/cycling/CCRiderSeats.h"

#include <algorithm>

namespace cyclingrooms {

void CCRiderSeats::Bind(const std::vector<ClientData::CCRoomPlayer>& members) {
    for (const auto& member : members) {
        if (FigureOf(member.userid) >= 0)
            continue;
        const auto free = std::find(riders_.begin(), riders_.end(), std::nullopt);
        // A full table ends the whole pass, since no later member could find a slot either.
        if (free == riders_.end())
            return;
        *free = member.userid;
    }
}

int CCRiderSeats::FigureOf(std::int32_t userid) const {
    const auto found = std::find(riders_.begin(), riders_.end(), std::optional<std::int32_t>(userid));
    return found == riders_.end() ? -1 : static_cast<int>(found - riders_.begin());
}

}  // namespace cyclingrooms
