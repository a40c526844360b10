#pragma once
// What the scenic ride's hall, ride and client share: the scene the user is in, the rider list,
// the riders whose scene objects are to be made or removed, and the received chat lines. All of it
// belongs to the main thread; the client's effects write it when it drains its receive thread's
// messages.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "games/online/scenic/SCClientData.h"

namespace scenic {

class SCNetGlobal {
public:
    struct UserMessage {
        std::string username;
        std::string message;
    };

    // -1 until the user first starts a ride; then the scene id of the last ride entered.
    static inline std::int32_t sceneID = -1;
    // In arrival order; the screen ranks a sorted view of it.
    static inline std::vector<SCClientData::UserData> userlist;
    static inline std::vector<std::int32_t> addlist;
    static inline std::vector<std::int32_t> deletelist;
    static inline std::deque<UserMessage> umlist;

    // The entry of that rider, or none.
    [[nodiscard]] static SCClientData::UserData* FindUser(std::int32_t userid);
    static void ResetToDefaults();

    SCNetGlobal() = delete;
};

}  // namespace scenic
