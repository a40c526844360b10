/*
 * Runs the room panel by flags: the client's confirmations only set outRoom or startGame, and
 * Update acts on them in the next frame, leaving the room before redrawing and redrawing before
 * loading the race. The members come from the client's shared roomplayerList, which this panel
 * requests every second, draws and clears but does not fill. Requests are dropped silently while
 * no client instance exists.
 */
#pragma once
// The members of RoomControl; only the family's source that instantiates it includes this.

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LabelMarkup.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/common/RoomControl.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/SceneControl.h"

namespace rooms {

template <class Family>
void RoomControl<Family>::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    table.Add("SendStartGame", &RoomControl::SendStartGame);
    table.Add("SendOutRoom", &RoomControl::SendOutRoom);
    // InvokeRepeating in OnEnable finds the method by this name; without the entry the member list
    // would not be requested.
    table.Add("RefreshRoomPlayers", &RoomControl::RefreshRoomPlayers);
}

template <class Family>
void RoomControl<Family>::Awake() {
    Instance.Set(this);
}

template <class Family>
void RoomControl<Family>::OnDestroy() {
    Instance.Clear(this);
}

template <class Family>
void RoomControl<Family>::OnEnable() {
    // Clears what an earlier room left behind before the first drawing, so its members do not
    // appear here. The seats stay empty until the first answer; the request for it goes out
    // without delay.
    refresh = false;
    outRoom = false;
    startGame = false;
    Family::Client::roomplayerList.clear();
    // Pads to two digits: room 7 shows as "07".
    if (roomidLabel)
        roomidLabel->SetText(engine::text::Padded(Family::Global::myRoomInfo.roomid, 2));
    DrawSeats();
    InvokeRepeating("RefreshRoomPlayers", 0, kRefreshPeriod);
}

template <class Family>
void RoomControl<Family>::OnDisable() {
    CancelInvoke("RefreshRoomPlayers");
}

template <class Family>
void RoomControl<Family>::Update() {
    // The flag stays set until OnEnable clears it, so a frame without a scene control is followed
    // by another try.
    if (outRoom) {
        Family::Client::roomplayerList.clear();
        if (auto* scene = Family::SceneControl::Instance.get())
            scene->ShowHall();
    }
    if (refresh) {
        refresh = false;
        DrawSeats();
    }
    if (startGame) {
        // Reset before loading, so that one confirmation loads the race once.
        startGame = false;
        LoadRace();
    }
}

template <class Family>
void RoomControl<Family>::SendStartGame() {
    if (auto* client = Family::Client::Instance.get())
        client->SendRoomStartMsg(Family::Global::myRoomInfo.roomid);
}

template <class Family>
void RoomControl<Family>::SendOutRoom() {
    if (auto* client = Family::Client::Instance.get())
        client->SendOutRoomMsg();
}

template <class Family>
void RoomControl<Family>::RefreshRoomPlayers() {
    if (auto* client = Family::Client::Instance.get())
        client->SendRoomPlayerMsg();
}

template <class Family>
void RoomControl<Family>::OutRoomSuccess() {
    outRoom = true;
}

template <class Family>
void RoomControl<Family>::StartGameSuccess() {
    startGame = true;
}

template <class Family>
void RoomControl<Family>::SetRPNameLabels() {
    // The argument true includes inactive objects, which matters because empty seats are hidden. A
    // missing seat gets a null label, which DrawSeats skips.
    for (std::size_t s = 0; s < roomPlayers.size(); ++s)
        rpnameLabels[s] =
            roomPlayers[s] ? roomPlayers[s]->GetComponentInChildren<engine::UILabel>(true) : nullptr;
}

template <class Family>
void RoomControl<Family>::DrawSeats() {
    const auto& members = Family::Client::roomplayerList;  // in seat order
    // Member s sits in seat s: with two members, seats 0 and 1 show and seats 2 to 5 are hidden.
    // Members beyond the sixth are not drawn.
    for (std::size_t s = 0; s < roomPlayers.size(); ++s) {
        engine::GameObject* seat = roomPlayers[s].get();
        if (!seat)
            continue;
        const bool taken = s < members.size();
        if (taken) {
            const std::string& name = members[s].username;
            // Escaped so that markup characters in a user's name appear as text instead of
            // formatting the label.
            if (rpnameLabels[s])
                rpnameLabels[s]->SetText(engine::LabelMarkup::Escape(name));
            engine::Log::Info(Family::kTag, std::to_string(s) + " ,name = " + name);
        }
        seat->SetActive(taken);
    }
    // Only the owner may start: a user who owned an earlier room, or whose room has a new owner
    // now, sees the button as the seats are.
    if (btnStart)
        btnStart->SetActive(!members.empty() && IsOwnUser(members.front().userid));
}

template <class Family>
void RoomControl<Family>::LoadRace() {
    // Both values are set before LoadScene, so that they are in place when the loading scene
    // starts.
    Family::Global::gameSceneName = RoomScenes::kLoading;
    // The loading scene picks the room race, never the single-player race.
    BJSSTLoading::isDanRenGame = false;
    engine::SceneManager::LoadScene(RoomScenes::kLoading);
}

}  // namespace rooms
