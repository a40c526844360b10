#pragma once
// Fixture of the teams' tests: the application scene against the stand-in (its clock on
// Wednesday, 1 May 2024, 08:00), a logged-in user of the test's own beside two other users, teams
// and their messages written straight into the stand-in's database, and the way into a team's
// chat by clicks: the Class tab, its teams tab, the team's row.

#include <string>
#include <vector>

#include "community/teams/GroupMessageControl.h"
#include "tests/support/standin/StandinAppTest.h"

namespace teams {

class TeamsTest : public engine::testing::StandinAppTest {
protected:
    // Registers the test's user ("我") and two others ("林晓", "林一") and logs the first one in.
    void SetUp() override;

    // A team owned by `owner` with the test's three users in it and `messages` messages of the
    // other user, a minute apart, the newest a minute old, each with its number as its text.
    std::string AddTeam(const std::string& name, const Account& owner, int messages);

    // The hall, the Class tab and its teams tab, then the chat of the only team.
    GroupMessageControl& OpenChat();
    // The children of an object that are not being destroyed.
    static std::vector<engine::GameObject*> Children(const engine::GameObject* parent);

    Account me;
    Account other;
    Account third;
};

}  // namespace teams
