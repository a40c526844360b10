// The best-time client against the stand-in back end: the reply's fields as the report shows them,
// a refusal and a transport failure that leave the report as it was, and the session token that
// the stand-in requires.

#include <gtest/gtest.h>

#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCGameUIControl.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "games/online/scenic/SCPhp.h"
#include "games/online/scenic/SCScenes.h"
#include "tests/support/standin/StandinAppTest.h"

namespace scenic {
namespace {

// 125 s is 2 * 60 + 5, hence 02:05. There is no hours field, so 3600 s stays 60:00. Zero,
// negative, empty and non-numeric input all give an empty text.
TEST(SCPhpFormatTest, BestTimesAreMinutesAndSecondsAboveZero) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"125", "02:05"}, {"0", ""}, {"-3", ""}, {"", ""}, {"abc", ""}, {"3600", "60:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(SCPhp::FormatBestTime(seconds), shown) << seconds;
}

class SCPhpTest : public engine::testing::StandinAppTest {
protected:
    void SetUp() override {
        StandinAppTest::SetUp();
        engine::SceneManager::Replace("20210330mountain road_1", [] { SCScenes::BuildRide(60); });
    }
    // The ride of a logged-in user, with its report shown and the best-result fields marked.
    void Ride(const Account& account) {
        StartWithLogin(account);
        SCNetGlobal::sceneID = 0;
        engine::SceneManager::LoadScene("20210330mountain road_1");
        // The scene change is carried out by the frame loop, so frames have to run before the
        // screen's Instance can be used below.
        Step();
        Step();
        // "x" is a text no reply produces. A label that still reads "x" was not written, while an
        // empty one was written with an empty value. The fourth field starts empty and cannot
        // serve as such a mark.
        SCGameUIControl::Instance->SetBestReport("x", "x", "x", "", "x");
    }
    static SCGameUIControl& Screen() { return *SCGameUIControl::Instance.get(); }
    // The routine runs on the ride's SCPhp object, so Ride() has to come first. A failed ASSERT
    // here leaves only this helper, and the calling test goes on.
    static void Run(engine::Routine routine) {
        SCPhp::Instance->StartRoutine(std::move(routine));
        ASSERT_TRUE(Settle());
    }
};

TEST_F(SCPhpTest, TheSaveAnswersTheBestResultAndTheRankQueryAgrees) {
    const Account me = RegisterUser("13800000002", "阿明");
    Ride(me);
    // The fraction is dropped on the way: 125.2 s is shown as 125 s, which is 02:05.
    SCGameControl::Instance->gameTime = 125.2f;
    Run(SCPhp::Instance->SaveData());
    EXPECT_EQ(Screen().resultMyBestRankLabel->text(), "1");
    EXPECT_EQ(Screen().resultMyBestTimeLabel->text(), "02:05");
    EXPECT_EQ(Screen().resultBestNameLabel->text(), "阿明");
    EXPECT_EQ(Screen().resultBestTimeLabel->text(), "02:05");
    // Clears the labels the save has filled, so the 02:05 below can come only from the rank query.
    Screen().SetBestReport("", "", "", "", "");
    Run(SCPhp::Instance->GetRank());
    EXPECT_EQ(Screen().resultMyBestTimeLabel->text(), "02:05");
}

TEST_F(SCPhpTest, WithoutARideOfItsOwnTheUsersRankIsEmpty) {
    const Account other = RegisterUser("13800000003", "快手");
    Upload(other, "Bicycle", "1.000", "60");
    const Account me = RegisterUser("13800000004", "慢慢");
    Ride(me);
    Run(SCPhp::Instance->GetRank());
    // The labels started as "x", so empty texts prove that a reply arrived and was applied. The
    // other user's upload fills none of the three.
    EXPECT_EQ(Screen().resultMyBestRankLabel->text(), "");
    EXPECT_EQ(Screen().resultMyBestTimeLabel->text(), "");
    EXPECT_EQ(Screen().resultBestTimeLabel->text(), "");
}

TEST_F(SCPhpTest, ARefusalKeepsTheReport) {
    const Account me = RegisterUser("13800000005", "阿强");
    Ride(me);
    SCGameControl::Instance->gameTime = 0;  // no time from 1 s to 24 h: refused
    Run(SCPhp::Instance->SaveData());
    EXPECT_EQ(Screen().resultMyBestRankLabel->text(), "x");
    // The "x" alone would also remain after a transport failure; the stored reply with state 0
    // shows that the back end did answer.
    EXPECT_TRUE(SCPhp::Instance->mContent.find("\"state\":\"0\"") != std::string::npos)
        << SCPhp::Instance->mContent;
}

TEST_F(SCPhpTest, ATransportFailureIsLoggedAndShowsNoTip) {
    const Account me = RegisterUser("13800000006", "阿华");
    Ride(me);
    SCPhp::Instance->getRankUrl = "http://127.0.0.1:1/PelmarSports/php/Game/SceneCyclingGetRank.php";
    Run(SCPhp::Instance->GetRank());
    EXPECT_EQ(Screen().resultMyBestRankLabel->text(), "x");
    EXPECT_TRUE(log().Contains("SceneCyclingGetRank failed"));
    EXPECT_FALSE(TipShown());
}

TEST_F(SCPhpTest, WithoutTheSessionTokenTheStandInRefuses) {
    const Account me = RegisterUser("13800000007", "阿飞");
    Ride(me);
    // Changed only after the login, so the session still belongs to the first user and the two no
    // longer match.
    AppGlobal::userid = "999";  // another user than the session's
    Run(SCPhp::Instance->GetRank());
    EXPECT_EQ(Screen().resultMyBestRankLabel->text(), "x");
}

}  // namespace
}  // namespace scenic
