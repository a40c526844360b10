#pragma once
// The race scene's network half, run in every physics step while the game socket is connected:
// it moves each other rider's figure to what the rider reported (name once, glide, rotation,
// animation; a figure whose distance stopped changing for 5 s stands), starts the wait
// countdown once the server's wait has come, and sends the own figure's state by the room races'
// one report rule (RaceReport). The own end of a distance race (10121) leaves through it too.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/rooms/common/RaceReport.h"
#include "games/rooms/cycling/CCRiderSeats.h"

namespace cyclingrooms {

class CCGameClient : public engine::Component {
public:
    static constexpr int kFigures = CCRiderSeats::kFigures;
    static constexpr float kStandAfter = 5;
    // After the client's hand-over, before the race controller's polls.
    static constexpr int kExecutionOrder = -50;

    engine::Ref<engine::GameObject> Player;  // the own figure; none without a seat
    std::array<engine::Ref<engine::GameObject>, kFigures> NetPlayers;
    rooms::RaceReport report;
    bool showWait = false;
    std::array<float, kFigures> lastDistance{};
    std::array<float, kFigures> lastDistanceTime{};

    void UpdateNetPlayer();
    void ShowWait();
    void UpdateMyPlayer();
    // 10121 with the own figure's place (none: the origin, unturned), animation 0, the own
    // distance and calories.
    void SendGameOver();

protected:
    void FixedUpdate() override;

private:
    // The own figure's animation id.
    [[nodiscard]] int OwnAnimation() const;
};

}  // namespace cyclingrooms
