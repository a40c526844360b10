#pragma once
// The older race's exit button: its click, or the Escape key in any frame, leaves the race
// (BGDRGameControl.BackToHall: OUTROOM, then the lobby).

#include "app/kit/KelvoButtonBase.h"

namespace olderrowing {

class BGDRButtonExitGame : public KelvoButtonBase {
public:
    void DoOnClick() override;

protected:
    void Update() override;
};

}  // namespace olderrowing
