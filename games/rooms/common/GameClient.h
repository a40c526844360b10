#pragma once
// The boat sync of the room race, run in every physics step while the game socket is connected:
// it pushes each member's reported name, position, heading and stroke to the boat of that
// member's seat, shows the wait notice once the server has sent the wait before the start, and
// sends the own boat's state at most every 0.1 s, only when it changed or, with a distance, 5 s
// after the last state sent. The race's two end messages leave through it too.
//
// The calories sent are the ones the race screen shows (the machine's own counter).

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

template <class Family>
class GameClient : public engine::Component {
public:
    static constexpr int kSlots = 6;
    static constexpr float kSendInterval = 0.1f;
    static constexpr float kRefreshInterval = 5;
    // Within a physics step the reports are pushed before the remote boats glide.
    static constexpr int kExecutionOrder = -50;

    engine::Ref<engine::GameObject> Player;                          // the own boat
    engine::Ref<typename Family::PlayerControl> playerDRControl;     // looked up on the first send
    float curTime = 0;                                               // physics time since the scene started
    float lastTime = 1.5f;                                           // of the last send check
    float lastTime2 = 0;                                             // of the last state sent
    std::array<engine::Ref<engine::GameObject>, kSlots> NetPlayers;  // by member list index
    int mylastani = 0;
    engine::Vector3 lastPos;
    // Nothing sent yet: no heading equals this one.
    engine::Quaternion lastRot{0, 0, 0, 0};
    bool showWait = false;

    void UpdateNetPlayer();
    void ShowWait();
    void UpdateMyPlayer();
    void SendGameData();
    void SendGameOver(float gametime);
    void SendGameOver2();

protected:
    void FixedUpdate() override;

private:
    [[nodiscard]] typename Family::PlayerControl* Boat();
    [[nodiscard]] static float ShownCalories();
    void Remember(const engine::Vector3& position, const engine::Quaternion& rotation, int animation);
};

}  // namespace rooms
