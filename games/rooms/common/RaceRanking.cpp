/*
 * Ranks the race's members through a sorted list of reduced copies, so that the members themselves
 * keep their order and only their rank changes.
 */
#include "games/rooms/common/RaceRanking.h"

namespace rooms {
namespace {

// Copies four fields; the rest of the entry keeps its default values.
RoomPlayer SortEntry(const RoomPlayer& member) {
    RoomPlayer entry;
    entry.userid = member.userid;
    entry.username = member.username;
    entry.distance = member.distance;
    entry.sportstime = member.sportstime;
    return entry;
}

}  // namespace

// Returns the own user's place, or 0 when that user is not among the members. The two lists must
// be different objects, since ranklist is cleared before members is read.
std::int32_t RankMembers(RoomMemberList& members, RoomMemberList& ranklist) {
    ranklist.clear();
    for (const RoomPlayer& member : members) ranklist.push_back(SortEntry(member));
    const std::size_t n = ranklist.size();
    SortByPlace(ranklist, n);
    std::int32_t ownPlace = 0;
    for (RoomPlayer& member : members) {
        for (std::size_t k = 0; k < n; ++k) {
            if (ranklist[k].userid != member.userid)
                continue;
            // Places count from 1: the member whose id stands at k = 0 gets rank 1. The search
            // stops at the first match, so entries with the same id would share the better place.
            member.rank = static_cast<std::int32_t>(k) + 1;
            if (IsOwnUser(member.userid))
                ownPlace = member.rank;
            break;
        }
    }
    return ownPlace;
}

}  // namespace rooms
