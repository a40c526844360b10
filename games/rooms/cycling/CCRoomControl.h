#pragma once
// The room view of the cycling hall scene: the user's room (name, target, scene picture), its
// members in seat order with the count out of 8, and to the host alone the start button (the
// others see the waiting sign). It asks for the members at once and every 3 s while shown, loads
// the loading scene when the server starts the race, and leaves the room (button or Escape).

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace cyclingrooms {

class CCRoomControl : public engine::Component {
public:
    static constexpr int kSeats = 8;
    static constexpr float kRefreshPeriod = 3;
    static constexpr const char* kLoadingScene = "CCLoadingScene";
    static constexpr const char* kStartSprite = "kaishi1";

    static inline engine::InstanceSlot<CCRoomControl> Instance;

    engine::Ref<engine::UILabel> roomnameLabel;
    engine::Ref<engine::UILabel> targetLabel;
    engine::Ref<engine::UILabel> countLabel;
    engine::Ref<engine::UISprite> sceneSprite;
    std::array<engine::Ref<engine::UILabel>, kSeats> usernameLabels;
    engine::Ref<engine::GameObject> btnStart;
    engine::Ref<engine::GameObject> waitSprite;
    engine::Ref<engine::GameObject> panelHall;
    bool isHost = false;
    bool userRefresh = false;
    bool userUpdate = false;
    bool startGame = false;
    std::int32_t errorNum = -1;

    // Sends 1005 and goes back to the hall.
    void OutRoom();
    void TimedRefreshUsers();
    // The host's start: 1009 for the user's room, only while the user is the host.
    void StartRoom();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawMembers();
    void ShowHost(bool host);
};

}  // namespace cyclingrooms
