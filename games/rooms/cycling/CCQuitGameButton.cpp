/*
 * Decides from the race flags, the mode and the end panel's state whether a click leaves or hands
 * in the finish; without a HUD it leaves.
 */
#include "games/rooms/cycling/CCQuitGameButton.h"

#include "games/rooms/cycling/CCGameClient.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCGameUIControl.h"

namespace cyclingrooms {

void CCQuitGameButton::DoOnClick() {
    CCGameControl* game = CCGameControl::Instance.get();
    if (!game)
        return;
    CCGameUIControl* ui = CCGameUIControl::Instance.get();
    const bool raceHasRun = CCGameGlobal::gameStart || CCGameGlobal::gameOver;
    if (!raceHasRun || CCGameGlobal::mode != CCMode::Distance || !ui || ui->showEnd) {
        game->QuitGame();
        return;
    }
    if (!game->multiSendOver && game->gameClient)
        game->gameClient->SendGameOver();
    // Both flags are set even if there was no client to send through.
    game->multiSendOver = true;
    game->multiGetOver = true;
    ui->showEnd = true;
}

}  // namespace cyclingrooms
