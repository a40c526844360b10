/*
 * Runs the match as a small state machine around `PPCGlobal::gameStart`. Init puts the statics,
 * clock and display back to their first state, GameStart sets the flag, Update advances the clock
 * while it is set, and GameOver clears it. Scores come in through AddScore, which changes the
 * total, copies it into the rank list, sorts that list and only then has the display redrawn from
 * both.
 */
#include "games/solo/bumperboats/PPCGameControl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/backend/AppPhp.h"
#include "app/state/AppGlobal.h"
#include "app/views/AppScene.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "games/solo/bumperboats/PPCGlobal.h"
#include "games/solo/bumperboats/PPCSoundControl.h"
#include "games/solo/bumperboats/PPCUIControl.h"

namespace bumperboats {

void PPCGameControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("GameStart", &PPCGameControl::GameStart);
    table.Add("GameRestart", &PPCGameControl::GameRestart);
    table.Add("GameOver", &PPCGameControl::GameOver);
}

void PPCGameControl::Awake() {
    if (!Instance)
        Instance.Set(this);
}

void PPCGameControl::OnDestroy() {
    Instance.Clear(this);
}

void PPCGameControl::Start() {
    Init();
}

// The statics outlive a scene load, so each start must reset them. Scores and `gameTime` are reset
// before UpdateUI reads the clock: the "00:00" written by ResetUI is at once replaced by the full
// match length.
void PPCGameControl::Init() {
    AppGlobal::sportEvent = kEvent;
    KelvoDeviceAndroid::KelvoDataInit();
    PPCGlobal::ResetToDefaults();
    gameTime = 0;
    if (PPCSoundControl* sound = PPCSoundControl::Instance.get())
        sound->StopAllAudio();
    PPCUIControl* ui = PPCUIControl::Instance.get();
    if (!ui)
        return;
    ui->ResetUI();
    ui->UpdateUI();
    // ResetUI has just hidden this view, so it has to be shown after that call.
    if (ui->explainView)
        ui->explainView->SetActive(true);
    else
        ui->ShowGameUI();
}

void PPCGameControl::GameStart() {
    PPCGlobal::gameStart = true;
    if (PPCSoundControl* sound = PPCSoundControl::Instance.get())
        sound->PlayGameBGM();
}

// Reloading the scene leads through Start to Init, which does the resetting.
void PPCGameControl::GameRestart() {
    engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName());
}

void PPCGameControl::Update() {
    KelvoDeviceAndroid::GetRowingData();
    KelvoDeviceAndroid::GetKeyData();
    // Rowing before the start or after the end is polled but not added to the statistics.
    if (PPCGlobal::gameStart) {
        KelvoDeviceAndroid::CalculateStatistics();
        gameTime += engine::Time::deltaTime();
        // GameOver clears the flag tested above, so the end is handled once per match.
        if (gameTime >= gameLength)
            GameOver();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        engine::SceneManager::LoadScene(AppScene::kName);
}

void PPCGameControl::GameOver() {
    PPCGlobal::gameStart = false;
    if (PPCSoundControl* sound = PPCSoundControl::Instance.get())
        sound->StopGameBGM();
    if (PPCUIControl* ui = PPCUIControl::Instance.get()) {
        ui->ShowGameOver();
        ui->Invoke("ShowResultView", 1);
    }
    if (AppPhp* php = AppPhp::Instance.get())
        StartRoutine(php->SaveStatistics());
}

int PPCGameControl::GetGameTimeInt() const {
    // With 5.9 s left this gives 5, and with 0.9 s left it gives 0. The last frame may overshoot
    // the length, and the negative rest then also becomes 0.
    const float left = std::floor(GetGameTime());
    return left > 0 ? static_cast<int>(left) : 0;
}

float PPCGameControl::GetGameTime() const {
    return gameLength - gameTime;
}

void PPCGameControl::AddScore(int playerid, int score) {
    if (playerid < 0 || playerid >= PPCGlobal::kPlayers) {
        engine::Log::Error("bumperboats", "AddScore: no boat " + std::to_string(playerid));
        return;
    }
    PPCUIControl* ui = PPCUIControl::Instance.get();
    // The label shows the score as passed in, even where the total below is held at 0.
    if (playerid == 0 && ui && playerTrans)
        if (const engine::Camera* camera = engine::Camera::main())
            ui->ShowAddScore(score, camera->WorldToScreenPoint(playerTrans->position()));
    int& total = PPCGlobal::gameScores[static_cast<std::size_t>(playerid)];
    // A boat with 0 points that is rammed (−10) stays at 0.
    total = std::max(total + score, 0);
    // The list is in rank order, so the boat's row is found by its id and not by index.
    for (PPCGlobal::Rankitem& item : PPCGlobal::ranklist)
        if (item.playerid == playerid)
            item.score = total;
    SortRanks();
    if (ui)
        ui->SetScores();
}

// Bubble sort, highest first: neighbours swap only when the later one scores more, so equal
// scores keep their order.
void PPCGameControl::SortRanks() {
    // Each pass carries the lowest remaining score to the end, so the next can stop one earlier.
    // `n - i` is at least 1 inside the loop, so the unsigned bound can't wrap.
    std::vector<PPCGlobal::Rankitem>& list = PPCGlobal::ranklist;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j + 1 < n - i; ++j)
            if (list[j].score < list[j + 1].score)
                std::swap(list[j], list[j + 1]);
}

}  // namespace bumperboats
