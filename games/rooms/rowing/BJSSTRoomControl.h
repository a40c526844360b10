#pragma once
// The room panel of the lobby, with the members' seats and the start of the race. The room-race
// client hands it member changes, the start of the race and the confirmation of leaving.

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

namespace rowingrooms {

class BJSSTRoomControl : public engine::Component {
public:
    static inline engine::InstanceSlot<BJSSTRoomControl> Instance;

    bool refresh = false;    // redraw the seats
    bool startGame = false;  // load the race
    bool outRoom = false;    // back to the hall

    // The server confirms that the user has left the room.
    void OutRoomSuccess();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rowingrooms
