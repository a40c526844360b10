#pragma once
// The controls of the lobby, each a button that calls one operation of the lobby's screens: leave
// for the application scene, open and close the create-room panel, create a room with one target,
// ask for the room list again (at most every `interval` seconds), turn the page, leave the room,
// start the race.

#include <cstdint>

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/common/RoomRaceGlobal.h"

namespace rooms {

template <class Family>
class ButtonExit : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

template <class Family>
class ButtonCreateRoom : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Shows its panel when it is hidden and hides it when it is shown; nothing without one.
class ButtonCancelCreateRoom : public KelvoButtonBase {
public:
    engine::Ref<engine::GameObject> obj;

    void DoOnClick() override;
};

template <class Family>
class ButtonTarget : public KelvoButtonBase {
public:
    TargetMode targetMode = TargetMode::Distance;
    std::int32_t targetValue = 0;

    void DoOnClick() override;
};

// Asks for the room list, then rests (disabled) for `interval` seconds.
template <class Family>
class ButtonFlush : public KelvoButtonBase {
public:
    float interval = 5;

    void DoOnClick() override;
    void ResetButton();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
};

// The two page buttons, each with a type of its own. The previous-page button turns the page on
// when its type is Previous; the next-page button turns it on when its type is Next.
template <class Family>
class ButtonLastPage : public KelvoButtonBase {
public:
    enum class Type { Previous = 0, Next = 1 };
    Type type = Type::Previous;

    void DoOnClick() override;
};

template <class Family>
class ButtonNextPage : public KelvoButtonBase {
public:
    enum class Type { Previous = 0, Next = 1 };
    Type type = Type::Next;

    void DoOnClick() override;
};

template <class Family>
class ButtonOutRoom : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

template <class Family>
class ButtonStartGame : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace rooms
