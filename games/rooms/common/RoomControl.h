#pragma once
// The room panel of the lobby: the room number, the members in their six seats (asked for at once
// and every second while the panel is shown), the owner's start and the way back to the hall. The
// room-race client hands it member changes, the start of the race and the confirmation of leaving.
// The start button shows only for the room's owner, the member in the first seat; when the race
// starts, the panel marks it as a room race and loads it through "BoatGameDuoRenLoadingScene".

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

template <class Family>
class RoomControl : public engine::Component {
public:
    static constexpr int kSeats = 6;
    static constexpr float kRefreshPeriod = 1;

    static inline engine::InstanceSlot<RoomControl> Instance;

    engine::Ref<engine::UILabel> roomidLabel;
    std::array<engine::Ref<engine::GameObject>, kSeats> roomPlayers;
    std::array<engine::Ref<engine::UILabel>, kSeats> rpnameLabels;
    bool refresh = true;     // redraw the seats
    bool outRoom = false;    // the server has confirmed that the user left
    bool startGame = false;  // load the race
    engine::Ref<engine::GameObject> btnStart;

    void SendStartGame();
    void SendOutRoom();
    void RefreshRoomPlayers();
    // The server confirms that the user has left the room.
    void OutRoomSuccess();
    void StartGameSuccess();
    // Each seat's name label: the first label inside the seat.
    void SetRPNameLabels();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawSeats();
    void LoadRace();
};

}  // namespace rooms
