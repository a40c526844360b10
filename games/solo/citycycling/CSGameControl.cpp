/*
 * Runs a race from its set-up to the end view. Start prepares the device, the shared flags and the
 * names, then sets gameStart, which lets the clock, the riders and the display advance. Each
 * update reads the device, moves the clock and sorts playerControls, whose order is the ranking
 * that the display reads. GameOver clears gameStart and presents the result.
 */
#include "games/solo/citycycling/CSGameControl.h"

#include <algorithm>
#include <cmath>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/citycycling/CSAudioControl.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CSGameUIControl.h"
#include "games/solo/citycycling/CSPlayerControl.h"

namespace citycycling {

// Makes these two methods callable by name, so the texts must stay in step with whatever uses
// them.
void CSGameControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("GameOver", &CSGameControl::GameOver);
    table.Add("BackToSelect", &CSGameControl::BackToSelect);
}

void CSGameControl::Awake() {
    Instance.Set(this);
}

void CSGameControl::OnDestroy() {
    Instance.Clear(this);
}

void CSGameControl::Start() {
    KelvoDeviceAndroid::KelvoInitDevice();
    InitData();
    GameStart();
}

void CSGameControl::InitData() {
    // A fresh record per race: its distance, seconds and calories are the race's own.
    KelvoDeviceAndroid::InitStatistics();
    // Read after the record is reset; the display subtracts it to show the race's own distance.
    CSGameGlobal::lastDistance = KelvoGlobal::playerStatistics.Distance;
    CSGameGlobal::gameStart = false;
    CSGameGlobal::gameOver = false;
    gameTime = 0;
    iGameTime = 0;
    // Found by type, not by position. It refers to the rider itself, so later sorting of the list
    // does not affect it.
    playerControl = nullptr;
    for (std::size_t i = 0; i < RiderCount() && !playerControl; ++i)
        playerControl = dynamic_cast<CSPlayerControl*>(playerControls[i].get());
    // One name for each rider but the user: 4 players need 3. The lower limit of 0 keeps a
    // playerCount of 0 from becoming a huge unsigned count.
    aiNames = DrawNames(CSGameGlobal::totalNames, static_cast<std::size_t>(std::max(playerCount - 1, 0)));
}

void CSGameControl::GameStart() {
    CSGameGlobal::gameStart = true;
    if (CSAudioControl* audio = CSAudioControl::Instance.get())
        audio->PlayBGM(0, 1);
}

void CSGameControl::Update() {
    // The device is read even while no race runs; only the clock and the ranking wait for
    // gameStart.
    KelvoDeviceAndroid::GetKeyData();
    KelvoDeviceAndroid::GetBicycleData();
    if (!CSGameGlobal::gameStart)
        return;
    CalculateGameTime();
    SetRank();
}

void CSGameControl::CalculateGameTime() {
    gameTime += engine::Time::deltaTime();
    iGameTime = static_cast<int>(std::floor(gameTime));
}

void CSGameControl::SetRank() {
    const std::size_t n = RiderCount();
    // A bubble sort in place: each pass moves the last-ranked of the remaining riders to the end,
    // so 100, 300, 200 becomes 300, 200, 100. Full ties are not swapped, which keeps their order
    // steady between frames.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j + 1 + i < n; ++j) {
            const CSBikePlayer* a = playerControls[j].get();
            const CSBikePlayer* b = playerControls[j + 1].get();
            if (!a || !b)
                continue;
            // At 5000 each, a time of 600 goes ahead of 610.
            if (a->distance < b->distance || (a->distance == b->distance && a->sportstime > b->sportstime))
                std::swap(playerControls[j], playerControls[j + 1]);
        }
    }
    // Without a user's rider among those racing, the rank keeps its last value.
    if (const int index = PlayerIndex(); index >= 0)
        playerRank = index + 1;
}

int CSGameControl::PlayerIndex() const {
    for (std::size_t i = 0; i < RiderCount(); ++i)
        if (dynamic_cast<const CSPlayerControl*>(playerControls[i].get()))
            return static_cast<int>(i);
    return -1;
}

std::string CSGameControl::GetGameTime() const {
    return gamekit::CommonGlobal::SetTimeFormatMS(static_cast<float>(iGameTime));
}

void CSGameControl::GameOver() {
    CSGameGlobal::gameOver = true;
    // Stops the clock, the riders' steps and the display's own updates, which is why the display
    // is refreshed by hand below.
    CSGameGlobal::gameStart = false;
    // The rider that ends the race moved after this frame's ranking: rank once more, so that the
    // sound and the end table agree with the finish.
    SetRank();
    if (CSAudioControl* audio = CSAudioControl::Instance.get()) {
        audio->StopBGM(0);
        if (playerRank == 1)
            audio->PlayWin();
        else
            audio->PlayLose();
    }
    if (CSGameUIControl* ui = CSGameUIControl::Instance.get()) {
        // The display stops with the race: it shows the finish (the full bar, 5000) before it stops.
        ui->UpdateGameInfo();
        ui->UpdateRankView();
        ui->ShowEndView();
    }
}

void CSGameControl::BackToSelect() {
    // Must be stored before the load, as the loading scene opens the scene named here.
    CSGameGlobal::gameSceneName = kSelectScene;
    engine::SceneManager::LoadScene(kLoadingScene);
}

std::vector<std::string> CSGameControl::DrawNames(std::span<const std::string> names, std::size_t count) {
    std::vector<std::string> distinct;
    for (const std::string& name : names)
        if (std::find(distinct.begin(), distinct.end(), name) == distinct.end())
            distinct.push_back(name);
    // The loop below ends only because it never wants more than the distinct texts; an empty list
    // gives 0 and is not indexed.
    const std::size_t wanted = std::min(count, distinct.size());
    std::vector<std::string> drawn;
    while (drawn.size() < wanted) {
        // Draws from the full list, not from distinct, to keep the weight of repeats: a text
        // listed twice among 31 has 2 chances in 31 on the first draw. Texts already drawn are
        // skipped.
        const std::string& name =
            names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
        if (std::find(drawn.begin(), drawn.end(), name) == drawn.end())
            drawn.push_back(name);
    }
    return drawn;
}

std::size_t CSGameControl::RiderCount() const {
    // A negative playerCount counts as 0, and the list's size bounds it, so callers can index
    // below the result.
    return std::min(playerControls.size(), static_cast<std::size_t>(std::max(playerCount, 0)));
}

}  // namespace citycycling
