#include "tests/community/teams/TeamsTest.h"

#include "app/backend/CommunityViews.h"
#include "community/circle/SocialCircleControl.h"
#include "engine/core/GameObject.h"
#include "engine/text/TimeFormat.h"
#include "standins/backend/TeamTable.h"

namespace teams {

void TeamsTest::SetUp() {
    StandinAppTest::SetUp();
    me = RegisterUser("13800000001", "我");
    other = RegisterUser("13800000002", "林晓", "2");
    third = RegisterUser("13800000003", "林一");
}

std::string TeamsTest::AddTeam(const std::string& name, const Account& owner, int messages) {
    const std::int64_t id = backend->database().Transact([&](standins::backend::Connection& connection) {
        standins::backend::TeamTable table(connection);
        const std::int64_t team =
            table.Create(name, std::stoll(owner.userid),
                         {std::stoll(me.userid), std::stoll(other.userid), std::stoll(third.userid)},
                         engine::text::DefaultDateTimeText(clock.Now().AddSeconds(-86400)));
        // With three messages, number 0 is stamped 180 seconds before the clock and number 2 is
        // stamped 60 seconds before it.
        for (int i = 0; i < messages; ++i)
            table.AddMessage(
                team, std::stoll(other.userid), std::to_string(i),
                engine::text::DefaultDateTimeText(clock.Now().AddSeconds(-60LL * (messages - i))));
        return team;
    });
    return std::to_string(id);
}

GroupMessageControl& TeamsTest::OpenChat() {
    StartWithLogin(me);
    engine::GameObject* tab = InView("Content/Tabs/ClassTab");
    EXPECT_TRUE(tab && Click(*tab));
    engine::GameObject* teamsTab = InView("Content/Tab3");
    EXPECT_TRUE(teamsTab && Click(*teamsTab));
    StepFrames(2);
    const circle::SocialCircleControl* community = circle::SocialCircleControl::Instance.get();
    engine::GameObject* row = community ? community->groups.Row(0) : nullptr;
    EXPECT_NE(row, nullptr);
    // EXPECT does not leave the function, so a missing row must be kept from the click here.
    if (row)
        Click(*row);
    StepFrames(2);
    EXPECT_EQ(CurrentView(), "GroupMessagePanel");
    return *GroupMessageControl::Instance.get();
}

std::vector<engine::GameObject*> TeamsTest::Children(const engine::GameObject* parent) {
    std::vector<engine::GameObject*> children;
    // A null parent gives an empty list.
    if (parent)
        for (engine::Transform* child : parent->transform().children())
            if (!child->gameObject().destroyRequested())
                children.push_back(&child->gameObject());
    return children;
}

}  // namespace teams
