#pragma once
// The hall panel of the lobby: the open rooms, eight rows a page, asked for 3 s after the panel
// opens and every 5 s after; a row's click joins its room; a refused join shows its text for 3 s.
// The room-race client hands it the arrival of a room list, the acceptance of the user's join and
// a refused join.
//
// Each row has the children "LabelRoomId" (the room number, two digits at least), "LabelTarget"
// (the target and its unit: "M" metres or "Min" minutes), "LabelCount" (the members) and
// "SpriteRoomBG" (the row's picture: "dengdaizhong" waiting, "youxi" racing), which carries the
// row's ButtonInRoom.

#include <array>
#include <cstdint>
#include <string>

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/common/RoomRaceRecords.h"

namespace rooms {

template <class Family>
class HallControl : public engine::Component {
public:
    static constexpr int kRows = 8;
    static constexpr float kFirstRefresh = 3;
    static constexpr float kRefreshPeriod = 5;
    static constexpr const char* kWaitingSprite = "dengdaizhong";
    static constexpr const char* kRacingSprite = "youxi";

    static inline engine::InstanceSlot<HallControl> Instance;

    std::array<engine::Ref<engine::GameObject>, kRows> roomButtons;
    std::int32_t page = 0;
    bool updateRooms = false;  // redraw the room rows
    bool toRoom = false;       // the server has accepted the user into a room
    std::string failMsg;       // a refused join's text, to show
    engine::Ref<engine::GameObject> failObj;
    engine::Ref<engine::UILabel> failLabel;
    float showLength = 3;  // seconds the failure notice stays

    void ShowCreateRoomView();
    // One page on (next) or back, within the list; the rows are drawn again.
    void ChangePage(bool next);
    void RefreshRoomList();
    // The room becomes the user's (with the target statics) and the join is asked for.
    void SendInRoom(std::int32_t roomid);
    // A new room list: redraw from the first page.
    void UpdateRoomInfo();
    // The server has accepted the user's join.
    void InRoomSuccess();
    void InRoomFail(const std::string& msg);
    void ClearFailMsg();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawRows();
    void DrawRoom(engine::GameObject& row, const RoomData& room);
    void ShowFailure();
};

// A row of the hall: its click sets the target statics to its room's and joins the room.
template <class Family>
class ButtonInRoom : public KelvoButtonBase {
public:
    std::int32_t roomid = 0;
    std::int32_t targetValue = 0;
    std::int32_t targetMode = 0;

    void DoOnClick() override;
};

}  // namespace rooms
