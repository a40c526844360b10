#pragma once
// The member list of the user's room and race, and the one merge of a received member record
// into it that every room-race family uses. A merge names two tests: the find test decides
// whether the received member is listed already (if not, the record is appended whole), and the
// update test picks the listed entry, the first that passes, that takes the fields the message
// carries. Each family gives the tests per message (by id, or by id and name).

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

// The tests of a merge: a listed record against the received one.
struct ById {
    template <class Record>
    [[nodiscard]] bool operator()(const Record& listed, const Record& received) const {
        return listed.userid == received.userid;
    }
};
struct ByIdAndName {
    template <class Record>
    [[nodiscard]] bool operator()(const Record& listed, const Record& received) const {
        return listed.userid == received.userid && listed.username == received.username;
    }
};

// The first listed record of that user, or none.
template <class Record>
[[nodiscard]] Record* FindMember(std::vector<Record>& members, std::int32_t userid) {
    const auto found = std::find_if(members.begin(), members.end(),
                                    [userid](const Record& m) { return m.userid == userid; });
    return found == members.end() ? nullptr : &*found;
}

// Removes the first listed record of that user.
template <class Record>
void RemoveMember(std::vector<Record>& members, std::int32_t userid) {
    const auto found = std::find_if(members.begin(), members.end(),
                                    [userid](const Record& m) { return m.userid == userid; });
    if (found != members.end())
        members.erase(found);
}

// `copy(listed, received)` copies the message's fields into the listed record.
template <class Record, class FindTest, class UpdateTest, class CopyFields>
void MergeMember(std::vector<Record>& members, const Record& received, FindTest find, UpdateTest update,
                 CopyFields&& copy) {
    auto first = [&](const auto& test) {
        return std::find_if(members.begin(), members.end(),
                            [&](const Record& listed) { return test(listed, received); });
    };
    if (first(find) == members.end()) {
        members.push_back(received);
        return;
    }
    const auto target = first(update);
    if (target != members.end())
        copy(*target, received);
}

}  // namespace rooms
