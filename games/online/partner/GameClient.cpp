/*
 * Keeps the remote avatars in step with Client::userList and reports the own pose in the other
 * direction. The received messages are applied before anything else in the frame, so the later
 * steps work on the lists as those messages left them. The two id queues carry the work between
 * the halves: an id stays queued until a user with that id is in the list and has been handled. A
 * new connection starts from an empty list, and on it the own record goes out before any pose.
 */
#include "games/online/partner/GameClient.h"

#include <algorithm>
#include <cmath>

#include "app/state/AppGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UILabel.h"
#include "games/online/partner/Client.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/NetPlayerControl.h"
#include "games/online/partner/PlayerControler.h"
#include "games/online/partner/TamsuGlobal.h"

namespace partner {
namespace {

const engine::ResetHook resetGameClient{&GameClient::ResetToDefaults};

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Remove(std::vector<std::int32_t>& ids, std::int32_t id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// The template and body a received model code shows: codes 0 to 39 as they are (type m / 10,
// gender digit m mod 10); any other code a boat with the first body.
struct ShownModel {
    int type = 1;
    int gender = 0;
};

ShownModel ShowModel(std::int16_t model) {
    // Code 21 gives type 2 and gender digit 1. The bounds also keep the type a valid index into
    // NetPlayers.
    if (model >= 0 && model < 10 * kPlayerTypes)
        return {model / 10, model % 10};
    engine::Log::Warning("partner",
                         "model code " + std::to_string(model) + " names no avatar; shown as a boat");
    return {static_cast<int>(PlayerType::Boat), 0};
}

bool Differs(const engine::Vector3& a, const engine::Vector3& b) {
    // Both sides are squared, which spares the square root.
    return (a - b).sqrMagnitude() > GameClient::kPoseTolerance * GameClient::kPoseTolerance;
}

bool Differs(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; without that, a mere flip of sign would count as a turn.
    return 1.0f - std::abs(engine::Quaternion::Dot(a, b)) > GameClient::kRotationTolerance;
}

}  // namespace

void GameClient::ResetToDefaults() {
    AddPlayerIdList.clear();
    DelPlayerIdList.clear();
}

void GameClient::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("GuanBiJiaRuYouXi", &GameClient::GuanBiJiaRuYouXi);
}

void GameClient::Start() {
    // These lists are static and outlive the scene, so entries of an earlier visit would otherwise
    // appear in this one.
    TamsuGlobal::redPacketList.clear();
    Client::userList.clear();
    AddPlayerIdList.clear();
    DelPlayerIdList.clear();
    TamsuGlobal::hongbaolist.clear();
    lastTime = 0;
    isSendUserList = false;
    xianshi = false;
    timer = 0;
    ShowBanner(AppGlobal::username);
}

void GameClient::Update() {
    if (auto* client = Client::Instance.get())
        client->Drain();
    timer += engine::Time::deltaTime();
    // Set before AddUser runs; users who were already in the world when the scene began thus get
    // their avatars without a banner each.
    if (timer >= kQuietStart)
        xianshi = true;
    AddUser();
    DeleteUser();
    UpdateNetPlayer();
    UpdateMyPlayer();
}

void GameClient::ShowBanner(const std::string& username) {
    if (!jiaruyouxi)
        return;
    // Escaped, so that brackets in a name are shown and not read as label markup.
    jiaruyouxi->SetText(engine::LabelMarkup::Escape(username));
    jiaruyouxi->gameObject().SetActive(true);
    // The newest name stays up for the whole length.
    CancelInvoke("GuanBiJiaRuYouXi");
    Invoke("GuanBiJiaRuYouXi", kBannerLength);
}

void GameClient::GuanBiJiaRuYouXi() {
    if (jiaruyouxi)
        jiaruyouxi->gameObject().SetActive(false);
}

// Walks the user list, not the queue: an id that has no record yet stays queued and is tried again
// in the next frame.
void GameClient::AddUser() {
    for (Client::Userdata& user : Client::userList) {
        if (AddPlayerIdList.empty())
            return;
        if (!Contains(AddPlayerIdList, user.playerId))
            continue;
        const ShownModel shown = ShowModel(user.model);
        engine::Transform* parent = NetPlayerParent ? &NetPlayerParent->transform() : nullptr;
        engine::GameObject* avatar =
            engine::Templates::Instantiate(NetPlayers[static_cast<std::size_t>(shown.type)], parent);
        // The avatar is posed and initialised before it is activated, so it does not show up at
        // the template's place first. If no avatar could be made, the user still gets an online
        // row and leaves the queue, and the attempt is not repeated every frame.
        if (avatar) {
            avatar->transform().SetPosition(user.position);
            avatar->transform().SetRotation(user.rotation);
            if (auto* control = avatar->GetComponent<NetPlayerControl>())
                control->InitPlayer(user.username, shown.gender);
            avatar->SetActive(true);
        }
        if (xianshi)
            ShowBanner(user.username);
        user.personNode = avatar;
        // Stores the code that is really shown, which differs from the received one when ShowModel
        // fell back.
        user.model = static_cast<std::int16_t>(shown.type * 10 + shown.gender);
        if (auto* ui = GameUIControl::s_instance.get())
            ui->AddOnlineUser(user.playerId, user.username);
        // Removes every copy of the id, so an id queued twice still makes one avatar.
        Remove(AddPlayerIdList, user.playerId);
    }
}

// Handles at most one user a frame; further ids wait in the queue, as does an id with no record in
// the list.
void GameClient::DeleteUser() {
    auto user = std::find_if(Client::userList.begin(), Client::userList.end(),
                             [](const Client::Userdata& u) { return Contains(DelPlayerIdList, u.playerId); });
    if (user == Client::userList.end())
        return;
    // Copied first, because the erase below invalidates `user` while the id is still needed to
    // clean the queue.
    const std::int32_t playerId = user->playerId;
    if (auto* ui = GameUIControl::s_instance.get())
        ui->DeleteOnlineUser(playerId);
    if (user->personNode)
        engine::Destroy(*user->personNode);
    Client::userList.erase(user);
    Remove(DelPlayerIdList, playerId);
}

void GameClient::UpdateNetPlayer() {
    for (Client::Userdata& user : Client::userList) {
        engine::GameObject* avatar = user.personNode.get();
        auto* control = avatar ? avatar->GetComponent<NetPlayerControl>() : nullptr;
        if (!control)
            continue;
        control->UpdatePosition(user.position);
        control->UpdateRotation(user.rotation);
        // Poses are pushed every frame, an animation only when its number changes, so a running
        // clip is not requested again each time.
        if (user.animation != user.lastanimation) {
            control->UpdateAnimation(user.animation);
            user.lastanimation = user.animation;
        }
        control->playerID = user.playerId;
    }
}

void GameClient::ForgetUsers() {
    auto* ui = GameUIControl::s_instance.get();
    // Works on the records and their rows before the list is cleared, since the list holds the
    // only links from an id to its avatar here.
    for (Client::Userdata& user : Client::userList) {
        if (user.personNode)
            engine::Destroy(*user.personNode);
        if (ui)
            ui->DeleteOnlineUser(user.playerId);
    }
    Client::userList.clear();
    AddPlayerIdList.clear();
    DelPlayerIdList.clear();
}

std::int16_t GameClient::OwnAnimation() const {
    const auto* own = Player ? Player->GetComponent<PlayerControler>() : nullptr;
    return own ? own->animationID : 0;
}

void GameClient::UpdateMyPlayer() {
    curTime = engine::Time::time();
    Client* client = Client::Instance.get();
    // `lastTime` moves only after a completed check, so the first check runs as soon as both the
    // avatar and the client exist, with no further wait.
    if (!Player || !client || curTime - lastTime < kPoseCheckPeriod)
        return;
    const bool up = client->connected();
    // A connection made since the last 1004 is a new one, even if no check saw the link down.
    if (!up || client->connections() != connectionSent_)
        isSendUserList = false;
    // If the link drops and returns between two checks, `connected()` is true both times, but the
    // count has gone from, say, 1 to 2 and the record is sent again.
    if (up && !isSendUserList) {
        isSendUserList = true;
        connectionSent_ = client->connections();
        ForgetUsers();
        Client::Userdata own;
        own.position = Player->transform().position();
        own.rotation = Player->transform().rotation();
        own.animation = OwnAnimation();
        own.model = TamsuGlobal::model;
        client->SendUserlistMsg(own);
    } else if (up) {
        const engine::Vector3 position = Player->transform().position();
        const engine::Quaternion rotation = Player->transform().rotation();
        const std::int16_t animation = OwnAnimation();
        // Compares with the pose last sent, not last seen, so slow drift adds up: at 0.00004 units
        // per check, the third check reaches 0.00012, passes the tolerance of 0.0001 and sends.
        if (Differs(position, lastPos) || Differs(rotation, lastRot) || animation != mylastani) {
            Client::Userdata pose;
            pose.position = position;
            pose.rotation = rotation;
            pose.animation = animation;
            client->SendPositionMsg(pose);
            lastPos = position;
            lastRot = rotation;
            mylastani = animation;
        }
    }
    lastTime = curTime;
}

}  // namespace partner
