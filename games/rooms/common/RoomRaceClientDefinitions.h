/*
 * Turns server messages into changes of the family's statics and screens, and screen requests into
 * packets for the server. The connection itself belongs to RoomClientBase, which gets its decoder,
 * its apply step and its connect message from MakeProtocol. A decoded message goes through Apply
 * to the On overload for its type, which first updates roomList or roomplayerList and then calls a
 * screen, raises one of its flags or queues an item for it. Outgoing requests take the shorter
 * path from a Send method through RoomRaceRequests to the base's Send. The two lists are static,
 * so they outlive the client object and the screens that read them, and ResetToDefaults has to
 * empty them.
 */
#pragma once
// The members of RoomRaceClient. Only the source file that instantiates a family's client
// includes this header (with the family's statics and screens complete there); every other file
// sees the class through RoomRaceClient.h and the family's `extern template` declaration.

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "app/state/AppGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/text/NumberFormat.h"
#include "games/rooms/common/ProtocolCommand.h"
#include "games/rooms/common/RoomClientBaseDefinitions.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/RoomRaceDecoder.h"
#include "games/rooms/common/RoomRaceRequests.h"

namespace rooms {

namespace detail {

// The text the hall shows for a refused join, or none for a result that is no refusal.
inline const char* JoinRefusalText(std::int32_t result) {
    // The texts are literals, so the returned pointer stays valid for as long as the caller keeps
    // it. A null return makes On(InRoom) leave the hall's failMsg as it was, so a result code that
    // is not listed here shows no new text.
    switch (result) {
        case ProtocolCommand::EPT_INROOM_FAIL:
            return "进入房间失败";
        case ProtocolCommand::EPT_INROOM_FAIL_NOTEXIST:
            return "房间不存在";
        case ProtocolCommand::EPT_INROOM_FAIL_FULL:
            return "该房间人数已满";
        case ProtocolCommand::EPT_INROOM_FAIL_START:
            return "房间正在游戏中";
        default:
            return nullptr;
    }
}

// One log line for each room of a ROOMLIST reply; room 7 with 2 of 4 people reads "room 7: status
// 1, mode 2, target 500, scene 3, 2/4".
inline std::string DescribeRoom(const RoomData& room) {
    return "room " + std::to_string(room.roomid) + ": status " + std::to_string(room.status) + ", mode " +
           std::to_string(room.mode) + ", target " + std::to_string(room.targetvalue) + ", scene " +
           std::to_string(room.sceneid) + ", " + std::to_string(room.roomPeoples) + "/" +
           std::to_string(room.roomMaxPeoples);
}

// One log line for each entry of a received member list, describing the record as received, before
// it is merged.
inline std::string DescribeMember(const RoomPlayer& member) {
    return "member " + std::to_string(member.userid) + " " + member.username + ": model " +
           std::to_string(member.model) + ", seat " + std::to_string(member.index) + ", status " +
           std::to_string(member.status);
}

// A member whom a join notice listed without a name, and whom the race starts before a member list
// has named, takes the name that the race data carry; a listed name stays as it is.
inline void NameIfNameless(RoomPlayer& listed, const RoomPlayer& got) {
    if (listed.username.empty())
        listed.username = got.username;
}

// A record that a join or member list adds to the list carries its seat + 1 as its place.
inline RoomPlayer Seated(RoomPlayer member) {
    // The parameter is a copy, so the received message stays unchanged. Seat 0 gives place 1 and
    // seat 3 gives place 4. The place reaches the list only when MergeMember appends the record,
    // because the copy functions used with it do not take rank.
    member.rank = member.index + 1;
    return member;
}

}  // namespace detail

template <class Family>
RoomRaceClient<Family>::RoomRaceClient() : RoomClientBase<ServerMessage>(Family::kTag, kPort) {}

template <class Family>
RoomRaceClient<Family>* RoomRaceClient<Family>::FindOrCreate(std::string_view clientTemplate) {
    // The lookup by name comes first so that a scene asking for the client again gets the one
    // already there, with its connection, instead of a second one.
    if (engine::GameObject* existing = engine::GameObject::Find(kObjectName))
        return existing->GetComponent<RoomRaceClient>();
    // An empty or unregistered template name falls through to the bare object below. A registered
    // template that yields no object returns none instead, so callers have to test the result.
    if (!clientTemplate.empty() && engine::Templates::Has(clientTemplate)) {
        engine::GameObject* made = engine::Templates::Instantiate(clientTemplate);
        if (!made)
            return nullptr;
        // Later calls find the client by this name alone; without the renaming they would miss
        // this object and make another client.
        made->SetName(kObjectName);
        return made->GetComponent<RoomRaceClient>();
    }
    return &engine::GameObject::Create(kObjectName).AddComponent<RoomRaceClient>();
}

template <class Family>
void RoomRaceClient<Family>::ResetToDefaults() {
    // Only the two lists are emptied here; the family's Global keeps its own values, such as the
    // remembered room.
    roomList.clear();
    roomplayerList.clear();
}

template <class Family>
void RoomRaceClient<Family>::Awake() {
    // The base part runs first, so that the client is published through Instance only after the
    // base has done its own setup.
    RoomClientBase::Awake();
    Instance.Set(this);
}

template <class Family>
void RoomRaceClient<Family>::OnDestroy() {
    RoomClientBase::OnDestroy();
    Instance.Clear(this);
}

template <class Family>
typename RoomRaceClient<Family>::Core::Protocol RoomRaceClient<Family>::MakeProtocol() {
    // The lambdas capture this client, so the protocol must not be used after the client is gone.
    // DecodeServerMessage is a free function and needs no client.
    typename Core::Protocol protocol;
    protocol.decode = &DecodeServerMessage;
    // Only the user's own disconnect notice closes the connection. Another member's notice passes
    // on to On(Disconnect), which merely takes that member off the list.
    protocol.closesConnection = [this](const ServerMessage& message) {
        const auto* disconnect = std::get_if<received::Disconnect>(&message);
        return disconnect && IsOwnUserId(disconnect->userid);
    };
    protocol.apply = [this](ServerMessage& message) { Apply(message); };
    protocol.connectMessage = [this] { return ConnectMessage(); };
    return protocol;
}

template <class Family>
net::Bytes RoomRaceClient<Family>::HeartbeatMessage() const {
    return RoomRaceRequests::HeartPacket();
}

template <class Family>
net::Bytes RoomRaceClient<Family>::DisconnectMessage() const {
    return RoomRaceRequests::Disconnect();
}

template <class Family>
net::Bytes RoomRaceClient<Family>::ConnectMessage() const {
    // All values are read when the message is built, so a reconnect sends the room id the family
    // remembers at that moment and not the one of the first connect. A user id that is not a
    // number goes out as 0, and the gender flag is true just for the text "2".
    return RoomRaceRequests::Connect(engine::text::TryParseInt(AppGlobal::userid).value_or(0),
                                     AppGlobal::username, AppGlobal::gender == "2",
                                     Family::Global::myRoomInfo.roomid);
}

// The senders from here on build one packet and hand it over; they change neither list and no
// screen. A request shows its effect when the server's answer reaches the matching On overload, so
// callers must not expect new state on return.
template <class Family>
void RoomRaceClient<Family>::SendConnectServerMsg() {
    Send(ConnectMessage());
}
template <class Family>
void RoomRaceClient<Family>::SendDisconnectMsg() {
    Send(RoomRaceRequests::Disconnect());
}
template <class Family>
void RoomRaceClient<Family>::SendRefreshRoomlistMsg() {
    Send(RoomRaceRequests::RoomList());
}
template <class Family>
void RoomRaceClient<Family>::SendRefreshRoomlistMsg(std::int32_t start, std::int32_t count) {
    Send(RoomRaceRequests::RoomList(start, count));
}
template <class Family>
void RoomRaceClient<Family>::SendCreateRoomMsg(std::int32_t mode, std::int32_t target, std::int32_t sceneid,
                                               std::int32_t maxpeople) {
    Send(RoomRaceRequests::CreateRoom(mode, target, sceneid, maxpeople));
}
// The answer comes to On(InRoom): a success for the user's own id calls the hall's InRoomSuccess,
// and a known refusal sets its failMsg.
template <class Family>
void RoomRaceClient<Family>::SendInRoomMsg(std::int32_t roomid) {
    Send(RoomRaceRequests::InRoom(roomid));
}
template <class Family>
void RoomRaceClient<Family>::SendOutRoomMsg() {
    Send(RoomRaceRequests::OutRoom());
}
template <class Family>
void RoomRaceClient<Family>::SendRoomPlayerMsg() {
    Send(RoomRaceRequests::RoomPlayerList());
}
template <class Family>
void RoomRaceClient<Family>::SendRoomReadyMsg() {
    Send(RoomRaceRequests::RoomReady());
}
template <class Family>
void RoomRaceClient<Family>::SendRoomStartMsg(std::int32_t roomid) {
    Send(RoomRaceRequests::RoomStart(roomid));
}
template <class Family>
void RoomRaceClient<Family>::SendGameDataMsg(const engine::Vector3& postion,
                                             const engine::Quaternion& rotation, std::int32_t animation,
                                             float distance, float calorie) {
    Send(RoomRaceRequests::GameData(postion, rotation, animation, distance, calorie));
}
// Differs from SendGameOverMsg2 in carrying the race time ahead of the same position, rotation,
// animation, distance and calories.
template <class Family>
void RoomRaceClient<Family>::SendGameOverMsg(float gametime, const engine::Vector3& postion,
                                             const engine::Quaternion& rotation, std::int32_t animation,
                                             float distance, float calorie) {
    Send(RoomRaceRequests::GameOver(gametime, postion, rotation, animation, distance, calorie));
}
template <class Family>
void RoomRaceClient<Family>::SendGameOverMsg2(const engine::Vector3& postion,
                                              const engine::Quaternion& rotation, std::int32_t animation,
                                              float distance, float calorie) {
    Send(RoomRaceRequests::GameOver2(postion, rotation, animation, distance, calorie));
}
template <class Family>
void RoomRaceClient<Family>::SendGetRoomPlayerDataMsg(std::int32_t roomid) {
    Send(RoomRaceRequests::GetRoomPlayerData(roomid));
}
template <class Family>
void RoomRaceClient<Family>::SendBarrageMsg(const std::string& msg) {
    Send(RoomRaceRequests::Barrage(msg));
}
template <class Family>
void RoomRaceClient<Family>::SendLikeMsg(std::int32_t likeId, bool like) {
    Send(RoomRaceRequests::Like(likeId, like));
}

// The effect table.

template <class Family>
void RoomRaceClient<Family>::Apply(ServerMessage& message) {
    // Overload resolution picks the handler from the type held by the variant. A new message type
    // therefore needs its own On overload, or this line does not compile.
    std::visit([this](const auto& received) { On(received); }, message);
}

template <class Family>
void RoomRaceClient<Family>::On(const received::Disconnect& message) {
    if (IsOwnUser(message.userid))
        return;  // the receive thread has closed the connection; it connects anew
    // The member goes at once whatever their status, unlike in On(OutRoom), which keeps a member
    // who is already racing.
    RemoveMember(roomplayerList, message.userid);
    if (auto* room = Family::RoomControl::Instance.get())
        room->refresh = true;
}

template <class Family>
void RoomRaceClient<Family>::On(const received::RoomList& message) {
    // The list is replaced, not merged, so a room missing from the reply disappears. This is done
    // before the hall is told to update, so that the update finds the new rooms.
    roomList = message.rooms;
    for (const RoomData& room : roomList) engine::Log::Info(Family::kTag, detail::DescribeRoom(room));
    if (auto* hall = Family::HallControl::Instance.get())
        hall->UpdateRoomInfo();
}

template <class Family>
void RoomRaceClient<Family>::On(const received::CreateRoom& message) {
    // With the create panel open, the panel handles the new room id; without it the id is
    // remembered directly, so that the room is not lost. Results other than success and fail
    // change nothing.
    if (message.result == ProtocolCommand::EPT_CREATEROOM_SUCCESS) {
        if (auto* panel = Family::CreateRoomControl::Instance.get())
            panel->CreateRoomSuccess(message.roomid);
        else
            Family::Global::RememberRoom(message.roomid);
    } else if (message.result == ProtocolCommand::EPT_CREATEROOM_FAIL) {
        // Called on the class and not through Instance, so it runs whether or not the panel
        // exists.
        Family::CreateRoomControl::CreateRoomFail();
    }
}

template <class Family>
void RoomRaceClient<Family>::On(const received::InRoom& message) {
    // Any result but success ends here, before the member fields are used, since the decoder fills
    // those for a success alone.
    if (message.result != ProtocolCommand::EPT_INROOM_SUCCESS) {
        const char* refusal = detail::JoinRefusalText(message.result);
        auto* hall = Family::HallControl::Instance.get();
        if (refusal && hall)
            hall->failMsg = refusal;
        return;
    }
    // The user's own join only moves the hall on. The user's own record is not added here; it can
    // come in with the member list.
    if (IsOwnUser(message.member.userid)) {
        if (auto* hall = Family::HallControl::Instance.get())
            hall->InRoomSuccess();
        return;
    }
    // A join notice carries no name, so the copy leaves username alone; taking it over would blank
    // a name that a member list had already supplied.
    MergeMember(roomplayerList, detail::Seated(message.member), ById{}, ById{},
                [](RoomPlayer& listed, const RoomPlayer& got) {
                    listed.index = got.index;
                    listed.status = got.status;
                });
    if (auto* room = Family::RoomControl::Instance.get())
        room->refresh = true;
}

template <class Family>
void RoomRaceClient<Family>::On(const received::OutRoom& message) {
    if (message.result != ProtocolCommand::EPT_OUTROOM_SUCCESS)
        return;
    auto* room = Family::RoomControl::Instance.get();
    // The pointer leads into roomplayerList and is invalid once RemoveMember has erased the entry,
    // so the branch that removes does not touch it afterwards.
    if (RoomPlayer* member = FindMember(roomplayerList, message.userid)) {
        if (member->status > ProtocolCommand::EPT_ROOMPLAYERSTART) {
            // In the race scene already: the boat stays and counts as finished.
            member->animation = 0;
            member->status = ProtocolCommand::EPT_GAMEOVER2;
        } else {
            RemoveMember(roomplayerList, message.userid);
            if (room)
                room->refresh = true;
        }
    }
    // Comes last, so the list is already up to date when the room screen handles the user's own
    // exit. It runs even if the user was not listed.
    if (IsOwnUser(message.userid) && room)
        room->OutRoomSuccess();
}

template <class Family>
void RoomRaceClient<Family>::On(const received::RoomPlayerList& message) {
    // Merging adds and updates entries but drops none: a listed member who is absent from this
    // message stays until a disconnect or an exit removes them.
    for (const RoomPlayer& member : message.members) {
        engine::Log::Info(Family::kTag, detail::DescribeMember(member));
        MergeMember(roomplayerList, detail::Seated(member), ById{}, ById{},
                    [](RoomPlayer& listed, const RoomPlayer& got) {
                        listed.username = got.username;
                        listed.index = got.index;
                        listed.status = got.status;
                    });
    }
    // Entries are appended in order of arrival, so the seat order is restored here: seats 2, 0, 1
    // become 0, 1, 2. The stable sort keeps members with equal seats in their earlier order.
    std::stable_sort(roomplayerList.begin(), roomplayerList.end(),
                     [](const RoomPlayer& a, const RoomPlayer& b) { return a.index < b.index; });
    if (auto* room = Family::RoomControl::Instance.get())
        room->refresh = true;
}

template <class Family>
void RoomRaceClient<Family>::On(const received::RoomPlayerStart& message) {
    if (message.result != ProtocolCommand::EPT_ROOMPLAYERSTART_SUCCESS)
        return;
    if (auto* room = Family::RoomControl::Instance.get())
        room->startGame = true;
}

template <class Family>
void RoomRaceClient<Family>::On(const received::GameData& message) {
    // A member's race data mean that the race has begun.
    if (auto* room = Family::RoomControl::Instance.get())
        room->startGame = true;
    // The copy takes what the race message carries and leaves seat, model and calories alone,
    // because the received record holds no values for them.
    MergeMember(roomplayerList, message.member, ById{}, ById{},
                [](RoomPlayer& listed, const RoomPlayer& got) {
                    detail::NameIfNameless(listed, got);
                    listed.status = got.status;
                    listed.position = got.position;
                    listed.rotation = got.rotation;
                    listed.animation = got.animation;
                    listed.distance = got.distance;
                    listed.sportstime = got.sportstime;
                });
}

template <class Family>
void RoomRaceClient<Family>::On(const received::GameOver& message) {
    // A race time of 0.1 s or less is no time: the race keeps its own clock.
    const bool timed = message.gameTime > 0.1f;
    auto* game = Family::GameControl::Instance.get();
    if (timed && game)
        game->gameTime = message.gameTime;
    // Each result is a copy because the shared race time is written into it. With a race time of
    // 95.5, every result gets sportstime 95.5, whether its member is updated or newly appended.
    for (RoomPlayer result : message.results) {
        if (timed)
            result.sportstime = message.gameTime;
        MergeMember(roomplayerList, result, ById{}, ById{},
                    [timed](RoomPlayer& listed, const RoomPlayer& got) {
                        listed.distance = got.distance;
                        listed.calorie = got.calorie;
                        // Without a race time the received sportstime was never read from the
                        // message, so copying it would overwrite the time the member already has.
                        if (timed)
                            listed.sportstime = got.sportstime;
                    });
    }
    // Raised after the merges, so that the race screen finds the final distances and calories in
    // the list. It is raised for an untimed message too.
    if (game)
        game->getOver = true;
}

template <class Family>
void RoomRaceClient<Family>::On(const received::GameOver2& message) {
    // A single member's finish: unlike On(GameOver), it carries that member's own time and status,
    // and it does not raise getOver.
    MergeMember(roomplayerList, message.member, ById{}, ById{},
                [](RoomPlayer& listed, const RoomPlayer& got) {
                    listed.position = got.position;
                    listed.rotation = got.rotation;
                    listed.animation = got.animation;
                    listed.distance = got.distance;
                    listed.calorie = got.calorie;
                    listed.sportstime = got.sportstime;
                    listed.status = got.status;
                });
}

template <class Family>
void RoomRaceClient<Family>::On(const received::GetRoomPlayerData& message) {
    // Stored even when the message lists no members.
    Family::Global::waitlength = message.waitLength;
    for (const RoomPlayer& member : message.members) {
        // This message has no distance or time, so both stay as listed, while seat, pose and
        // status are replaced.
        MergeMember(roomplayerList, member, ById{}, ById{}, [](RoomPlayer& listed, const RoomPlayer& got) {
            detail::NameIfNameless(listed, got);
            listed.index = got.index;
            listed.position = got.position;
            listed.rotation = got.rotation;
            listed.animation = got.animation;
            listed.status = got.status;
        });
    }
}

template <class Family>
void RoomRaceClient<Family>::On(const received::GameTime& message) {
    // The server's time, less 2, replaces the race clock's value: 62.5 becomes 60.5.
    if (auto* game = Family::GameControl::Instance.get())
        game->gameTime = message.gameTime - 2;
}

template <class Family>
void RoomRaceClient<Family>::On(const received::Barrage& message) {
    // Comments are queued instead of held in one field, so that several arriving before the screen
    // takes them are all kept. Only the text is passed on, not the writer's id.
    if (auto* barrage = Family::BarrageCreate::Instance.get())
        barrage->pendingComments.push_back(message.writer.barrage);
}

template <class Family>
void RoomRaceClient<Family>::On(const received::Like& message) {
    engine::Log::Info(Family::kTag,
                      "likeid:" + std::to_string(message.likeid) + ", like:" + std::to_string(message.like));
    // Queued for the same reason as comments: two likes arriving close together must not overwrite
    // each other.
    if (auto* stage = Family::StageControl::Instance.get())
        stage->pendingLikes.push_back({message.likeid, message.like});
}

template <class Family>
void RoomRaceClient<Family>::On(const received::NoFields& message) {
    // Reached for a command that the decoder's table has no reader for; logging its code is the
    // whole effect.
    engine::Log::Info(Family::kTag,
                      "command " + std::to_string(message.code) + " has no fields here; skipped");
}

}  // namespace rooms
