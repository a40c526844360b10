#pragma once
// The touch buttons of the create-room form: the two mode buttons, the target buttons of each
// mode, the scene buttons (each carries both scene components, so that the highlight, the scene
// sent and the race's scene agree), and the create and back buttons. Each hands its choice to the
// form, which keeps the highlights.

#include <cstdint>

#include "app/kit/KelvoButtonBase.h"
#include "games/rooms/cycling/CCClientData.h"

namespace cyclingrooms {

class CCButtonSelectMode : public KelvoButtonBase {
public:
    std::int32_t id = 0;  // CCMode

    void DoOnClick() override;
};

class CCButtonSelectTarget : public KelvoButtonBase {
public:
    CCMode type = CCMode::Time;
    std::int32_t id = 0;  // 0-5 within the mode's targets

    void DoOnClick() override;
};

class CCButtonSelectScene : public KelvoButtonBase {
public:
    std::int32_t id = 0;

    void DoOnClick() override;
};

class CCSelectSceneButton : public KelvoButtonBase {
public:
    std::int32_t sceneid = 0;

    void DoOnClick() override;
};

class CCCreateRoomButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

class CCCreateRoomBackButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace cyclingrooms
