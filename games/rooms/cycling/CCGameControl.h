#pragma once
// The race controller of a cycling race scene. It seats the riders on the scene's eight figures
// (the own one drives, the camera follows it), asks the server for the race data a second after
// the scene starts, starts the 3-2-1 once every listed rider is placed (or when the wait
// countdown ends), runs the race clock and the end rules of the room's mode, uploads the workout
// once at the end and leaves for the hall. Through its race flags (CCRaceFlags) the client sets
// the clock from the server's race time and ends a time race.
//
// Every frame, after the client's hand-over and before the own rider and the HUD, it polls the
// machine's keys and the bicycle.

#include <array>
#include <cstdint>
#include <string>

#include "engine/camera/SmoothFollow.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "games/rooms/cycling/CCRaceFlags.h"
#include "games/rooms/cycling/CCRiderSeats.h"

namespace cyclingrooms {

class CCGameClient;
class CCSmallMapControl;

class CCGameControl : public engine::Component, public CCRaceFlags {
public:
    static constexpr const char* kHallScene = "CCHallScene";
    static constexpr float kRaceDataDelay = 1;
    static constexpr float kResultsWait = 5;
    static constexpr float kLeaveDelay = 1;
    static constexpr int kExecutionOrder = -20;

    static inline engine::InstanceSlot<CCGameControl> Instance;

    std::int64_t startTime = 0;  // seconds since 1970 at the start
    bool isQuit = false;
    std::array<engine::Ref<engine::GameObject>, CCRiderSeats::kFigures> netplayerObj;
    bool multiSendOver = false;
    bool multiPlayerStart = false;
    engine::Ref<CCGameClient> gameClient;
    engine::Ref<CCSmallMapControl> smallMapControl;
    engine::Ref<engine::SmoothFollow> followCamera;
    CCRiderSeats seats;

    // The end of the 3-2-1.
    void GameStart();
    // Ends the race for this rider: with the end effect, or (GameWin2) with the own rank.
    void GameWin();
    void GameWin2();
    // A lost race; nothing calls it.
    void GameOver();
    // Once: leaves the room and goes back to the hall a second later.
    void QuitGame();
    void InitMultiPlayerData();
    void SetMultiOver();
    void LoadAppScene();

    [[nodiscard]] std::string GetGameTime() const;
    // The race's final time as minutes and seconds.
    [[nodiscard]] std::string GetGameTimeChn() const;
    [[nodiscard]] static std::string GetGameTimeChn(float sportstime);
    // Minutes, the seconds as a fraction of 60, and whole minutes; nothing calls them.
    [[nodiscard]] float GetGameTimeFloat() const;
    [[nodiscard]] int GetGameTimeMin() const;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SeatRiders();
    void SeatOwnFigure(engine::GameObject& figure);
    void AllPlacedTrigger();
    void RunClock();
    void ApplyEndRules();
    void SendOwnEnd();
    void End(bool withRank);
    void Upload();

    bool uploaded_ = false;
    bool loggedNoFigure_ = false;
};

}  // namespace cyclingrooms
