#pragma once
// The live places of a room race: farther first; among equal distances above 0 the one who got
// there first (the smaller finishing time); otherwise the list order stays. Places are found by
// user id, so two members of one name keep places of their own.

#include <cstdint>

#include "games/rooms/common/RoomMembers.h"

namespace rooms {

// Fills `ranklist` with the members' user ids, names, distances and times in place order and
// writes each member's place (from 1) into its `rank`. Returns the place of the logged-in user,
// or 0 when the user is not listed.
std::int32_t RankMembers(RoomMemberList& members, RoomMemberList& ranklist);

}  // namespace rooms
