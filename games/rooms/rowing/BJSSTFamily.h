#pragma once
// The rowing room family: the shared room-race classes configured with this family's tag, class
// prefix, race scene and statics. Every screen of the family is the shared class instantiated for
// it; its loading scene carries the races' own loader (BJSSTLoading), which also opens the
// single-player race.

#include "games/rooms/common/RoomFamily.h"

namespace rowingrooms {

class BJSSTGlobal;

struct BJSSTFamily : rooms::RoomFamily<BJSSTFamily> {
    static constexpr const char* kTag = "rowingrooms";
    static constexpr const char* kPrefix = "BJSST";
    static constexpr const char* kRaceScene = rooms::RoomScenes::kRace;
    using Global = BJSSTGlobal;

    static void BuildLoadingScreen(engine::Transform& ui);
};

}  // namespace rowingrooms
