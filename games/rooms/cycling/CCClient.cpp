/*
 * Turns calls from the screens into request packets, and server messages into changes of the
 * shared room state. A received message is decoded by DecodeCCServerMessage and then passed by
 * std::visit to the On overload for its type. The handlers write the data first (the two static
 * lists, CCGameGlobal, the race flags' clock) and then raise a flag on the screen concerned, which
 * acts on it in its own time. ConnectMessage serves both the protocol's own connecting and
 * SendConnectServerMsg.
 */
#include "games/rooms/cycling/CCClient.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "games/rooms/common/RoomClientBaseDefinitions.h"
#include "games/rooms/common/RoomMembers.h"
#include "games/rooms/cycling/CCCreateRoomControl.h"
#include "games/rooms/cycling/CCDecoder.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCHallControl.h"
#include "games/rooms/cycling/CCProtocolCommand.h"
#include "games/rooms/cycling/CCRaceFlags.h"
#include "games/rooms/cycling/CCRequests.h"
#include "games/rooms/cycling/CCRoomControl.h"
#include "games/rooms/cycling/TMGameGlobal.h"

// The instantiation that the extern template declaration in CCClient.h refers to; without it the
// base's members would be missing at link time.
template class rooms::RoomClientBase<cyclingrooms::CCServerMessage>;

namespace cyclingrooms {
namespace {

using C = CCProtocolCommand;
using Member = ClientData::CCRoomPlayer;
using rooms::ById;
using rooms::ByIdAndName;

constexpr const char* kTag = "cyclingrooms";
// A race position beyond this in any axis is no place on a course: the message is ignored.
constexpr float kPositionLimit = 2000;

// The lists are static and outlive the client object, so they are registered for a reset of their
// own.
const engine::ResetHook resetCCClient{&CCClient::ResetToDefaults};

// Tests each axis by itself, not the distance from the origin: (2000, 2000, 0) passes and (2000.5,
// 0, 0) does not. A NaN fails its comparison and is refused too.
bool OnCourse(const engine::Vector3& position) {
    return std::fabs(position.x) <= kPositionLimit && std::fabs(position.y) <= kPositionLimit &&
           std::fabs(position.z) <= kPositionLimit;
}

// The room view, when it is shown.
CCRoomControl* ShownRoomView() {
    CCRoomControl* room = CCRoomControl::Instance.get();
    return room && room->gameObject().activeInHierarchy() ? room : nullptr;
}

}  // namespace

CCClient::CCClient() : RoomClientBase(kTag, kPort) {}

void CCClient::ResetToDefaults() {
    roomList.clear();
    roomplayerList.clear();
}

void CCClient::Awake() {
    RoomClientBase::Awake();
    Instance.Set(this);
}

void CCClient::OnDestroy() {
    // The base ends the connection and joins its threads first; Instance is cleared only after
    // that.
    RoomClientBase::OnDestroy();
    Instance.Clear(this);
}

// The lambdas keep a bare pointer to this client, so they must not be called once it is gone.
CCClient::Core::Protocol CCClient::MakeProtocol() {
    Core::Protocol protocol;
    protocol.decode = &DecodeCCServerMessage;
    // True only for a Disconnect with the user's own id. Another member's Disconnect leaves the
    // connection open and is handled in On.
    protocol.closesConnection = [this](const CCServerMessage& message) {
        const auto* disconnect = std::get_if<received::Disconnect>(&message);
        return disconnect && IsOwnUserId(disconnect->userid);
    };
    // Every alternative of CCServerMessage needs an On overload that accepts it, otherwise this
    // does not compile. A new message type therefore starts with a new handler.
    protocol.apply = [this](CCServerMessage& message) {
        std::visit([this](const auto& m) { On(m); }, message);
    };
    protocol.connectMessage = [this] { return ConnectMessage(); };
    return protocol;
}

net::Bytes CCClient::HeartbeatMessage() const {
    return CCRequests::HeartPacket();
}

net::Bytes CCClient::DisconnectMessage() const {
    return CCRequests::Disconnect();
}

// Returns empty bytes when the user id does not parse, and callers must take that as nothing to
// send. The warning appears once per bad id: repeated tries with "abc" log once, a change to "abd"
// logs again, and a good id in between rearms the log.
net::Bytes CCClient::ConnectMessage() {
    const auto userid = engine::text::TryParseInt(AppGlobal::userid);
    if (!userid) {
        // The flag is needed besides the stored id: unannouncedUser_ starts out empty, so a first
        // failure with an empty user id would look like one already logged.
        if (!loggedUnannounced_ || unannouncedUser_ != AppGlobal::userid)
            engine::Log::Warning(
                kTag, "no user id to connect with (\"" + AppGlobal::userid + "\"); no CONNECT is sent");
        loggedUnannounced_ = true;
        unannouncedUser_ = AppGlobal::userid;
        return {};
    }
    loggedUnannounced_ = false;
    // Carries the id of the room last taken by TakeRoom, so a connect made from inside a room
    // tells the server which one.
    return CCRequests::Connect(CCGameGlobal::serverVer, *userid, AppGlobal::username,
                               CCGameGlobal::myRoomInfo.roomid);
}

// Senders.

void CCClient::SendConnectServerMsg() {
    if (const net::Bytes message = ConnectMessage(); !message.empty())
        Send(message);
}
void CCClient::SendDisconnectMsg() {
    Send(CCRequests::Disconnect());
}
void CCClient::SendRefreshRoomlistMsg(std::int32_t start, std::int32_t count) {
    Send(CCRequests::RoomList(start, count));
}
void CCClient::SendCreateRoomMsg(std::string_view roomname, std::int32_t mode, std::int32_t target,
                                 std::int32_t sceneid, std::int32_t maxpeople) {
    Send(CCRequests::CreateRoom(roomname, mode, target, sceneid, maxpeople));
}
void CCClient::SendInRoomMsg(std::int32_t roomid) {
    Send(CCRequests::InRoom(roomid));
}
void CCClient::SendOutRoomMsg() {
    Send(CCRequests::OutRoom());
}
void CCClient::SendSearchRoomMsg(std::string_view content) {
    Send(CCRequests::SearchRoom(content));
}
void CCClient::SendRoomPlayerMsg() {
    Send(CCRequests::RoomPlayerList());
}
void CCClient::SendRoomReadyMsg() {
    Send(CCRequests::RoomReady());
}
void CCClient::SendRoomStartMsg(std::int32_t roomid) {
    Send(CCRequests::RoomStart(roomid));
}
void CCClient::SendGameDataMsg(const engine::Vector3& position, const engine::Quaternion& rotation,
                               std::int32_t animation, float distance, float calorie) {
    Send(CCRequests::GameData(position, rotation, animation, distance, calorie));
}
void CCClient::SendGameOverMsg(float gametime) {
    Send(CCRequests::GameOver(gametime));
}
void CCClient::SendGameOverMsg2(const engine::Vector3& position, const engine::Quaternion& rotation,
                                std::int32_t animation, float distance, float calorie) {
    Send(CCRequests::GameOver2(position, rotation, animation, distance, calorie));
}
void CCClient::SendGetRoomPlayerDataMsg(std::int32_t roomid) {
    Send(CCRequests::GetRoomPlayerData(roomid));
}

// The effect table.

void CCClient::TakeRoom(const ClientData::CCRoomData& room) {
    // From here on ConnectMessage announces this room's id.
    CCGameGlobal::RoomInfo& mine = CCGameGlobal::myRoomInfo;
    mine.roomid = room.roomid;
    mine.roomname = room.roomname;
    mine.mode = room.mode;
    mine.target = room.targetvalue;
    mine.sceneid = room.sceneid;
    // The scene id is held in two places, which have to be set together to agree.
    TMGameGlobal::sceneid = room.sceneid;
}

// An id that is not in the list is ignored, so a repeated notice for a member already removed does
// no harm.
void CCClient::MemberLeft(std::int32_t userid) {
    Member* member = rooms::FindMember(roomplayerList, userid);
    if (!member)
        return;
    // Relies on the order of the status codes: those below EPT_GAMESTART belong to the room, those
    // from it on to the race. EPT_GAMEOVER2 lies in the race range as well, so a second notice for
    // the same rider ends here again and the record with its distance and time is kept.
    if (member->status >= C::EPT_GAMESTART) {
        // In the race already: the rider stays and counts as finished.
        member->animation = 0;
        member->status = C::EPT_GAMEOVER2;
        return;
    }
    rooms::RemoveMember(roomplayerList, userid);
    if (auto* room = CCRoomControl::Instance.get())
        room->userUpdate = true;
}

void CCClient::On(const received::Disconnect& message) {
    if (rooms::IsOwnUser(message.userid))
        return;  // the receive thread has closed the connection; it connects anew
    MemberLeft(message.userid);
}

void CCClient::On(const received::RoomList& message) {
    // Replaced as a whole, not merged, so a room that is absent from the reply disappears from the
    // hall.
    roomList = message.rooms;
    if (auto* hall = CCHallControl::Instance.get())
        hall->refreshRoom = true;
}

void CCClient::On(const received::CreateRoom& message) {
    if (message.result == C::EPT_CREATEROOM_SUCCESS) {
        // Done before createSuccess is raised, so that the form finds myRoomInfo filled when it
        // sees the flag.
        TakeRoom(message.room);
        if (auto* form = CCCreateRoomControl::Instance.get())
            form->createSuccess = true;
    } else if (message.result == C::EPT_CREATEROOM_FAIL) {
        if (auto* form = CCCreateRoomControl::Instance.get())
            form->errorNum = message.result;
    }
}

void CCClient::On(const received::InRoom& message) {
    switch (message.result) {
        case C::EPT_INROOM_SUCCESS:
            // The same reply reports the user's own entry and that of others. The own one takes
            // over the room and lets the hall move on; another's only tells the room view that its
            // members have changed.
            if (rooms::IsOwnUser(message.userid)) {
                TakeRoom(message.room);
                if (auto* hall = CCHallControl::Instance.get())
                    hall->inRoom = true;
            } else if (auto* room = CCRoomControl::Instance.get()) {
                room->userUpdate = true;
            }
            return;
        case C::EPT_INROOM_FAIL:
        case C::EPT_INROOM_FAIL_NOTEXIST:
        case C::EPT_INROOM_FAIL_FULL:
        case C::EPT_INROOM_FAIL_START:
            // The code is passed on unchanged, so the hall can tell a full room from a missing or
            // a started one.
            if (auto* hall = CCHallControl::Instance.get())
                hall->errorNum = message.result;
            return;
        default:
            return;
    }
}

void CCClient::On(const received::OutRoom& message) {
    // Only the leaving of others is passed on; whether the member is removed or kept as finished
    // is decided in MemberLeft.
    if (message.result == C::EPT_OUTROOM_SUCCESS && !rooms::IsOwnUser(message.userid))
        MemberLeft(message.userid);
}

void CCClient::On(const received::RoomPlayerList& message) {
    for (const Member& member : message.members) {
        // The update refreshes only seat and status, so race values already held for a listed
        // member survive a new member list.
        rooms::MergeMember(roomplayerList, member, ByIdAndName{}, ById{},
                           [](Member& listed, const Member& got) {
                               listed.index = got.index;
                               listed.status = got.status;
                           });
        // Orders by seat: 2, 0, 1 becomes 0, 1, 2. The stable sort lets members with equal seats
        // keep their order, so they do not swap places from one reply to the next.
        std::stable_sort(roomplayerList.begin(), roomplayerList.end(),
                         [](const Member& a, const Member& b) { return a.index < b.index; });
    }
    if (auto* room = CCRoomControl::Instance.get())
        room->userRefresh = true;
}

void CCClient::On(const received::RoomPlayerReady& message) {
    if (message.result != C::EPT_ROOMPLAYERREADY_SUCCESS)
        return;
    // The pointer is null for a user not in the list, and the message then has no effect.
    if (Member* member = rooms::FindMember(roomplayerList, message.userid))
        member->status = C::EPT_ROOMPLAYERREADY;
}

void CCClient::On(const received::RoomPlayerStart& message) {
    if (message.result == C::EPT_ROOMPLAYERSTART_SUCCESS) {
        // The start is given only to a view that is active on screen, whereas a failure code below
        // is stored even on a hidden one.
        if (auto* room = ShownRoomView())
            room->startGame = true;
    } else if (message.result == C::EPT_ROOMPLAYERSTART_FAIL) {
        if (auto* room = CCRoomControl::Instance.get())
            room->errorNum = message.result;
    }
}

void CCClient::On(const received::GameData& message) {
    // Checked before the merge, so a bad position drops the whole message, and the rider keeps the
    // last good position, distance and time.
    if (!OnCourse(message.member.position)) {
        engine::Log::Info(
            kTag, "race data of " + std::to_string(message.member.userid) + " off the course; ignored");
        return;
    }
    // The update takes no calories; for a listed member they come with GameOver and GameOver2.
    rooms::MergeMember(roomplayerList, message.member, ById{}, ById{}, [](Member& listed, const Member& got) {
        listed.position = got.position;
        listed.rotation = got.rotation;
        listed.animation = got.animation;
        listed.distance = got.distance;
        listed.sportstime = got.sportstime;
        listed.status = got.status;
    });
}

void CCClient::On(const received::GameOver& message) {
    CCRaceFlags* race = CCRaceFlags::Current();
    // A time of 0.1 or less counts as not sent, and the race's own clock stands in: 0 with a clock
    // of 312.5 gives 312.5, while 95.2 is taken as it is. Without a race the results below are
    // still merged.
    if (race)
        race->multiGameTime = message.gametime > 0.1f ? message.gametime : race->gameTime;
    for (const Member& result : message.results) {
        rooms::MergeMember(roomplayerList, result, ByIdAndName{}, ByIdAndName{},
                           [](Member& listed, const Member& got) {
                               listed.distance = got.distance;
                               listed.calorie = got.calorie;
                           });
    }
    // Raised last, so that whoever reacts to it finds the final time and the merged results in
    // place.
    if (race)
        race->multiGetOver = true;
}

// Brings a single rider's record, with pose, time and status besides the distance and calories
// that GameOver updates. It raises no end flag.
void CCClient::On(const received::GameOver2& message) {
    rooms::MergeMember(roomplayerList, message.member, ByIdAndName{}, ByIdAndName{},
                       [](Member& listed, const Member& got) {
                           listed.position = got.position;
                           listed.rotation = got.rotation;
                           listed.animation = got.animation;
                           listed.distance = got.distance;
                           listed.calorie = got.calorie;
                           listed.sportstime = got.sportstime;
                           listed.status = got.status;
                       });
}

void CCClient::On(const received::GetRoomPlayerData& message) {
    CCGameGlobal::waitlength = message.waitlength;
    for (const Member& member : message.members) {
        // The update sets seat, pose and status and leaves distance, calories and time of a listed
        // member alone.
        rooms::MergeMember(roomplayerList, member, ByIdAndName{}, ById{},
                           [](Member& listed, const Member& got) {
                               listed.index = got.index;
                               listed.position = got.position;
                               listed.rotation = got.rotation;
                               listed.animation = got.animation;
                               listed.status = got.status;
                           });
    }
}

void CCClient::On(const received::GameTime& message) {
    // Shifts the server's time by a fixed offset to get the race clock. This clock is also what
    // GameOver falls back on when it brings no usable time.
    if (CCRaceFlags* race = CCRaceFlags::Current())
        race->gameTime = message.time - kServerTimeOffset;
}

void CCClient::On(const received::NoFields& message) {
    engine::Log::Info(kTag, "command " + std::to_string(message.code) + " has no fields here; skipped");
}

// Uses nothing but the message code, so the members keep their last finite values.
void CCClient::On(const received::NonFinite& message) {
    engine::Log::Warning(
        kTag, "message " + std::to_string(message.code) + " carries a value that is not a number; ignored");
}

}  // namespace cyclingrooms
