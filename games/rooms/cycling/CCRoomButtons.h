#pragma once
// The buttons of the cycling room view: the host's start and the leave button.

#include "app/kit/KelvoButtonBase.h"

namespace cyclingrooms {

class CCStartGameButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

class CCOutRoomButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace cyclingrooms
