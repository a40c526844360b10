#pragma once
// The member list of the user's room and race, merged by user id: a received record either
// updates the fields its message carries in the listed record of that user, or is appended whole.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "games/rooms/common/RoomRaceRecords.h"

namespace rooms {

using RoomMemberList = std::vector<RoomPlayer>;

// The user id is the logged-in user's (AppGlobal.userid, compared as the decimal text).
[[nodiscard]] inline bool IsOwnUser(std::int32_t userid) {
    return std::to_string(userid) == AppGlobal::userid;
}

// The listed record of that user, or none.
[[nodiscard]] inline RoomPlayer* FindMember(RoomMemberList& members, std::int32_t userid) {
    const auto found = std::find_if(members.begin(), members.end(),
                                    [userid](const RoomPlayer& m) { return m.userid == userid; });
    return found == members.end() ? nullptr : &*found;
}

inline void RemoveMember(RoomMemberList& members, std::int32_t userid) {
    const auto found = std::find_if(members.begin(), members.end(),
                                    [userid](const RoomPlayer& m) { return m.userid == userid; });
    if (found != members.end())
        members.erase(found);
}

// `copy(listed, received)` copies the message's fields into the listed record.
template <class CopyFields>
void MergeMember(RoomMemberList& members, const RoomPlayer& received, CopyFields&& copy) {
    if (RoomPlayer* listed = FindMember(members, received.userid))
        copy(*listed, received);
    else
        members.push_back(received);
}

}  // namespace rooms
