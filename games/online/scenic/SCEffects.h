#pragma once
// The effect table of the scenic-ride client: what each server message does to the rider list,
// the chat queue, the user's likes and the hall's online count. Main thread only; the client runs
// it for every message it drains, in arrival order.

#include <cstdint>

#include "games/online/scenic/SCMessages.h"

namespace scenic {

// The user's own id, compared as decimal text with the logged-in user id.
[[nodiscard]] bool IsOwnUser(std::int32_t userid);
// Adds the rider to the list (queuing a scene object unless it is the user's own) or overwrites
// its entry, keeping the entry's scene object and last animation id.
void ApplyRiderRecord(const SCRiderRecord& record);
void ApplyServerMessage(const ServerMessage& message);

}  // namespace scenic
