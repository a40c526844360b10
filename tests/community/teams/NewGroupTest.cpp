// The creation of a team against the stand-in: the name step, the pick of members with its bounds
// and caption, the search that keeps the choices, and the team sent with the creator first.

#include <gtest/gtest.h>

#include <algorithm>

#include "community/circle/SocialCircleControl.h"
#include "community/teams/GroupToggleUserItem.h"
#include "community/teams/NewGroupControl.h"
#include "tests/community/teams/TeamsTest.h"

namespace teams {
namespace {

// Walks through the creation of a team: the name step, the choice of members and the request,
// ending with the new team in the circle's list. The choices live in useridslist, which begins
// with the creator and grows in the order of choosing; the button's caption and state follow its
// length. A search only hides rows, so a row's index stays that of its user in userlist and the
// choices outlast it. Users a test needs in the list are registered before the view is opened.
class NewGroupTest : public TeamsTest {
protected:
    // The Class tab's teams tab, then the creation view by its button on the empty-team panel.
    NewGroupControl& OpenCreation() {
        // The button used below sits on the panel for users without a team, so this way in works
        // only while the user belongs to none.
        StartWithLogin(me);
        EXPECT_TRUE(Click(*InView("Content/Tabs/ClassTab")));
        EXPECT_TRUE(Click(*InView("Content/Tab3")));
        StepFrames(2);
        EXPECT_TRUE(Click(*InView("Content/ScrollView/GroupView/GroupEmptyView/NewGroupButton")));
        StepFrames(2);
        EXPECT_EQ(CurrentView(), "NewGroupView");
        return *NewGroupControl::Instance.get();
    }
    static GroupToggleUserItem& UserRow(const NewGroupControl& view, std::size_t index) {
        return *view.users.Row(index)->GetComponent<GroupToggleUserItem>();
    }
    // A click flips the row: the first chooses the user, the next takes the choice back.
    static void Toggle(const NewGroupControl& view, std::size_t index) {
        engine::GameObject& row = UserRow(view, index).gameObject();
        EXPECT_TRUE(Click(row));
    }
    // The tests look users up by id and so do not rely on the list's order. The list's size means
    // not found and is no valid row.
    static std::size_t IndexOf(const NewGroupControl& view, const std::string& userid) {
        for (std::size_t i = 0; i < view.userlist.size(); ++i)
            if (view.userlist[i].userid == userid)
                return i;
        return view.userlist.size();
    }
};

TEST_F(NewGroupTest, TheNameStepRefusesAnEmptyName) {
    NewGroupControl& view = OpenCreation();
    EXPECT_TRUE(view.createNameView->activeSelf());
    ASSERT_TRUE(Click(*InView("Content/CreateNameView/Inner/CheckGroupNameButton")));
    EXPECT_EQ(TipText(), "请输入战队名称");
    CloseTip();
    EXPECT_TRUE(view.createNameView->activeSelf());
    view.nameInput->SetValue("新队");
    ASSERT_TRUE(Click(*InView("Content/CreateNameView/Inner/CheckGroupNameButton")));
    EXPECT_FALSE(view.createNameView->activeSelf());
    // groupName takes over the input only when the step is accepted.
    EXPECT_EQ(view.groupName, "新队");
}

TEST_F(NewGroupTest, TheCreateButtonCountsTheCreatorAndKeepsToItsBounds) {
    for (int i = 0; i < 29; ++i)
        RegisterUser("1390000" + std::to_string(1000 + i), "队员" + std::to_string(i));
    NewGroupControl& view = OpenCreation();
    // The 29 users registered here and the fixture's two others; the creator is not offered as a
    // row but is already among the chosen.
    ASSERT_EQ(view.userlist.size(), 31u);
    ASSERT_EQ(view.useridslist, std::vector<std::string>{me.userid});
    CreateGroupButton& button = *view.createButton;
    struct Step {
        std::size_t row;
        const char* caption;
        bool enabled;
    };
    // Rows 0 and 1 are chosen, taken back and chosen again; then every row up to the 31st.
    std::vector<Step> steps = {{0, "完成(2/30)", true}, {0, "完成(1/30)", false}, {0, "完成(2/30)", true}};
    for (std::size_t row = 1; row < 31; ++row) {
        // The creator and row 0 are already chosen, so row r brings the count to r + 2. Row 28
        // makes 30, the last count that is allowed; rows 29 and 30 make 31 and 32 and disable the
        // button.
        const std::size_t chosen = row + 2;
        steps.push_back({row, "", chosen <= 30});
    }
    for (const Step& step : steps) {
        Toggle(view, step.row);
        const std::string count = std::to_string(view.useridslist.size());
        // An empty caption in a step stands for one built from the current count.
        const std::string caption = *step.caption ? step.caption : "完成(" + count + "/30)";
        EXPECT_EQ(button.infoLabel->text(), caption) << step.row;
        EXPECT_EQ(button.isEnabled(), step.enabled) << step.row;
        EXPECT_EQ(button.infoLabel->color(),
                  step.enabled ? CreateGroupButton::kEnabledCaption : CreateGroupButton::kDisabledCaption)
            << step.row;
    }
    // The upper bound acts on the button and not on the choice: rows beyond it can still be
    // chosen.
    EXPECT_EQ(view.useridslist.size(), 32u);
    EXPECT_EQ(view.useridslist.front(), me.userid);
    // Row 0 was taken back and chosen again before any other row, so it still follows the creator
    // directly.
    EXPECT_EQ(view.useridslist[1], view.userlist[0].userid);
}

TEST_F(NewGroupTest, FewerThanTwoSendNothingAndTwoOthersMakeATeamWithTheCreatorFirst) {
    NewGroupControl& view = OpenCreation();
    view.nameInput->SetValue("新队");
    view.CheckGroupName();
    // Called directly, past the disabled button: the method itself has to refuse when only the
    // creator is chosen. Settling afterwards gives a wrongly sent request time to be counted.
    view.CreateGroup();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Served("GroupCreate"), 0u);

    const std::size_t lin = IndexOf(view, third.userid);
    const std::size_t xiao = IndexOf(view, other.userid);
    Toggle(view, lin);
    Toggle(view, xiao);
    Toggle(view, lin);
    Toggle(view, lin);
    // Taking a choice back removes its id and choosing again appends it, so the user chosen first
    // ends up behind the second.
    EXPECT_EQ(view.useridslist, (std::vector<std::string>{me.userid, other.userid, third.userid}));
    // The request is made of this list; the click closes the view, so nothing of it is read after.
    ASSERT_TRUE(Click(*view.createButton));
    EXPECT_EQ(TipText(), "创建成功");
    CloseTip();
    EXPECT_EQ(CurrentView(), "ClassView");
    ASSERT_TRUE(Settle());
    const circle::SocialCircleControl& community = *circle::SocialCircleControl::Instance.get();
    ASSERT_EQ(community.grouplist.size(), 1u);
    EXPECT_EQ(community.grouplist[0].name, "新队");
    EXPECT_EQ(community.grouplist[0].peopleCount, "3");
}

TEST_F(NewGroupTest, ASearchShowsTheNamesHoldingItsTextAndKeepsTheChoices) {
    RegisterUser("13800000004", "王五");
    NewGroupControl& view = OpenCreation();
    ASSERT_EQ(view.userlist.size(), 3u);
    // Chosen before the first search, so each case below can check that hiding and showing rows
    // leaves the choice alone.
    Toggle(view, IndexOf(view, other.userid));
    struct Case {
        const char* text;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{"林", {"林晓", "林一"}}, Case{"五", {"王五"}}, Case{"赵", {}},
                          Case{"", {"林晓", "林一", "王五"}}}) {
        view.searchInput->SetValue(c.text);
        // No search button is pressed; the new text takes effect by the next frame.
        StepFrames(1);
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < view.userlist.size(); ++i)
            if (view.users.Row(i)->activeSelf())
                shown.push_back(view.userlist[i].name);
        // Both sides are sorted because the order of the users is not what is tested here.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.text;
        EXPECT_EQ(view.useridslist, (std::vector<std::string>{me.userid, other.userid})) << c.text;
        // Holds also for "五" and "赵", where the chosen user's row is hidden.
        EXPECT_TRUE(UserRow(view, IndexOf(view, other.userid)).selectToggle->value()) << c.text;
    }
}

}  // namespace
}  // namespace teams
