#pragma once
// The statics the rowing races share across their scenes (the lobby, the room-race client, the
// multiplayer race and the single-player race against a computer boat): the room-race fields of
// RoomRaceGlobal and the single-player race's own. They live for the whole run and keep their
// values across scene loads; main thread only.

#include <array>
#include <cstddef>
#include <string>

#include "games/rooms/common/RoomRaceGlobal.h"

namespace rowingrooms {

class BJSSTGlobal : public rooms::RoomRaceGlobal<BJSSTGlobal> {
public:
    static constexpr std::size_t kAINameCount = 26;

    // Display names for the computer boat; it takes one at random when it is set up.
    static const std::array<std::string, kAINameCount> AIName;
    // Single-player race: [0] the user's metres, [1] the computer boat's.
    static std::array<float, 2> distance;
    // Single-player race: the pull force of every stroke, summed.
    static float power;

    static void ResetToDefaults();

    BJSSTGlobal() = delete;
};

}  // namespace rowingrooms

extern template class rooms::RoomRaceGlobal<rowingrooms::BJSSTGlobal>;
