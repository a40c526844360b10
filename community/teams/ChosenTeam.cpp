/*
 * Resolves the chosen team by its position in the community view's list each time it is asked.
 */
#include "community/teams/ChosenTeam.h"

namespace teams {

std::size_t ChosenTeam::Index() {
    const CommunityViews::SocialCircle* community = CommunityViews::socialCircle.get();
    return community ? community->groupIndex : 0;
}

CommunityViews::GroupInfo* ChosenTeam::At(std::size_t index) {
    CommunityViews::SocialCircle* community = CommunityViews::socialCircle.get();
    if (!community || index >= community->grouplist.size())
        return nullptr;
    // Points into the list itself, so look it up again rather than keep it.
    return &community->grouplist[index];
}

std::string ChosenTeam::Title(const CommunityViews::GroupInfo& team) {
    return team.name + "(" + team.peopleCount + ")";
}

}  // namespace teams
