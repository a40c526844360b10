#pragma once
// The buttons of the cycling hall: a room row, the page buttons, the create button, the back
// button, the search button (no search field; it does nothing) and the message box's close button.

#include <cstdint>

#include "app/kit/KelvoButtonBase.h"

namespace cyclingrooms {

class CCRoomButton : public KelvoButtonBase {
public:
    std::int32_t index = 0;  // the room's place in the client's room list

    void DoOnClick() override;
};

class CCButtonPage : public KelvoButtonBase {
public:
    bool isAdd = true;  // true: the next page; false: the previous one

    void DoOnClick() override;
};

class CCToCreateRoomButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

class CCHallBackButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

class CCSearchRoomButton : public KelvoButtonBase {
public:
    void DoOnClick() override {}
};

class CCCloseTipButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace cyclingrooms
