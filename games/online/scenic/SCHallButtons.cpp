#include "games/online/scenic/SCHallButtons.h"

#include "games/online/scenic/SCHallControl.h"

namespace scenic {

void SCSelectSceneButton::DoOnClick() {
    if (auto* hall = SCHallControl::Instance.get())
        hall->SelectGame(sceneID);
}

void SCStartGameButton::DoOnClick() {
    auto* hall = SCHallControl::Instance.get();
    // Disabled once the ride starts, so that it starts once.
    if (hall && hall->StartGame())
        SetIsEnabled(false);
}

}  // namespace scenic
