/*
 * Carries a room creation from the chosen target to the panel switch: CreateRoom stores the target
 * and sends the request, CreateRoomSuccess remembers the room and raises toRoom, and Update acts
 * on that flag.
 */
#pragma once
// The members of CreateRoomControl; only the family's source that instantiates it includes this.

#include "engine/core/Log.h"
#include "games/rooms/common/CreateRoomControl.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/SceneControl.h"

namespace rooms {

template <class Family>
void CreateRoomControl<Family>::Awake() {
    Instance.Set(this);
}

template <class Family>
void CreateRoomControl<Family>::OnDestroy() {
    Instance.Clear(this);
}

template <class Family>
void CreateRoomControl<Family>::OnEnable() {
    // A flag left from an earlier creation would switch to the room panel as soon as this one
    // opened again.
    toRoom = false;
}

template <class Family>
void CreateRoomControl<Family>::Update() {
    // The flag is not lowered here, so ShowRoom is called every frame until this panel stops
    // updating; a scene control that is missing at first merely delays the switch.
    if (!toRoom)
        return;
    if (auto* scene = Family::SceneControl::Instance.get())
        scene->ShowRoom();
}

template <class Family>
void CreateRoomControl<Family>::CreateRoom(TargetMode mode, std::int32_t value) {
    // Stored before the request, because the confirmation hands CreateRoomSuccess a room id and no
    // target.
    Family::Global::targetMode = mode;
    Family::Global::targetValue = value;
    if (auto* client = Family::Client::Instance.get())
        client->SendCreateRoomMsg(static_cast<std::int32_t>(mode), value, kSceneId, kSeats);
}

template <class Family>
void CreateRoomControl<Family>::SetTargetValues(const std::string& mode, std::int32_t value) {
    if (mode == "Distance")
        distanceTargets.push_back(value);
    else if (mode == "Time")
        timeTargets.push_back(value);
}

template <class Family>
void CreateRoomControl<Family>::CreateRoomSuccess(std::int32_t roomid) {
    Family::Global::RememberRoom(roomid);
    toRoom = true;
}

template <class Family>
void CreateRoomControl<Family>::CreateRoomFail() {
    engine::Log::Info(Family::kTag, "CreateRoomFail");
}

}  // namespace rooms
