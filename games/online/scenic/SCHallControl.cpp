/*
 * Runs the hall from selection to ride: selecting a scene clears the count and marks it as wanted,
 * and Update sends the request once the client is connected. StartGame stores the scene id, tells
 * the client and loads the scene. The client survives a started ride but is destroyed when the
 * user goes back.
 */
#include "games/online/scenic/SCHallControl.h"

#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCNetGlobal.h"

namespace scenic {
namespace {

constexpr const char* kMountainRoad = "20210330mountain road_1";

}  // namespace

void SCHallControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Back", &SCHallControl::Back);
}

void SCHallControl::Awake() {
    Instance.Set(this);
}

void SCHallControl::OnDestroy() {
    Instance.Clear(this);
}

void SCHallControl::Start() {
    gameScenes = {kMountainRoad, "", "", ""};
    SCNetGlobal::userlist.clear();
    // Must come before SelectGame(0), which returns early when the id is already selected and
    // would then request no count.
    gameID = -1;
    SelectGame(0);
    // The scenic client of an earlier visit outlives its rides; another family's "Client" object
    // that has not gone yet is left alone.
    if (SCClient* client = SCClient::Instance.get())
        clientObj = &client->gameObject();
    else
        clientObj = engine::Templates::Instantiate(clientTemplate);
}

void SCHallControl::SelectGame(std::int32_t sceneid) {
    if (sceneid == gameID)
        return;
    gameID = sceneid;
    if (gameSprite)
        gameSprite->SetSpriteName(kSceneSprite);
    onlineCount = 0;
    getOnline = true;
}

void SCHallControl::Update() {
    SCClient* client = SCClient::Instance.get();
    if (getOnline && client && client->connected()) {
        // Cleared before sending, so one selection sends one request; until the connection is up
        // the flag stays set and is tried again next frame.
        getOnline = false;
        client->SendGetOnlineuserMsg(gameID);
    }
    if (onlineLabel)
        onlineLabel->SetText("目前有" + std::to_string(onlineCount) + "在线");
}

bool SCHallControl::StartGame() {
    if (gameID < 0 || gameID >= static_cast<std::int32_t>(gameScenes.size()) || gameScenes[gameID].empty())
        return false;
    // Stored before the scene changes, because the ride's backend requests take their scene id
    // from here.
    SCNetGlobal::sceneID = gameID;
    if (SCClient* client = SCClient::Instance.get())
        client->SendInGameDataMsg();
    engine::SceneManager::LoadScene(gameScenes[gameID]);
    return true;
}

void SCHallControl::Back() {
    if (SCClient* client = SCClient::Instance.get())
        engine::Destroy(client->gameObject());
    engine::SceneManager::LoadScene(kBackScene);
}

}  // namespace scenic
