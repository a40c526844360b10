#pragma once
// The race control of the room race: it seats the boats, asks the server for the race data a
// second after the scene starts, starts the race once every member races, keeps the race clock,
// ranks the members every frame and ends the race by the room's target: the own boat's distance
// (metres), or the race clock (minutes), after which it waits for the server's results at most
// 5 s. It uploads nothing to the web back end.
//
// A user whom the member list gives no seat rows no boat and so has no end test; once the race
// data have come and still give no seat, the race goes back to the lobby, which tells why.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/common/RoomMembers.h"

namespace rooms {

template <class Family>
class GameControl : public engine::Component {
public:
    static constexpr int kSeats = 6;
    static constexpr float kRaceDataDelay = 1;
    static constexpr float kResultsWait = 5;
    static constexpr const char* kNoSeatTip = "房间里没有你的座位，已回到房间大厅";

    static inline engine::InstanceSlot<GameControl> Instance;

    float gameTime = 0;  // the race clock, in seconds
    int iGameTime = 0;   // its whole seconds
    std::array<engine::Ref<engine::GameObject>, kSeats> playerMans;
    std::array<engine::Ref<engine::GameObject>, kSeats> playerWomans;
    engine::Ref<typename Family::PlayerControl> playerControl;  // the own boat
    engine::Ref<typename Family::GameClient> gameClient;
    bool sendOver = false;          // the own end has been sent
    bool getOver = false;           // the race is over for the user
    bool multiPlayerStart = false;  // the ready/go sequence has been launched
    int playerRank = 0;
    float progress = 0;
    RoomMemberList ranklist;  // for sorting only

    void InitData();
    void InitPlayers();
    void InitMultiPlayerData();
    void MultiPlayerStart();
    void GameStart();
    void CalculateGameTime();
    void SetRank();
    void JudgeGameOver();
    void GameOver();
    void SetGetOver();
    // In [0, 1]: the own distance of the target distance, or the clock of the target time.
    float GetCompleteProgress();
    // "mm:ss" of the race clock.
    [[nodiscard]] std::string GetGameTime() const;
    // Leaves the room and goes back to the lobby, at any time.
    void BackToHall();
    // Was to start the race by the machine's up key; the race starts when every member races, so
    // the key starts nothing (and nothing calls this).
    void StartGame() {}

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool timeMode() const;
    [[nodiscard]] float target() const;
    void SeatOwnBoat(std::size_t seat);
    void LeaveWithoutSeat();

    bool askedForRaceData_ = false;
};

}  // namespace rooms
