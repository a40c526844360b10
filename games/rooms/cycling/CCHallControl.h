#pragma once
// The hall panel of the cycling hall scene: the server's rooms five to a page, asked for every
// 5 s while connected; a waiting room's row joins it; the create button opens the create form;
// the keys A and D move the selection over the create button and the rows (across pages), Space
// takes the selected one, Escape leaves the cycling rooms. The client hands it the arrival of a
// room list, the acceptance of the user's join and a refused join (shown once as a tip).
//
// Each row has the children "RoomID", "RoomName", "RoomMode", "PeopleCount" (labels), "Status"
// and "BgSprite" (sprites; the background carries the row's CCRoomButton).

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"
#include "games/rooms/cycling/CCClientData.h"

namespace cyclingrooms {

class CCHallControl : public engine::Component {
public:
    static constexpr int kRows = 5;
    static constexpr float kRefreshPeriod = 5;
    static constexpr float kBackDelay = 1;
    static constexpr const char* kBackScene = "BikeCompetionSelectScene";
    static constexpr const char* kCreateSprite = "chuangjian";
    static constexpr const char* kCreateSelectedSprite = "chuangjian1";
    static constexpr const char* kRowSprite = "liebiao";
    static constexpr const char* kRowSelectedSprite = "liebiao1";
    static constexpr const char* kRacingSprite = "youxi";
    static constexpr const char* kWaitingSprite = "dengdai";

    static inline engine::InstanceSlot<CCHallControl> Instance;
    // Keyboard selection: -1 the create button, 0-4 a row of the page.
    static std::int32_t buttonID;
    static std::int32_t pageId;
    static std::int32_t pageMax;  // the last page, from 0

    engine::Ref<engine::GameObject> createRoomView;
    engine::Ref<engine::GameObject> roomView;
    std::array<engine::Ref<engine::GameObject>, kRows> roomList5;
    engine::Ref<engine::UISprite> btnCreateRoom;
    bool refreshRoom = false;
    bool inRoom = false;
    std::int32_t errorNum = -1;
    float refreshTime = 0;
    std::int32_t lastButtonID = -1;
    std::int32_t lastPageId = 0;
    std::int32_t curPageCount = 0;

    static void ResetToDefaults();

    // Joins the room at that place of the client's room list, if the list has it.
    void SendInRoom(std::int32_t index);
    void ToRoom();
    void ToCreateRoom();
    // The page buttons: the next page, or the previous one.
    void ChangePage(bool isAdd);
    // Leaves the cycling rooms when the client exists: the client goes at once, the menu in 1 s.
    void BackToApp();
    void SetSelectState(std::int32_t index);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestRoomsWhenDue();
    void DrawRows();
    void DrawRoom(engine::GameObject& row, std::int32_t r, std::int32_t k,
                  const ClientData::CCRoomData& room);
    void Keys();
    void DrawSelection();
    void ShowError();
    void LoadAppScene();
    static void DestroyClient();
};

}  // namespace cyclingrooms
