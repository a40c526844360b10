// The Personal tab: the user's name, gender and head, the calorie totals from the uploads, and
// the way back to the hall and out of the application.

#include <gtest/gtest.h>

#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "app/views/UserinfoControl.h"
#include "engine/core/Input.h"
#include "standins/backend/ShopTable.h"
#include "tests/app/views/personal/PersonalTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class PersonalTabTest : public PersonalTest {};

TEST_F(PersonalTabTest, TheTabShowsTheUserAndTheCaloriesFromTheUploads) {
    // Sunday of the week before, then this week (which began on Monday, 29 April).
    clock.Set({2024, 4, 28, 20, 0, 0});
    // An upload counts for the moment the clock shows, so the clock is set before each one. This
    // one falls on the Sunday and belongs to the total but not to the week.
    Upload(account, "Rowing", "2.000", "600", "100.400");
    clock.Set({2024, 4, 30, 7, 0, 0});
    Upload(account, "Bicycle", "5.000", "900", "50.300");
    // Wednesday of the week that holds the second upload; the tab must be opened at this time for
    // "this week" to mean that week.
    clock.Set({2024, 5, 1, 8, 0, 0});

    PersonalControl& view = OpenPersonalTab();
    EXPECT_EQ(view.nameLabel->text(), "张三");
    EXPECT_EQ(view.genderSprite->spriteName(), "nan");
    ASSERT_TRUE(view.headTexture->picture());  // the default head: the user has no picture
    // 100.4 + 50.3 = 150.7, shown as 151, so the total is rounded on its way here. The week holds
    // just the 50.3 of Tuesday and shows 50.
    EXPECT_EQ(view.totalCalorieLabel->text(), "151");
    EXPECT_EQ(view.weekCalorieLabel->text(), "本周消耗50千卡");
    EXPECT_EQ(view.weightLabel->text(), "70");
    EXPECT_FALSE(view.advertTexture->gameObject().activeSelf());
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(StackNames().empty());  // the tab replaced the hall
}

// The view cuts at the decimal point and does not round: "0.9" becomes 0, not 1. A figure without
// a point stays whole, an empty one leaves the text around it standing, and the weight keeps its
// decimals.
TEST_F(PersonalTabTest, FiguresLoseTheirDecimals) {
    PersonalControl& view = OpenPersonalTab();
    struct Case {
        std::string total;
        std::string week;
        std::string totalShown;
        std::string weekShown;
    };
    for (const Case& c : std::vector<Case>{{"123.45", "12", "123", "本周消耗12千卡"},
                                           {"12", "0.9", "12", "本周消耗0千卡"},
                                           {"", "", "", "本周消耗千卡"}}) {
        view.SetSportsAndHealthData(c.total, c.week, "60.5", "");
        EXPECT_EQ(view.totalCalorieLabel->text(), c.totalShown);
        EXPECT_EQ(view.weekCalorieLabel->text(), c.weekShown);
        EXPECT_EQ(view.weightLabel->text(), "60.5");
    }
}

TEST_F(PersonalTabTest, TheAdvertIsLoadedWhenTheBackEndNamesOne) {
    // Picture and advert are stored before the tab opens, so they are there when it asks for its
    // data.
    const std::string picture = StorePicture(1000, 220);
    backend->database().Transact([&](standins::backend::Connection& connection) {
        standins::backend::ShopTable(connection)
            .Add({standins::backend::ShopKind::Advert, "", picture, "https://example.com/", 0});
    });
    PersonalControl& view = OpenPersonalTab();
    // The advert's object stays inactive until there is something to show, so its activation is
    // what the test waits for. The width of 1000 then identifies the stored picture.
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return view.advertTexture->gameObject().activeSelf(); }));
    ASSERT_TRUE(view.advertTexture->picture());
    EXPECT_EQ(view.advertTexture->picture()->width(), 1000);
}

TEST_F(PersonalTabTest, TheHallTabGoesBackAndEscapeAsksToQuit) {
    OpenPersonalTab();
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_EQ(DialogText(), ConstString::IfQuit);
    // Hides the dialog without choosing an answer, so that the tab below can be clicked and the
    // application does not quit.
    TipsControl::Instance->HideDialog();
    ASSERT_TRUE(ClickInView("Content/Tabs/SportsTab"));
    EXPECT_EQ(CurrentView(), "HallView");
}

TEST_F(PersonalTabTest, AChangedNameAndGenderAreDrawnWhenTheTabShowsAgain) {
    PersonalControl& view = OpenPersonalTab();
    OpenEntry("UserinfoEntry");
    ASSERT_EQ(CurrentView(), UserinfoControl::kTemplate);
    // Written straight into the global state, past the edit view, so the tab's update flag stays
    // unset and returning must not redraw.
    AppGlobal::username = "改名了";
    AppGlobal::gender = "2";
    AppControl::Instance->BackView();
    Step();
    // Nothing was saved through the edit view: the tab keeps what it drew.
    EXPECT_EQ(view.nameLabel->text(), "张三");
    // Sets by hand the flag that a save in the edit view raises. With it set, the same trip there
    // and back draws the new name and gender.
    view.update = true;
    OpenEntry("UserinfoEntry");
    AppControl::Instance->BackView();
    Step();
    EXPECT_EQ(view.nameLabel->text(), "改名了");
    EXPECT_EQ(view.genderSprite->spriteName(), "nv");
}

}  // namespace
