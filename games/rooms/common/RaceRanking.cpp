#include "games/rooms/common/RaceRanking.h"

#include <utility>

namespace rooms {
namespace {

// Entry a goes behind entry b.
bool Behind(const RoomPlayer& a, const RoomPlayer& b) {
    return a.distance < b.distance ||
           (a.distance > 0 && a.distance == b.distance && a.sportstime > b.sportstime);
}

RoomPlayer SortEntry(const RoomPlayer& member) {
    RoomPlayer entry;
    entry.userid = member.userid;
    entry.username = member.username;
    entry.distance = member.distance;
    entry.sportstime = member.sportstime;
    return entry;
}

}  // namespace

std::int32_t RankMembers(RoomMemberList& members, RoomMemberList& ranklist) {
    ranklist.clear();
    for (const RoomPlayer& member : members) ranklist.push_back(SortEntry(member));
    // A bubble sort: it never swaps equals, so members who are level keep their list order.
    const std::size_t n = ranklist.size();
    for (std::size_t pass = 0; pass + 1 < n; ++pass)
        for (std::size_t j = 0; j + 1 < n - pass; ++j)
            if (Behind(ranklist[j], ranklist[j + 1]))
                std::swap(ranklist[j], ranklist[j + 1]);
    std::int32_t ownPlace = 0;
    for (RoomPlayer& member : members) {
        for (std::size_t k = 0; k < n; ++k) {
            if (ranklist[k].userid != member.userid)
                continue;
            member.rank = static_cast<std::int32_t>(k) + 1;
            if (IsOwnUser(member.userid))
                ownPlace = member.rank;
            break;
        }
    }
    return ownPlace;
}

}  // namespace rooms
