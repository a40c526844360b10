#pragma once
// The boat sync of the room race, run in every physics step while the game socket is connected:
// it pushes each member's reported name, position, heading and stroke to the boat of that
// member's seat, shows the wait notice once the server has sent the wait before the start, and
// sends the own boat's state by the room races' one report rule (RaceReport). The race's two end
// messages leave through it too.
//
// The calories sent are the ones the race screen shows (the machine's own counter).

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/rooms/common/RaceReport.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

template <class Family>
class GameClient : public engine::Component {
public:
    static constexpr int kSlots = 6;
    // Within a physics step the reports are pushed before the remote boats glide.
    static constexpr int kExecutionOrder = -50;

    engine::Ref<engine::GameObject> Player;                          // the own boat
    engine::Ref<typename Family::PlayerControl> playerDRControl;     // looked up on the first send
    std::array<engine::Ref<engine::GameObject>, kSlots> NetPlayers;  // by member list index
    RaceReport report;                                               // when the own state goes out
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
};

}  // namespace rooms
