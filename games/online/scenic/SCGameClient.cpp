/*
 * Links the ride scene to the rider list that the server messages fill. InitData empties the list
 * and its queues and asks the server for the riders; each frame then sends the own pose if it is
 * due, creates queued riders, removes one that left and moves the rest. SCNetGlobal holds the
 * shared lists, while playerObj in each entry ties a rider to its scene object.
 */
#include "games/online/scenic/SCGameClient.h"

#include <algorithm>

#include "device/KelvoGlobal.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCGlobal.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "games/online/scenic/SCNetPlayerControl.h"
#include "games/online/scenic/SCPlayerControl.h"

namespace scenic {

void SCGameClient::Start() {
    InitData();
}

// The lists are cleared before the request, so entries and queued ids from an earlier ride cannot
// mix with the answer. With curTime at 0 and lastTime at 1, the first pose is due about 1.1 s into
// the scene.
void SCGameClient::InitData() {
    curTime = 0;
    lastTime = 1;
    SCNetGlobal::userlist.clear();
    SCNetGlobal::addlist.clear();
    SCNetGlobal::deletelist.clear();
    if (SCClient* client = SCClient::Instance.get())
        client->SendGetPlayerDataMsg();
}

void SCGameClient::Update() {
    UpdateMyPlayer();
    // Adding comes before moving, so a new rider gets its pose and animation in the same frame;
    // removal comes before moving, so a rider that left is not moved again.
    AddUser();
    DeleteUser();
    UpdateNetPlayer();
}

void SCGameClient::UpdateMyPlayer() {
    curTime += engine::Time::deltaTime();
    if (curTime - lastTime >= kSendInterval) {
        SendGameData();
        // Counts from the actual time of this check, not from the planned one: with frames of 0.04
        // s a check comes every third frame, 0.12 s apart.
        lastTime = curTime;
    }
}

void SCGameClient::SendGameData() {
    SCClient* client = SCClient::Instance.get();
    // Returns before lastPos and lastRot change, so a pose that could not be sent still counts as
    // new at the next check.
    if (!client || !client->connected() || !playerTrans || !playerTrans->activeInHierarchy())
        return;
    const engine::Transform& rider = playerTrans->transform();
    if (rider.position() == lastPos && rider.rotation() == lastRot)
        return;
    const auto* player = playerTrans->GetComponent<SCPlayerControl>();
    client->SendGameDataMsg(rider.position(), rider.rotation(), player ? player->animationID : 0,
                            KelvoGlobal::playerStatistics.Distance, SCGlobal::power);
    lastPos = rider.position();
    lastRot = rider.rotation();
}

void SCGameClient::AddUser() {
    for (SCClientData::UserData& user : SCNetGlobal::userlist) {
        auto queued = std::find(SCNetGlobal::addlist.begin(), SCNetGlobal::addlist.end(), user.userid);
        if (queued == SCNetGlobal::addlist.end())
            continue;
        // Taken off the queue before the object is made, so a template that cannot be instantiated
        // is not tried again every frame. The rider then stays in the list without an object.
        SCNetGlobal::addlist.erase(queued);
        engine::GameObject* made = engine::Templates::Instantiate(netPlayerTemplate, netPlayerParent.get());
        if (!made)
            continue;
        // Pose, name and model are set before the object is activated.
        made->transform().SetPosition(user.position);
        made->transform().SetRotation(user.rotation);
        if (auto* rider = made->GetComponent<SCNetPlayerControl>())
            rider->InitPlayer(user.username, user.model);
        made->SetActive(true);
        user.playerObj = made;
        engine::Log::Info("scenic", "userList.Add playerId:" + std::to_string(user.userid));
    }
}

void SCGameClient::DeleteUser() {
    auto& users = SCNetGlobal::userlist;
    auto& queued = SCNetGlobal::deletelist;
    // Finds the first listed rider, in list order, whose id is queued. Only that one is removed,
    // so three departures take three frames.
    const auto found = std::find_if(users.begin(), users.end(), [&](const SCClientData::UserData& user) {
        return std::find(queued.begin(), queued.end(), user.userid) != queued.end();
    });
    if (found == users.end())
        return;
    // Copied because erasing the entry invalidates the iterator, and the id is still needed for
    // the queue and the log.
    const std::int32_t userid = found->userid;
    if (found->playerObj)
        engine::Destroy(found->playerObj.get());
    users.erase(found);
    queued.erase(std::find(queued.begin(), queued.end(), userid));
    engine::Log::Info("scenic", "userList.Remove playerId:" + std::to_string(userid));
}

void SCGameClient::UpdateNetPlayer() {
    for (SCClientData::UserData& user : SCNetGlobal::userlist) {
        auto* rider = user.playerObj ? user.playerObj->GetComponent<SCNetPlayerControl>() : nullptr;
        if (!rider)
            continue;
        rider->UpdatePosition(user.position);
        rider->UpdateRotation(user.rotation);
        // The animation is handed over only when its id changes, not every frame. Both ids start
        // at 0, so a new rider with animation 0 gets no call.
        if (user.animationid != user.lastanimationid) {
            rider->animationID = user.animationid;
            rider->BikeAnimation(user.animationid);
            user.lastanimationid = user.animationid;
        }
    }
}

}  // namespace scenic
