#pragma once
// The server's messages as the receive thread hands them to the main thread: one type per row of
// the server's table, each with the fields read in full.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "games/online/scenic/SCClientData.h"

namespace scenic {

namespace received {
// 1001 or 1004: a rider has left.
struct Left {
    std::int32_t code = 0;
    std::int32_t userid = 0;
    std::int32_t sceneid = 0;
};
// 1002: the users online in the scene that was asked for.
struct OnlineCount {
    std::int32_t count = 0;
};
// 1003: a user has entered a ride.
struct EnteredRide {};
// 1005 or 1006: one rider record.
struct Rider {
    std::int32_t code = 0;
    SCRiderRecord record;
};
// 1007: the riders of the scene.
struct RiderList {
    std::vector<SCRiderRecord> records;
};
// 1008: a chat line.
struct Chat {
    std::string username;
    std::string message;
};
// 1009: a rider's like count.
struct Like {
    std::int32_t userid = 0;
    std::int32_t likes = 0;
};
// Any other code: no fields.
struct NoFields {
    std::int32_t code = 0;
};
}  // namespace received

using ServerMessage =
    std::variant<received::Left, received::OnlineCount, received::EnteredRide, received::Rider,
                 received::RiderList, received::Chat, received::Like, received::NoFields>;

}  // namespace scenic
