/*
 * Runs the lobby from opening to leaving: Start obtains the client, shows the hall and then a tip
 * left by an earlier race, and BackToPlatfrom ends the client and schedules the scene change. The
 * client is reached through its own Instance when leaving, but destroyed through the ClientObj
 * stored by Start.
 */
#pragma once
// The members of SceneControl; only the family's source that instantiates it includes this.

#include "app/kit/TipsControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/SceneControl.h"

namespace rooms {

template <class Family>
std::string SceneControl<Family>::tipOnReturn;

template <class Family>
void SceneControl<Family>::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    // Invoke finds methods by these strings, so the second must stay equal to the one used in
    // BackToPlatfrom.
    table.Add("BackToPlatfrom", &SceneControl::BackToPlatfrom);
    table.Add("LoadPlatformScene", &SceneControl::LoadPlatformScene);
}

template <class Family>
void SceneControl<Family>::Awake() {
    Instance.Set(this);
}

template <class Family>
void SceneControl<Family>::OnDestroy() {
    Instance.Clear(this);
}

template <class Family>
void SceneControl<Family>::Start() {
    if (auto* client = Family::Client::FindOrCreate(clientTemplate))
        ClientObj = &client->gameObject();
    ShowHall();
    if (!tipOnReturn.empty()) {
        TipsControl::Tip(tipOnReturn);
        // The tip is static and outlives the scene, so without this it would appear again each
        // time the lobby opens.
        tipOnReturn.clear();
    }
}

template <class Family>
void SceneControl<Family>::Update() {
    KelvoDeviceAndroid::GetKeyData();
}

template <class Family>
void SceneControl<Family>::BackToPlatfrom() {
    if (auto* client = Family::Client::Instance.get())
        client->EndClient();
    Invoke("LoadPlatformScene", kLeaveDelay);
}

template <class Family>
void SceneControl<Family>::LoadPlatformScene() {
    engine::Destroy(ClientObj.get());
    engine::SceneManager::LoadScene(RoomScenes::kApplication);
}

// Touches only its own panel, so the hall stays visible beneath it only if it was already shown.
template <class Family>
void SceneControl<Family>::ShowCreateRoom() {
    if (createRoomControl)
        createRoomControl->SetActive(true);
}

// Sets all three panels on each call, so showing one also hides the others: ShowRoom passes false,
// false, true. A panel that is not assigned is skipped.
template <class Family>
void SceneControl<Family>::ShowPanels(bool hall, bool create, bool room) {
    if (hallControl)
        hallControl->SetActive(hall);
    if (createRoomControl)
        createRoomControl->SetActive(create);
    if (roomControl)
        roomControl->SetActive(room);
}

}  // namespace rooms
