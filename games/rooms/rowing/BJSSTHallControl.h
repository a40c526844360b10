#pragma once
// The hall panel of the lobby, which lists the open rooms. The room-race client hands it the
// arrival of a room list, the acceptance of the user's join and a refused join.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

namespace rowingrooms {

class BJSSTHallControl : public engine::Component {
public:
    static inline engine::InstanceSlot<BJSSTHallControl> Instance;

    bool updateRooms = false;  // redraw the room rows
    std::int32_t page = 0;
    bool toRoom = false;  // switch to the room panel
    std::string failMsg;  // a refused join's text, to show

    // A new room list: redraw from the first page.
    void UpdateRoomInfo();
    // The server has accepted the user's join.
    void InRoomSuccess();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rowingrooms
