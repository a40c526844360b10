#pragma once
// Which member rides which of the race scene's eight figures (and small-map markers). At seating
// each member at list position i below 8 takes figure i; a member first listed later takes the
// lowest figure still free. A figure stays with its member by user id whatever the list does
// afterwards, so no index the server sends moves a figure to another rider. Members beyond the
// eighth figure have none.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/rooms/cycling/CCClientData.h"

namespace cyclingrooms {

class CCRiderSeats {
public:
    static constexpr int kFigures = 8;

    // Binds the members in list order, then keeps every later call's new members.
    void Bind(const std::vector<ClientData::CCRoomPlayer>& members);
    // The figure of that user, or -1.
    [[nodiscard]] int FigureOf(std::int32_t userid) const;
    void Clear() { riders_ = {}; }

private:
    std::array<std::optional<std::int32_t>, kFigures> riders_{};
};

}  // namespace cyclingrooms
