/*
 * Holds one static pointer to the attached race without owning it: Attach replaces it, and a late
 * Detach by an earlier race leaves its successor in place.
 */
#include "games/rooms/cycling/CCRaceFlags.h"

#include "engine/core/Loop.h"

namespace cyclingrooms {
namespace {

CCRaceFlags* attached = nullptr;
const engine::ResetHook resetCCRaceFlags{&CCRaceFlags::ResetToDefaults};

}  // namespace

CCRaceFlags* CCRaceFlags::Current() {
    return attached;
}

void CCRaceFlags::Attach(CCRaceFlags* race) {
    attached = race;
}

void CCRaceFlags::Detach(const CCRaceFlags* race) {
    if (attached == race)
        attached = nullptr;
}

void CCRaceFlags::ResetToDefaults() {
    attached = nullptr;
}

}  // namespace cyclingrooms
