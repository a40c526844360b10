/*
 * Drives the race through the shared flags in CCGameGlobal: until gameStart is set, Update only
 * looks for all riders being placed; afterwards it advances the clock and then applies the end
 * rules. An end has two halves, the own end being sent (multiSendOver) and the race being declared
 * over (multiGetOver), and each is latched so that it happens once. End clears gameStart, which
 * stops the clock and the rules from the next frame on. Delayed steps are started by name through
 * the method table.
 */
#include "games/rooms/cycling/CCGameControl.h"

#include <algorithm>
#include <ctime>

#include "app/backend/AppPhp.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "games/rooms/common/RoomMembers.h"
#include "games/rooms/cycling/CCAudioControl.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCGameClient.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCGameUIControl.h"
#include "games/rooms/cycling/CCPlayerControl.h"
#include "games/rooms/cycling/CCRaceTriggers.h"
#include "games/rooms/cycling/CCSmallMapControl.h"

namespace cyclingrooms {
namespace {

constexpr const char* kTag = "cyclingrooms";
constexpr const char* kPlayerTag = "Player";

bool TimeRace() {
    return CCGameGlobal::mode == CCMode::Time;
}

}  // namespace

void CCGameControl::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    // These names must match the strings given to Invoke and CancelInvoke below.
    table.Add("InitMultiPlayerData", &CCGameControl::InitMultiPlayerData);
    table.Add("SetMultiOver", &CCGameControl::SetMultiOver);
    table.Add("LoadAppScene", &CCGameControl::LoadAppScene);
}

void CCGameControl::Awake() {
    Instance.Set(this);
    Attach(this);
    KelvoDeviceAndroid::KelvoDataInit();
    // The statics outlive the scene, so the last race's values have to go first. A gameOver left
    // true would keep Update from ever reaching AllPlacedTrigger.
    CCGameGlobal::distance = 0;
    CCGameGlobal::calories = 0;
    CCGameGlobal::gameStart = false;
    CCGameGlobal::gameOver = false;
    CCGameGlobal::gameWin = false;
    isQuit = false;
}

void CCGameControl::OnDestroy() {
    Detach(this);
    Instance.Clear(this);
}

void CCGameControl::Start() {
    SeatRiders();
    Invoke("InitMultiPlayerData", kRaceDataDelay);
}

void CCGameControl::SeatRiders() {
    const auto& members = CCClient::roomplayerList;
    // FigureOf answers from this binding, so it comes before the search for the own member.
    seats.Bind(members);
    for (const auto& member : members) {
        if (!rooms::IsOwnUser(member.userid))
            continue;
        const int figure = seats.FigureOf(member.userid);
        if (figure >= 0 && netplayerObj[static_cast<std::size_t>(figure)])
            SeatOwnFigure(*netplayerObj[static_cast<std::size_t>(figure)]);
        break;
    }
    // The own figure is handed over as well; CCGameClient leaves it out by user id.
    for (std::size_t i = 0; i < netplayerObj.size(); ++i) {
        if (gameClient)
            gameClient->NetPlayers[i] = netplayerObj[i];
        if (smallMapControl)
            smallMapControl->playerObjs[i] = netplayerObj[i];
    }
    // Switched on after the hand-over, so that an object which starts inactive finds its figures
    // and Player in place in its first step.
    if (gameClient)
        gameClient->gameObject().SetActive(true);
    if (smallMapControl)
        smallMapControl->gameObject().SetActive(true);
}

void CCGameControl::SeatOwnFigure(engine::GameObject& figure) {
    // Only the own figure is a body that the course's zones see.
    figure.SetTag(kPlayerTag);
    if (auto* controller = figure.GetComponent<engine::CharacterController>())
        controller->SetEnabled(true);
    if (auto* own = figure.GetComponent<CCPlayerControl>())
        own->SetEnabled(true);
    if (auto* resistance = figure.GetComponent<CCPlayerResistance>())
        resistance->SetEnabled(true);
    for (CCWheel* wheel : figure.GetComponentsInChildren<CCWheel>(true)) wheel->SetEnabled(true);
    figure.SetActive(true);
    // The camera is put at the figure before the follower gets its target, so following starts
    // from there.
    if (engine::Camera* eye = engine::Camera::main())
        eye->transform().SetPosition(figure.transform().position());
    if (followCamera)
        followCamera->SetTarget(figure.transform().Find("CameraTarget"));
    if (gameClient)
        gameClient->Player = &figure;
}

void CCGameControl::InitMultiPlayerData() {
    // Cleared before the request goes out, so that the clearing cannot wipe the answer.
    CCGameGlobal::waitlength = -1;
    if (auto* client = CCClient::Instance.get())
        client->SendGetRoomPlayerDataMsg(CCGameGlobal::myRoomInfo.roomid);
}

void CCGameControl::Update() {
    KelvoDeviceAndroid::GetKeyData();
    KelvoDeviceAndroid::GetBicycleData();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        QuitGame();
    // A member first listed now takes the lowest free figure.
    seats.Bind(CCClient::roomplayerList);
    // Also true after the end, when gameOver keeps the start from being triggered again.
    if (!CCGameGlobal::gameStart) {
        if (!CCGameGlobal::gameOver)
            AllPlacedTrigger();
        return;
    }
    KelvoDeviceAndroid::CalculateStatistics();
    // The clock moves before the rules are checked, so a time race that reaches its target ends
    // its own part in the same frame.
    RunClock();
    ApplyEndRules();
}

void CCGameControl::AllPlacedTrigger() {
    if (multiPlayerStart)
        return;
    const auto& members = CCClient::roomplayerList;
    const auto placed = std::count_if(members.begin(), members.end(), [](const auto& member) {
        return member.position != engine::Vector3::zero();
    });
    // One rider still at the origin holds the start back: with three listed and two placed, 2 < 3
    // returns and the next frame tries again.
    if (static_cast<std::size_t>(placed) < members.size())
        return;
    multiPlayerStart = true;
    if (!loggedNoFigure_ && !(gameClient && gameClient->Player)) {
        loggedNoFigure_ = true;
        engine::Log::Warning(kTag, "the user rides no figure in this race");
    }
    if (auto* ui = CCGameUIControl::Instance.get())
        ui->StartCountdown(3);
}

void CCGameControl::GameStart() {
    if (auto* audio = CCAudioControl::Instance.get())
        audio->PlayBGM(0, 0.5f);
    // From the next Update on this flag lets the clock run. The race time is summed from frame
    // times, not taken from startTime.
    CCGameGlobal::gameStart = true;
    startTime = static_cast<std::int64_t>(std::time(nullptr));
}

void CCGameControl::RunClock() {
    gameTime += engine::Time::deltaTime();
    const auto target = static_cast<float>(CCGameGlobal::target);
    // Keeps the reported time at the target: with 600 s, a clock of 600.01 becomes 600, which
    // still meets the >= test in SendOwnEnd.
    if (TimeRace() && target > 0 && gameTime > target)
        gameTime = target;
}

void CCGameControl::ApplyEndRules() {
    if (!multiSendOver)
        SendOwnEnd();
    if (TimeRace()) {
        if (multiGetOver) {
            // The end may arrive while the fallback from SendOwnEnd is still pending; the race
            // ends now, so the call is dropped.
            CancelInvoke("SetMultiOver");
            GameWin();
        }
    } else if (static_cast<float>(CCGameGlobal::target) <= CCGameGlobal::distance) {
        // Tested before multiGetOver, because SendOwnEnd has just set that flag too and the rider
        // would otherwise get the plain end effect instead of the rank.
        GameWin2();
    } else if (multiGetOver) {
        // A distance race declared over before this rider reached the line.
        GameWin();
    }
}

void CCGameControl::SendOwnEnd() {
    const auto target = static_cast<float>(CCGameGlobal::target);
    if (TimeRace() && gameTime >= target) {
        multiSendOver = true;
        if (auto* client = CCClient::Instance.get())
            client->SendGameOverMsg(gameTime);
        // A time race waits up to 5 s for the server's end, then SetMultiOver ends it with the own
        // clock.
        Invoke("SetMultiOver", kResultsWait);
    } else if (!TimeRace() && target <= CCGameGlobal::distance) {
        multiSendOver = true;
        if (gameClient)
            gameClient->SendGameOver();
        // A distance race does not wait for an answer: ApplyEndRules ends it in this same frame.
        multiGetOver = true;
    }
}

void CCGameControl::SetMultiOver() {
    // Without the server's end the race's final time is the own clock's.
    if (multiGameTime <= 0)
        multiGameTime = gameTime;
    // Only the flag is set here; the race itself ends in the next ApplyEndRules.
    multiGetOver = true;
}

void CCGameControl::GameWin() {
    End(false);
}

void CCGameControl::GameWin2() {
    End(true);
}

void CCGameControl::End(bool withRank) {
    // The flags change before the UI is called, so the HUD's Update no longer refreshes the live
    // values and the end screens must take the last ones themselves.
    CCGameGlobal::gameStart = false;
    CCGameGlobal::gameOver = true;
    CCGameGlobal::gameWin = true;
    if (auto* ui = CCGameUIControl::Instance.get()) {
        if (withRank)
            ui->ShowEndRank();
        else
            ui->ShowEndEffect();
    }
    if (auto* audio = CCAudioControl::Instance.get()) {
        // Everything is stopped first, since the other order would silence the win sound as well.
        audio->StopAllAudio();
        audio->PlayWin();
    }
    Upload();
}

void CCGameControl::GameOver() {
    CCGameGlobal::gameStart = false;
    CCGameGlobal::gameOver = true;
    if (auto* ui = CCGameUIControl::Instance.get())
        ui->ShowEndEffect();
    if (auto* audio = CCAudioControl::Instance.get()) {
        audio->StopAllAudio();
        audio->PlayLose();
    }
}

void CCGameControl::Upload() {
    // One upload per race, whichever end came first.
    if (uploaded_)
        return;
    AppPhp* php = AppPhp::Require(name());
    if (!php)
        return;
    // Set only once the service is found, so a missing one does not use up the single upload.
    uploaded_ = true;
    StartRoutine(php->SaveStatistics());
}

void CCGameControl::QuitGame() {
    // Without this, pressing Escape again during the second before the scene change would send the
    // leave message twice.
    if (isQuit)
        return;
    isQuit = true;
    if (auto* client = CCClient::Instance.get())
        client->SendOutRoomMsg();
    Invoke("LoadAppScene", kLeaveDelay);
}

void CCGameControl::LoadAppScene() {
    engine::SceneManager::LoadScene(kHallScene);
}

std::string CCGameControl::GetGameTime() const {
    return CCGameGlobal::GetGameTime(gameTime);
}

std::string CCGameControl::GetGameTimeChn() const {
    return CCGameGlobal::GetGameTimeChn(multiGameTime);
}

std::string CCGameControl::GetGameTimeChn(float sportstime) {
    return CCGameGlobal::GetGameTimeChn(sportstime);
}

float CCGameControl::GetGameTimeFloat() const {
    // Fractions of a second are dropped first: 90.7 s becomes 90, which gives 1 + 30 / 60 = 1.5.
    const auto whole = static_cast<int>(gameTime);
    return static_cast<float>(whole / 60) + static_cast<float>(whole % 60) / 60.f;
}

int CCGameControl::GetGameTimeMin() const {
    return static_cast<int>(gameTime) / 60;
}

}  // namespace cyclingrooms
