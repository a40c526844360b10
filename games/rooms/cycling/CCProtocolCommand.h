#pragma once
// The cycling room races' command and result codes: the room-race codes and the room search,
// 1006 (the cycling races have no bullet comments and no likes).

#include <cstdint>

#include "games/rooms/common/ProtocolCommand.h"

namespace cyclingrooms {

struct CCProtocolCommand : rooms::RoomRaceCodes {
    static constexpr std::int32_t EPT_SEARCHROOM = 1006;
};

}  // namespace cyclingrooms
