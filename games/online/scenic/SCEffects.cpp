/*
 * Applies decoded server messages to the shared state in SCNetGlobal, SCGlobal and the hall.
 * ApplyServerMessage picks the On overload for the type the message holds. Rider records update
 * userlist at once, but scene objects are not touched here: ids are put in addlist and deletelist,
 * and SCGameClient creates or destroys the objects in its own update.
 */
#include "games/online/scenic/SCEffects.h"

#include <algorithm>
#include <string>

#include "app/state/AppGlobal.h"
#include "engine/core/Log.h"
#include "games/online/scenic/SCGlobal.h"
#include "games/online/scenic/SCHallControl.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "games/online/scenic/SCProtocolCommand.h"

namespace scenic {
namespace {

// While chat is hidden the queue keeps this many of the newest lines.
constexpr std::size_t kHiddenChatLines = 20;

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The hall's count moves only while the hall is shown, and never below 0.
void SetOnlineCount(std::int32_t count) {
    // The clamp also covers relative changes: a count of 0 with a change of -1 stays 0.
    if (auto* hall = SCHallControl::Instance.get())
        hall->onlineCount = std::max(0, count);
}

void ChangeOnlineCount(std::int32_t change) {
    if (auto* hall = SCHallControl::Instance.get())
        SetOnlineCount(hall->onlineCount + change);
}

void On(const received::Left& message) {
    // Departures from other scenes and the user's own are ignored, so they alter neither the count
    // nor the list.
    if (IsOwnUser(message.userid) || message.sceneid != SCNetGlobal::sceneID)
        return;
    ChangeOnlineCount(-1);
    // An id is queued once at most. DeleteUser takes out a single copy, so a second one would stay
    // behind and remove the rider again after a return.
    if (SCNetGlobal::FindUser(message.userid) && !Contains(SCNetGlobal::deletelist, message.userid))
        SCNetGlobal::deletelist.push_back(message.userid);
}

void On(const received::OnlineCount& message) {
    SetOnlineCount(message.count);
}

void On(const received::EnteredRide&) {
    ChangeOnlineCount(1);
}

void On(const received::Rider& message) {
    // Both rider codes have the same effect; only the start of a ride is logged.
    if (message.code == SCProtocolCommand::EPT_GAMESTART)
        engine::Log::Info("scenic", "cmd: EPT_GAMESTART. userid:" + std::to_string(message.record.userid) +
                                        ", model:" + std::to_string(message.record.model));
    ApplyRiderRecord(message.record);
}

void On(const received::RiderList& message) {
    for (const SCRiderRecord& record : message.records) ApplyRiderRecord(record);
}

void On(const received::Chat& message) {
    engine::Log::Info("scenic", "cmd: EPT_MESSAGE. " + message.username + ":" + message.message);
    SCNetGlobal::umlist.push_back({message.username, message.message});
    // A loop, because the queue is not trimmed here while chat is shown. With 35 lines waiting
    // when chat is hidden, the next line makes 36 and the oldest 16 go.
    if (!SCGlobal::showChat)
        while (SCNetGlobal::umlist.size() > kHiddenChatLines) SCNetGlobal::umlist.pop_front();
}

// The message carries the total, not an increment. The user's own total is kept apart in SCGlobal,
// and a list entry, if there is one, is updated as well.
void On(const received::Like& message) {
    if (IsOwnUser(message.userid))
        SCGlobal::like = message.likes;
    if (SCClientData::UserData* user = SCNetGlobal::FindUser(message.userid))
        user->like = message.likes;
}

void On(const received::NoFields& message) {
    engine::Log::Info("scenic",
                      "command " + std::to_string(message.code) + " is not a server message; skipped");
}

}  // namespace

bool IsOwnUser(std::int32_t userid) {
    return std::to_string(userid) == AppGlobal::userid;
}

void ApplyRiderRecord(const SCRiderRecord& record) {
    if (SCClientData::UserData* user = SCNetGlobal::FindUser(record.userid)) {
        // Assigning through the base type replaces only the wire fields, so playerObj and
        // lastanimationid survive the update.
        static_cast<SCRiderRecord&>(*user) = record;
        return;
    }
    SCClientData::UserData user;
    static_cast<SCRiderRecord&>(user) = record;
    SCNetGlobal::userlist.push_back(std::move(user));
    // The user's own entry is kept in the list but never queued, so no remote rider is made for
    // it.
    if (!IsOwnUser(record.userid) && !Contains(SCNetGlobal::addlist, record.userid))
        SCNetGlobal::addlist.push_back(record.userid);
}

void ApplyServerMessage(const ServerMessage& message) {
    // The overload is chosen at compile time, so an alternative that no On overload accepts stops
    // the build.
    std::visit([](const auto& received) { On(received); }, message);
}

}  // namespace scenic
