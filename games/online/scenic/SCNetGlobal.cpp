/*
 * Looks up riders in the shared list and restores the shared network state to its starting values.
 */
#include "games/online/scenic/SCNetGlobal.h"

#include <algorithm>

#include "engine/core/Loop.h"

namespace scenic {
namespace {

const engine::ResetHook resetSCNetGlobal{&SCNetGlobal::ResetToDefaults};

}  // namespace

// The result points into userlist, so adding or removing riders can invalidate it; use it at once
// and do not store it.
SCClientData::UserData* SCNetGlobal::FindUser(std::int32_t userid) {
    const auto found =
        std::find_if(userlist.begin(), userlist.end(),
                     [userid](const SCClientData::UserData& user) { return user.userid == userid; });
    return found == userlist.end() ? nullptr : &*found;
}

void SCNetGlobal::ResetToDefaults() {
    sceneID = -1;
    userlist.clear();
    addlist.clear();
    deletelist.clear();
    umlist.clear();
}

}  // namespace scenic
