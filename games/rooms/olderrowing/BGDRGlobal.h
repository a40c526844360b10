#pragma once
// The statics of the older rowing room family: the room-race fields of RoomRaceGlobal, with the
// same shapes, values and defaults as the newer family's, and no single-player fields.

#include "games/rooms/common/RoomRaceGlobal.h"

namespace olderrowing {

class BGDRGlobal : public rooms::RoomRaceGlobal<BGDRGlobal> {
public:
    static void ResetToDefaults() { ResetRoomRaceFields(); }

    BGDRGlobal() = delete;
};

}  // namespace olderrowing

extern template class rooms::RoomRaceGlobal<olderrowing::BGDRGlobal>;
