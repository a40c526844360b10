/*
 * Provides the scene with a single client object and polls the device's keys each frame.
 */
#include "games/rooms/cycling/CCInitControl.h"

#include "device/KelvoDeviceAndroid.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "games/rooms/cycling/CCClient.h"

namespace cyclingrooms {

void CCInitControl::Start() {
    if (engine::GameObject::Find(CCClient::kObjectName) || !engine::Templates::Has(ClientObj))
        return;
    // The name must be set here, because the check above and the hall's DestroyClient find the
    // client by it.
    if (engine::GameObject* client = engine::Templates::Instantiate(ClientObj))
        client->SetName(CCClient::kObjectName);
}

void CCInitControl::Update() {
    KelvoDeviceAndroid::GetKeyData();
}

}  // namespace cyclingrooms
