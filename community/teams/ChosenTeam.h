#pragma once
// The team the community view chose for its chat, detail and rename views: they read it from the
// community view's list (never a copy), so a rename shows in every one of them at once.

#include <cstddef>
#include <string>

#include "app/backend/CommunityViews.h"

namespace teams {

class ChosenTeam {
public:
    // The community view's chosen index; 0 without a community view.
    [[nodiscard]] static std::size_t Index();
    // The team at `index` of the community view's list; none once that list lost it.
    [[nodiscard]] static CommunityViews::GroupInfo* At(std::size_t index);
    // The title of a team's chat: its name directly followed by its size in round brackets.
    [[nodiscard]] static std::string Title(const CommunityViews::GroupInfo& team);

    ChosenTeam() = delete;
};

}  // namespace teams
