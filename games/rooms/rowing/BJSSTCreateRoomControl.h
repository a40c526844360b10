#pragma once
// The create-room panel of the lobby. The room-race client hands it the server's confirmation of
// the created room.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

namespace rowingrooms {

class BJSSTCreateRoomControl : public engine::Component {
public:
    static inline engine::InstanceSlot<BJSSTCreateRoomControl> Instance;

    bool toRoom = false;  // switch to the room panel

    // The room is made: it becomes the user's room (with the target just chosen), and the panel
    // switches to the room panel.
    void CreateRoomSuccess(std::int32_t roomid);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rowingrooms
