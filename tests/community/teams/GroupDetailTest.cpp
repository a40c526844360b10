// The team detail and rename against the stand-in, opened from the team's chat: the members, the
// rename button for the owner only, the rename's refusals and its effect on every view showing the
// name, and leaving the team.

#include <gtest/gtest.h>

#include <algorithm>

#include "community/circle/GroupItem.h"
#include "community/circle/SocialCircleControl.h"
#include "community/teams/GroupDetailControl.h"
#include "community/teams/GroupUserItem.h"
#include "community/teams/UpdateGroupControl.h"
#include "tests/community/teams/TeamsTest.h"

namespace teams {
namespace {

// Opens a team's detail from its chat and checks what the member list, the rename and the quit
// button do to the views beneath. A test adds its team first, since the way in leads through that
// team's chat; the helpers then click from the chat to the detail and on to the rename view. The
// views share the team's name, so a rename is checked in each view that shows it, and leaving is
// checked on the view stack and in the reloaded team list. The helpers return the control's
// current Instance, which is good only while its view is open.
class GroupDetailTest : public TeamsTest {
protected:
    GroupDetailControl& OpenDetail() {
        OpenChat();
        EXPECT_TRUE(Click(*InView("Content/TitleBar/DetailButton")));
        StepFrames(2);
        EXPECT_EQ(CurrentView(), "GroupDetailView");
        return *GroupDetailControl::Instance.get();
    }
    UpdateGroupControl& OpenRename() {
        GroupDetailControl& detail = OpenDetail();
        EXPECT_TRUE(Click(*detail.updateNameButton));
        EXPECT_EQ(CurrentView(), "UpdateGroupView");
        return *UpdateGroupControl::Instance.get();
    }
    // Looks the button up in the current view, so the rename view has to be on top and a tip
    // closed beforehand.
    bool Save() { return Click(*InView("Content/SaveGroupInfoButton")); }
};

TEST_F(GroupDetailTest, MembersAreTilesAtTheirIndexAndOnlyTheOwnerMayRename) {
    struct Case {
        const char* name;
        bool mine;
    };
    // The user is a member of both teams; only the ownership differs, so the button's state can
    // depend on nothing else.
    for (const Case& c : {Case{"我的队", true}, Case{"别人的队", false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh fixture, otherwise the second team would join the first. The test
        // framework has already run SetUp once and will run TearDown at the end, so this order
        // keeps the calls in pairs.
        TearDown();
        SetUp();
        AddTeam(c.name, c.mine ? me : other, 0);
        GroupDetailControl& detail = OpenDetail();
        EXPECT_EQ(detail.groupnameLabel->text(), c.name);
        ASSERT_EQ(detail.userlist.size(), 3u);
        const std::vector<engine::GameObject*> tiles = Children(detail.listParent.get());
        ASSERT_EQ(tiles.size(), 3u);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(tiles[i]->name(), "UserItem" + std::to_string(i));
            // Tile i must show userlist[i]; the name check alone would not notice tiles filled
            // from the wrong entry.
            EXPECT_EQ(tiles[i]->GetComponent<GroupUserItem>()->nameLabel->text(), detail.userlist[i].name);
        }
        EXPECT_EQ(detail.updateNameButton->activeSelf(), c.mine);
        EXPECT_FALSE(LoadingShown());
    }
}

TEST_F(GroupDetailTest, AnEmptyNameIsRefusedAndAnUnchangedOneSendsNothing) {
    AddTeam("晨练", me, 0);
    UpdateGroupControl& rename = OpenRename();
    EXPECT_EQ(rename.nameInput->value(), "晨练");
    // The name at opening is kept beside the input, which makes an unchanged name recognisable on
    // saving.
    EXPECT_EQ(rename.lastgroupname, "晨练");

    rename.nameInput->SetValue("");
    ASSERT_TRUE(Save());
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(TipText(), "请输入战队名称");
    CloseTip();
    EXPECT_EQ(CurrentView(), "UpdateGroupView");

    rename.nameInput->SetValue("晨练");
    ASSERT_TRUE(Save());
    StepFrames(1);
    EXPECT_EQ(CurrentView(), "GroupDetailView");
    // Counted after both saves, so it covers the refused empty name as well as the unchanged one.
    EXPECT_EQ(Served("GroupUpdate"), 0u);
}

// The detail, the chat's title, the list entry and the visible row each hold the name in their own
// place; a rename that misses one leaves an old name on screen.
TEST_F(GroupDetailTest, ARenameShowsInTheRowTheChatTitleAndTheDetail) {
    AddTeam("晨练", me, 0);
    UpdateGroupControl& rename = OpenRename();
    rename.nameInput->SetValue("夜跑");
    ASSERT_TRUE(Save());
    StepFrames(1);
    EXPECT_EQ(CurrentView(), "GroupDetailView");
    EXPECT_EQ(GroupDetailControl::Instance->groupnameLabel->text(), "夜跑");
    EXPECT_EQ(GroupMessageControl::Instance->titleLabel->text(), "夜跑(3)");
    circle::SocialCircleControl& community = *circle::SocialCircleControl::Instance.get();
    // groupIndex is the team's place both in grouplist and among the rows, so this check and the
    // next concern the same team.
    EXPECT_EQ(community.grouplist[community.groupIndex].name, "夜跑");
    EXPECT_EQ(
        community.groups.Row(community.groupIndex)->GetComponent<circle::GroupItem>()->nameLabel->text(),
        "夜跑");
    EXPECT_FALSE(LoadingShown());
}

TEST_F(GroupDetailTest, LeavingTakesTheChatOffTheStackAndTheTeamsReloadOnTheNextFrame) {
    // Another user owns the team, so the user leaves as an ordinary member.
    AddTeam("晨练", other, 0);
    OpenDetail();
    ASSERT_TRUE(Click(*InView("Content/QuitGroupButton")));
    // Read before the reload's answer is waited for: the views must be gone without it.
    const std::vector<std::string> stack = StackNames();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "GroupMessagePanel"), 0);
    EXPECT_EQ(CurrentView(), "ClassView");
    // It is not enough that the chat is hidden; its control must be gone too, as its team no
    // longer belongs to the user.
    EXPECT_EQ(GroupMessageControl::Instance.get(), nullptr);
    // The reload's answer: the user is in no team now.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(circle::SocialCircleControl::Instance->grouplist.empty());
    EXPECT_TRUE(circle::SocialCircleControl::Instance->groupEmtypView->activeSelf());
}

}  // namespace
}  // namespace teams
