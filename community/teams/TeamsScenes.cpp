/*
 * Calls each view's own registration; a further view needs its call here.
 */
#include "community/teams/TeamsScenes.h"

namespace teams {

void Register() {
    RegisterGroupMessageView();
    RegisterGroupDetailView();
    RegisterUpdateGroupView();
    RegisterNewGroupView();
}

}  // namespace teams
