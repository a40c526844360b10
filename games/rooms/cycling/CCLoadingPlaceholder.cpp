/*
 * Offers one way out, BackToHall, reached by Escape or by its registered name.
 */
#include "games/rooms/cycling/CCLoadingPlaceholder.h"

#include "engine/core/Input.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "games/rooms/cycling/CCClient.h"

namespace cyclingrooms {

void CCLoadingPlaceholder::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("BackToHall", &CCLoadingPlaceholder::BackToHall);
}

void CCLoadingPlaceholder::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        BackToHall();
}

void CCLoadingPlaceholder::BackToHall() {
    // The leave message goes out before the scene changes. The client object is not destroyed
    // here, and without one only the scene is loaded.
    if (auto* client = CCClient::Instance.get())
        client->SendOutRoomMsg();
    engine::SceneManager::LoadScene("CCHallScene");
}

}  // namespace cyclingrooms
