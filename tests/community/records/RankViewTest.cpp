// The ranking behind the Rank tab against the stand-in: rows of the uploads made in the test,
// medals and places, the own line, the machine and period filters, and the rows' positions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/community/records/RecordsTest.h"

namespace community {
namespace {

// Supplies the ranking with fixed uploads and reads the rows by the names of their child objects.
// The Child and Text lookups tolerate a missing object, so a wrong row fails an expectation with a
// readable value.
class RankViewTest : public RecordsTest {
protected:
    // Five users who rowed today, the longest distance first; the test's user last, without
    // a gender.
    void SetUp() override {
        // The base set-up comes first, because registering and uploading need the back end it
        // prepares.
        RecordsTest::SetUp();
        const std::vector<std::pair<std::string, std::string>> rowers = {
            {"Ann", "2.500"}, {"Bob", "2.000"}, {"Cat", "1.500"}, {"Dan", "1.000"}};
        // Numbers the phones so that every rower registers as a separate user.
        int phone = 1;
        for (const auto& [name, km] : rowers)
            Upload(RegisterUser("1380000000" + std::to_string(phone++), name, name == "Bob" ? "1" : "2"),
                   "Rowing", km, "600");
        me = RegisterUser("13800000009", "Me", "");
        Upload(me, "Rowing", "0.500", "300");
        // A longer distance on another machine: counted as rowing, it would lift the user from
        // fifth place to first.
        Upload(me, "Bicycle", "8.000", "1200");
    }

    // Returns null if the row, the child or the widget is missing.
    template <class Widget>
    static Widget* Child(engine::GameObject* row, const char* name) {
        engine::Transform* child = row ? row->transform().Find(name) : nullptr;
        return child ? child->gameObject().GetComponent<Widget>() : nullptr;
    }
    static std::string Text(engine::GameObject* row, const char* name) {
        auto* label = Child<engine::UILabel>(row, name);
        return label ? label->text() : "<none>";
    }
    // Unlike the two lookups above, this one needs a row that is not null.
    static bool Shown(engine::GameObject* row, const char* name) {
        engine::Transform* child = row->transform().Find(name);
        return child && child->gameObject().activeSelf();
    }

    Account me;
};

TEST_F(RankViewTest, TheRankTabListsTodaysRowersAndTheUsersOwnPlace) {
    StartWithLogin(me);
    RankControl& view = OpenRankTab();
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(view.rankDeviceLabel->text(), "划船器");
    // Four users rowed farther than 0.5 km, so the own place is 5.
    EXPECT_EQ(view.myrankLabel->text(), "5");
    EXPECT_EQ(view.myvalueLabel->text(), "0.50");
    EXPECT_EQ(view.mynameLabel->text(), "Me");
    // The own line reads an empty gender as a man's, a row as a woman's.
    EXPECT_EQ(view.mygenderSprite->spriteName(), "nan");

    const std::vector<engine::GameObject*> rows = Children(view.rankParent);
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::string> names = {"Ann", "Bob", "Cat", "Dan", "Me"};
    const std::vector<std::string> values = {"2.50", "2.00", "1.50", "1.00", "0.50"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(Text(rows[i], "NameLabel"), names[i]);
        EXPECT_EQ(Text(rows[i], "ValueLabel"), values[i]);
        // The first three places show a sprite named after the place, the others a number; exactly
        // one of the two is visible.
        const bool medal = i < 3;
        EXPECT_EQ(Shown(rows[i], "RankSprite"), medal);
        EXPECT_EQ(Shown(rows[i], "RankLabel"), !medal);
        if (medal)
            EXPECT_EQ(Child<engine::UISprite>(rows[i], "RankSprite")->spriteName(), std::to_string(i + 1));
        else
            EXPECT_EQ(Text(rows[i], "RankLabel"), std::to_string(i + 1));
        // The rows are 200 apart, starting at 410: 410, 210, 10, -190, -390.
        EXPECT_EQ(rows[i]->transform().localPosition(),
                  engine::Vector3(0, 410.f - 200.f * static_cast<float>(i), 0));
    }
    // Bob was registered with gender "1" and Ann with "2".
    EXPECT_EQ(Child<engine::UISprite>(rows[1], "GenderSprite")->spriteName(), "nan");
    EXPECT_EQ(Child<engine::UISprite>(rows[0], "GenderSprite")->spriteName(), "nv");
    EXPECT_EQ(Child<engine::UISprite>(rows[4], "GenderSprite")->spriteName(), "nv");
}

TEST_F(RankViewTest, AChangedMachineOrPeriodAsksAgainAndTheSameMachineDoesNot) {
    StartWithLogin(me);
    RankControl& view = OpenRankTab();
    // Opening the tab has already asked, so later requests are counted from here.
    const std::size_t asked = Served("GetRankPersonal");
    ASSERT_TRUE(ClickInView("Content/RankShowDeviceButton"));
    EXPECT_TRUE(view.deivcePanel->activeSelf());
    // Rowing is the machine already chosen: the panel closes, but no request goes out.
    ASSERT_TRUE(ClickInView("Content/DevicePanel/DeviceRowing"));
    EXPECT_FALSE(view.deivcePanel->activeSelf());
    EXPECT_EQ(Served("GetRankPersonal"), asked);

    ASSERT_TRUE(ClickInView("Content/RankShowDeviceButton"));
    ASSERT_TRUE(ClickInView("Content/DevicePanel/DeviceBicycle"));
    EXPECT_EQ(view.rankDeviceLabel->text(), "动感单车");
    EXPECT_EQ(Served("GetRankPersonal"), asked + 1);
    // Waiting for exactly one row also waits for the five rowing rows to go.
    ASSERT_TRUE(StepUntilChildren(view.rankParent, 1));
    EXPECT_EQ(view.myrankLabel->text(), "1");
    EXPECT_EQ(view.myvalueLabel->text(), "8.00");

    // The week: the user is the only cyclist; nobody skied: no rows, and "-" for the own place.
    ASSERT_TRUE(Click(*view.rankDateButtons[1]));
    EXPECT_EQ(Served("GetRankPersonal"), asked + 2);
    EXPECT_TRUE(view.rankDateButtons[1]->isSelected);
    EXPECT_TRUE(view.rankDateButtons[1]->activeObj->activeSelf());
    EXPECT_FALSE(view.rankDateButtons[0]->activeObj->activeSelf());
    ASSERT_TRUE(ClickInView("Content/RankShowDeviceButton"));
    ASSERT_TRUE(ClickInView("Content/DevicePanel/DeviceSkiMachine"));
    ASSERT_TRUE(StepUntilChildren(view.rankParent, 0));
    EXPECT_EQ(view.myrankLabel->text(), "-");
    EXPECT_EQ(view.myvalueLabel->text(), "0.00");
}

TEST_F(RankViewTest, RowsAreMadeOneAFrameAndSpacedForTallScreens) {
    StartWithLogin(me);
    RankControl& view = OpenRankTab();
    view.yRatio = 1.2f;
    view.ShowRankPersonal("5", "0.50");
    // The five rows from opening the tab are being replaced and no longer count. The first new row
    // is made within the call, the others one in each later frame.
    EXPECT_EQ(Children(view.rankParent).size(), 1u);
    Step();
    EXPECT_EQ(Children(view.rankParent).size(), 2u);
    ASSERT_TRUE(StepUntilChildren(view.rankParent, 5));
    const engine::Vector3 first = Children(view.rankParent).front()->transform().localPosition();
    // With the ratio 1.2 the first row stands at 516.6 instead of 410. The ratio alone would give
    // only 492. The tolerance allows for float rounding.
    EXPECT_NEAR(first.y, 516.6f, 1e-3f);
    EXPECT_EQ(first.x, 0.f);
}

}  // namespace
}  // namespace community
