#pragma once
// The live places of a room race: farther first; among equal distances above 0 the one who got
// there first (the smaller finishing time); otherwise the list order stays. Places are found by
// user id, so two members of one name keep places of their own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "games/rooms/common/RoomMembers.h"

namespace rooms {

// Entry a ranks behind entry b: a shorter distance, or the same distance above 0 reached later.
template <class Entry>
[[nodiscard]] bool RanksBehind(const Entry& a, const Entry& b) {
    return a.distance < b.distance ||
           (a.distance > 0 && a.distance == b.distance && a.sportstime > b.sportstime);
}

// Sorts the first n entries into place order by a bubble sort: it never swaps equals, so
// members who are level keep their list order and never alternate between rankings.
template <class Entry>
void SortByPlace(std::vector<Entry>& entries, std::size_t n) {
    n = std::min(n, entries.size());
    for (std::size_t pass = 0; pass + 1 < n; ++pass)
        for (std::size_t j = 0; j + 1 < n - pass; ++j)
            if (RanksBehind(entries[j], entries[j + 1]))
                std::swap(entries[j], entries[j + 1]);
}

// Fills `ranklist` with the members' user ids, names, distances and times in place order and
// writes each member's place (from 1) into its `rank`. Returns the place of the logged-in user,
// or 0 when the user is not listed.
std::int32_t RankMembers(RoomMemberList& members, RoomMemberList& ranklist);

}  // namespace rooms
