// The plan dialog of the menu against the stand-in: its defaults, the bounds of its figures, the
// refusals of the create button, the confirmation, the store that closes the dialog and fills a
// slot, and the deletion of a plan.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIInput.h"
#include "engine/ui/UISprite.h"
#include "tests/training/rowing/RowingTest.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTTrainingTexts.h"
#include "training/rowing/RowingScenes.h"

namespace {

using rowing::BTGlobal;
using rowing::BTTrainingTexts;

// Both prefixes end in a slash so a child's name can be appended as it is. The tests also pass
// kConfirm whole to Shown, so the lookup has to accept a path that ends in a slash.
const std::string kEditor = "PannelCreate/Data/";
const std::string kConfirm = "PannelCreate/Confirm/";

// The tests act through clicks and then check two sides: the texts on the labels and the BTGlobal
// statics that the dialog writes.
class PlanDialogTest : public RowingTest {
protected:
    // Settle waits on the requests already in flight, so the menu first gets 0.6 seconds of engine
    // time. Plans a test wants to see in the slots have to be stored before this call.
    void OpenMenu() {
        LoadScene(rowing::RowingScenes::menu);
        StepSeconds(0.6f);
        ASSERT_TRUE(Settle());
    }
    void OpenDialog() {
        ASSERT_TRUE(Click("PannelMain/CreateButton"));
        Step();
        ASSERT_TRUE(Shown("PannelCreate/Data"));
    }
    // Takes a path relative to the editor. A click that fails ends this helper and skips the
    // remaining presses, but the test itself goes on, because ASSERT only returns from the
    // function it stands in.
    static void Press(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(Click(kEditor + path));
    }
    static void TypeName(const std::string& name) {
        At(kEditor + "NameInput").GetComponent<engine::UIInput>()->SetValue(name);
    }
    // Value, relax and groups as the editor shows them.
    static std::vector<std::string> Figures() {
        // Read from the labels, so the unit is part of each text and a change of kind shows up
        // here as well.
        return {Text(kEditor + "Value/Value"), Text(kEditor + "Relax/Value"), Text(kEditor + "Group/Value")};
    }
    // The order is caption and total, caption and value of one group, then relax and groups, which
    // have no caption in the list. The expected texts of the confirmation test follow this order.
    static std::vector<std::string> Confirmation() {
        std::vector<std::string> texts;
        for (const char* label : {"Item0", "Value0", "Item1", "Value1", "Value2", "Value3"})
            texts.push_back(Text(kConfirm + label));
        return texts;
    }
};

TEST_F(PlanDialogTest, TheDialogOpensOnFiveGroupsAndItsFiguresKeepTheirBounds) {
    OpenMenu();
    OpenDialog();
    EXPECT_FALSE(Shown("PannelMain"));
    EXPECT_EQ(Figures(), (std::vector<std::string>{"5分钟", "1分钟", "5组"}));
    // Four presses take 5 minutes down to 1, the lower bound, and the fifth must leave it there.
    // Relax already starts on 1, so a single press tests its bound.
    Press("Value/Minus", 4);
    EXPECT_EQ(BTGlobal::targetValue, 1);
    Press("Value/Minus");
    Press("Relax/Minus");
    Press("Group/Minus", 4);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"1分钟", "1分钟", "1组"}));
    Press("Group/Minus");
    EXPECT_EQ(BTGlobal::targetGroup, 1);
    // 1 + 25 would be 26, so the count has to stop at 20.
    Press("Group/Plus", 25);
    EXPECT_EQ(Text(kEditor + "Group/Value"), "20组");
    // The group value and the relax are not stopped within these presses: 1 + 100 gives 101 and 1
    // + 30 gives 31.
    Press("Value/Plus", 100);
    Press("Relax/Plus", 30);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"101分钟", "31分钟", "20组"}));

    // The kind resets the group value and keeps the relax and the groups.
    Press("DistanceType");
    EXPECT_EQ(BTGlobal::targetType, 1);
    EXPECT_EQ(Text(kEditor + "Value/Caption"), "每组距离");
    EXPECT_EQ(Figures(), (std::vector<std::string>{"500米", "31分钟", "20组"}));
    // Both sprites are checked because choosing one kind also has to redraw the button of the
    // other.
    EXPECT_EQ(At(kEditor + "TimeType").GetComponent<engine::UISprite>()->spriteName(), "shijian");
    EXPECT_EQ(At(kEditor + "DistanceType").GetComponent<engine::UISprite>()->spriteName(), "licheng1");
    // A press moves the distance by 100, so four take 500 to the lower bound of 100. The fifth
    // changes nothing, and three upward give 400.
    Press("Value/Minus", 4);
    EXPECT_EQ(Text(kEditor + "Value/Value"), "100米");
    Press("Value/Minus");
    EXPECT_EQ(BTGlobal::targetValue, 100);
    Press("Value/Plus", 3);
    EXPECT_EQ(Text(kEditor + "Value/Value"), "400米");

    // Reopened, the dialog keeps the kind and starts on its defaults.
    ASSERT_TRUE(Click("PannelCreate/Buttons/BackButton"));
    Step();
    EXPECT_TRUE(Shown("PannelMain"));
    OpenDialog();
    EXPECT_EQ(BTGlobal::targetType, 1);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"500米", "1分钟", "5组"}));
    // Going back to time replaces the 500 by 5; a value carried over from the other kind would
    // make no sense in the new unit.
    Press("TimeType");
    EXPECT_EQ(Text(kEditor + "Value/Caption"), "每组时间");
    EXPECT_EQ(Figures(), (std::vector<std::string>{"5分钟", "1分钟", "5组"}));
}

TEST_F(PlanDialogTest, TheCreateButtonRefusesABlankNameAndAFourthPlan) {
    OpenMenu();
    OpenDialog();
    struct Case {
        std::string name;
        std::string hint;
    };
    // The second name is a space, a tab and a full-width space. The last is outside ASCII, so a
    // check for blanks that knows only ASCII would let this name through.
    for (const Case& c : std::vector<Case>{{"", "请输入训练名称"}, {" \t　 ", "请输入训练名称"}}) {
        TypeName(c.name);
        ASSERT_TRUE(Click("PannelCreate/Buttons/CreateButton"));
        EXPECT_TRUE(Shown(kEditor + "Hint")) << c.name;
        EXPECT_EQ(Text(kEditor + "Hint"), c.hint);
        EXPECT_FALSE(Shown(kConfirm)) << c.name;
    }
    // The list in memory is filled directly while the back end holds no plan for this user, so the
    // refusal has to come from this list. The name is not blank, which gets the click past the
    // earlier refusal.
    BTGlobal::targetListSelfStr = {{"1", "一", "[]"}, {"2", "二", "[]"}, {"3", "三", "[]"}};
    TypeName("第四个");
    ASSERT_TRUE(Click("PannelCreate/Buttons/CreateButton"));
    EXPECT_EQ(Text(kEditor + "Hint"), "已达上限，无法创建");
    EXPECT_FALSE(Shown(kConfirm));
}

TEST_F(PlanDialogTest, TheConfirmationShowsThePlansTotalsAndBackKeepsThePlan) {
    // The texts come in the order of Confirmation, and plan is the encoded text expected in
    // BTGlobal once the create button has accepted the name.
    struct Case {
        bool distance;
        std::vector<std::string> texts;
        std::string plan;
    };
    // The total time counts the relax of every group, the last one included: 5 x (5 + 1) = 30
    // minutes. The total distance has no relax in it: 5 x 500 = 2500 metres.
    const std::vector<Case> cases = {
        {false,
         {"总时间", "30分钟", "每组划行时间", "5分钟", "1分钟", "5组"},
         BTTrainingTexts::PlanText(BTTrainingTexts::Time, 5, 1, 5)},
        {true,
         {"总距离", "2500米", "每组划行距离", "500米", "1分钟", "5组"},
         BTTrainingTexts::PlanText(BTTrainingTexts::Distance, 500, 1, 5)},
    };
    OpenMenu();
    for (const Case& c : cases) {
        OpenDialog();
        // The kind is pressed in each round because the dialog keeps the last one when it is
        // opened again.
        Press(c.distance ? "DistanceType" : "TimeType");
        TypeName("  晨练  ");
        ASSERT_TRUE(Click("PannelCreate/Buttons/CreateButton"));
        ASSERT_TRUE(Shown(kConfirm));
        // The confirmation is up right after the click; the editor and its buttons are checked
        // once a frame has run.
        Step();
        EXPECT_FALSE(Shown("PannelCreate/Data"));
        EXPECT_FALSE(Shown("PannelCreate/Buttons"));
        EXPECT_EQ(Confirmation(), c.texts);
        // The spaces around the name are kept: blanks matter to the refusal but are not trimmed
        // from the title.
        EXPECT_EQ(BTGlobal::trainingTitle, "  晨练  ");
        EXPECT_EQ(BTGlobal::selfTrainingData, c.plan);
        ASSERT_TRUE(Click(kConfirm + "BackButton"));
        Step();
        EXPECT_TRUE(Shown("PannelCreate/Data"));
        EXPECT_FALSE(Shown(kConfirm));
        EXPECT_EQ(Text(kEditor + "Group/Value"), "5组");
        ASSERT_TRUE(Click("PannelCreate/Buttons/BackButton"));
        Step();
    }
    // Going as far as the confirmation and back stores nothing; that takes the save button.
    EXPECT_TRUE(Plans(userid).empty());
}

TEST_F(PlanDialogTest, AStoredPlanClosesTheDialogAndFillsASlot) {
    OpenMenu();
    OpenDialog();
    // Three groups instead of the default five, so the stored text proves that the edited figure
    // was used.
    Press("Group/Minus", 2);
    TypeName("  晨练  ");
    ASSERT_TRUE(Click("PannelCreate/Buttons/CreateButton"));
    ASSERT_TRUE(Click(kConfirm + "SaveButton"));
    // The first call covers the store itself. A request sent while its answer is handled, such as
    // a fresh list for the slots, is covered by the second.
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("PannelMain"));
    EXPECT_TRUE(Shown("MainButtons"));
    EXPECT_FALSE(Shown("PannelCreate"));
    EXPECT_FALSE(BTGlobal::isSaveSelfData);
    const auto plans = Plans(userid);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].trainingtitle, "  晨练  ");
    EXPECT_EQ(plans[0].trainingdata, BTTrainingTexts::PlanText(BTTrainingTexts::Time, 5, 1, 3));
    EXPECT_TRUE(Shown("PannelMain/Slot0"));
    EXPECT_EQ(Text("PannelMain/Slot0/LabelTitle"), "  晨练  ");
    EXPECT_FALSE(Shown("PannelMain/Slot1"));
}

// A refused store must not take the closing path of the test before: the confirmation stays, the
// menu stays hidden and the table stays empty.
TEST_F(PlanDialogTest, AFailedStoreLeavesTheConfirmationOpen) {
    OpenMenu();
    OpenDialog();
    // A name longer than the back end takes (the input's own limit lifted).
    At(kEditor + "NameInput").GetComponent<engine::UIInput>()->SetCharacterLimit(0);
    TypeName(std::string(40, 'x'));
    ASSERT_TRUE(Click("PannelCreate/Buttons/CreateButton"));
    ASSERT_TRUE(Click(kConfirm + "SaveButton"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown(kConfirm));
    EXPECT_FALSE(Shown("PannelMain"));
    EXPECT_TRUE(Plans(userid).empty());
}

TEST_F(PlanDialogTest, DeletingTheSecondOfThreePlansLeavesTheOtherTwoInOrder) {
    for (const char* name : {"一", "二", "三"})
        AddPlan(userid, name, BTTrainingTexts::PlanText(BTTrainingTexts::Time, 5, 1, 1));
    // The ids are kept from before the deletion, so the survivors are recognised by row and not
    // just by title.
    const auto stored = Plans(userid);
    OpenMenu();
    ASSERT_TRUE(Shown("PannelMain/Slot2"));
    ASSERT_TRUE(Click("PannelMain/Slot1/DeleteButton"));
    Step();
    // The index counts from 0, so the second slot gives 1.
    EXPECT_EQ(BTGlobal::tIndex, 1);
    ASSERT_TRUE(Shown("DeleteDialog"));
    // No: nothing is sent.
    ASSERT_TRUE(Click("DeleteDialog/CancelButton"));
    // Had the cancel button sent a deletion, this wait would let it finish, and the count below
    // would drop to two.
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("DeleteDialog"));
    EXPECT_EQ(Plans(userid).size(), 3u);

    ASSERT_TRUE(Click("PannelMain/Slot1/DeleteButton"));
    ASSERT_TRUE(Click("DeleteDialog/OKButton"));
    // The dialog closes on the click itself, before the answer to the deletion has been waited
    // for.
    EXPECT_FALSE(Shown("DeleteDialog"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    const auto left = Plans(userid);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].id, stored[0].id);
    EXPECT_EQ(left[1].id, stored[2].id);
    // The slots are filled without a gap: the third plan moves up into the second slot and the
    // last slot is hidden.
    EXPECT_EQ(Text("PannelMain/Slot0/LabelTitle"), "一");
    EXPECT_EQ(Text("PannelMain/Slot1/LabelTitle"), "三");
    EXPECT_FALSE(Shown("PannelMain/Slot2"));
}

}  // namespace
