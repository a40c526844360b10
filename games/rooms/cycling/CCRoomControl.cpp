/*
 * Shows the room the user has joined and turns flags into view changes once per frame. OnEnable
 * fills the labels from CCGameGlobal::myRoomInfo, empties the member list and starts the repeating
 * member request. Update then consumes userUpdate, userRefresh, startGame and errorNum. Members
 * are drawn from CCClient::roomplayerList, whose first entry decides whether the user is the host,
 * and that in turn gates StartRoom.
 */
#include "games/rooms/cycling/CCRoomControl.h"

#include <algorithm>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/LabelMarkup.h"
#include "games/rooms/common/RoomMembers.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCProtocolCommand.h"
#include "games/rooms/cycling/CCTipsControl.h"

namespace cyclingrooms {
namespace {

constexpr std::int32_t kSecondsPerMinute = 60;

// A distance target is printed as it is. For other modes it counts as seconds, so 1800 gives
// "30分钟" and a part minute is cut off.
std::string TargetText(const CCGameGlobal::RoomInfo& room) {
    if (room.mode == static_cast<std::int32_t>(CCMode::Distance))
        return std::to_string(room.target) + "公里";
    return std::to_string(room.target / kSecondsPerMinute) + "分钟";
}

}  // namespace

void CCRoomControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("TimedRefreshUsers", &CCRoomControl::TimedRefreshUsers);
}

void CCRoomControl::Awake() {
    if (!Instance)
        Instance.Set(this);
}

void CCRoomControl::OnDestroy() {
    Instance.Clear(this);
}

void CCRoomControl::OnEnable() {
    const CCGameGlobal::RoomInfo& room = CCGameGlobal::myRoomInfo;
    CCGameGlobal::mode = static_cast<CCMode>(room.mode);
    CCGameGlobal::target = room.target;
    if (roomnameLabel)
        roomnameLabel->SetText(engine::LabelMarkup::Escape(room.roomname));
    if (targetLabel)
        targetLabel->SetText(TargetText(room));
    // Scene ids count from 0 and the sprite names from 1, so sceneid 0 shows "1-1".
    if (sceneSprite)
        sceneSprite->SetSpriteName(std::to_string(room.sceneid + 1) + "-1");
    if (countLabel)
        countLabel->SetText("0/" + std::to_string(kSeats));
    for (auto& label : usernameLabels)
        if (label)
            label->SetText("");
    userRefresh = true;
    CCClient::roomplayerList.clear();
    InvokeRepeating("TimedRefreshUsers", 0, kRefreshPeriod);
}

void CCRoomControl::OnDisable() {
    CancelInvoke("TimedRefreshUsers");
}

void CCRoomControl::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (userUpdate) {
        // Each flag is cleared before its work is done, so a request raised meanwhile survives to
        // the next frame.
        userUpdate = false;
        TimedRefreshUsers();
    }
    if (userRefresh) {
        userRefresh = false;
        DrawMembers();
    }
    if (startGame) {
        CancelInvoke("TimedRefreshUsers");
        startGame = false;
        engine::SceneManager::LoadScene(kLoadingScene);
    }
    if (errorNum == CCProtocolCommand::EPT_ROOMPLAYERSTART_FAIL)
        if (auto* tips = CCTipsControl::Instance.get())
            tips->ShowTips("开始游戏失败");
    // Reset every frame whatever the code was, so one failure gives one message.
    errorNum = -1;
    if (Input::GetKeyDown(KeyCode::Space))
        StartRoom();
    else if (Input::GetKeyDown(KeyCode::Escape))
        OutRoom();
}

void CCRoomControl::DrawMembers() {
    const auto& members = CCClient::roomplayerList;
    // A list longer than kSeats is drawn as 8/8 and the extra members are left out.
    const auto n = std::min<std::size_t>(members.size(), kSeats);
    if (countLabel)
        countLabel->SetText(std::to_string(n) + "/" + std::to_string(kSeats));
    for (std::size_t i = 0; i < kSeats; ++i) {
        engine::UILabel* label = usernameLabels[i].get();
        if (!label)
            continue;
        label->SetText(i < n ? engine::LabelMarkup::Escape(members[i].username) : "");
        label->gameObject().SetActive(i < n);
    }
    // The front member is the host. An empty list tells nothing about that, so the button and the
    // sign stay as they are.
    if (!members.empty())
        ShowHost(rooms::IsOwnUser(members.front().userid));
}

void CCRoomControl::ShowHost(bool host) {
    if (host) {
        // An active button means the host view is already up, so repeated draws stop here. The
        // button must start hidden, or isHost would not get set.
        if (btnStart && btnStart->activeSelf())
            return;
        if (waitSprite)
            waitSprite->SetActive(false);
        if (btnStart) {
            btnStart->SetActive(true);
            if (auto* picture = btnStart->GetComponent<engine::UISprite>())
                picture->SetSpriteName(kStartSprite);
        }
        isHost = true;
        return;
    }
    if (waitSprite && waitSprite->activeSelf())
        return;
    if (btnStart)
        btnStart->SetActive(false);
    if (waitSprite)
        waitSprite->SetActive(true);
    isHost = false;
}

void CCRoomControl::OutRoom() {
    if (auto* client = CCClient::Instance.get())
        client->SendOutRoomMsg();
    if (panelHall)
        panelHall->SetActive(true);
    gameObject().SetActive(false);
}

void CCRoomControl::TimedRefreshUsers() {
    if (auto* client = CCClient::Instance.get())
        client->SendRoomPlayerMsg();
}

void CCRoomControl::StartRoom() {
    // The Space key leads here for every member, so hiding the button is not enough and the host
    // check is needed.
    if (!isHost)
        return;
    if (auto* client = CCClient::Instance.get())
        client->SendRoomStartMsg(CCGameGlobal::myRoomInfo.roomid);
}

}  // namespace cyclingrooms
