#pragma once
// The create-room panel of the lobby, shown over the hall: a target control creates a room of
// six seats with its target; when the server confirms, the room panel opens in place of the
// hall and this panel. A refused creation only writes "CreateRoomFail" to the log.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/common/RoomRaceGlobal.h"

namespace rooms {

template <class Family>
class CreateRoomControl : public engine::Component {
public:
    static constexpr std::int32_t kSceneId = 0;
    static constexpr std::int32_t kSeats = 6;

    static inline engine::InstanceSlot<CreateRoomControl> Instance;

    std::vector<std::int32_t> distanceTargets;  // nothing reads them
    std::vector<std::int32_t> timeTargets;
    bool toRoom = false;  // switch to the room panel

    // The target statics take the room's target, and the room is asked for.
    void CreateRoom(TargetMode mode, std::int32_t value);
    // Adds the value to the distance or time targets by the mode's name ("Distance", "Time").
    void SetTargetValues(const std::string& mode, std::int32_t value);
    // The room is made: it becomes the user's room (with the target just chosen), and the panel
    // switches to the room panel.
    void CreateRoomSuccess(std::int32_t roomid);
    static void CreateRoomFail();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace rooms
