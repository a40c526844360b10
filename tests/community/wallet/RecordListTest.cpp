// The wallet's record lists against the stand-in: rows at their positions with the time stamp
// split into date and time, the withdrawals' states in their colours, and a list that returns to
// its start for every answer.

#include <gtest/gtest.h>

#include "app/kit/AppControl.h"
#include "community/wallet/RecordControls.h"
#include "engine/core/Screen.h"
#include "engine/ui/UILabel.h"
#include "standins/backend/WalletTable.h"
#include "tests/support/standin/StandinAppTest.h"

namespace wallet {
namespace {

// Keeps the order the lists depend on: a user is registered, records are stored for that user, and
// then the list is opened and its rows are compared with the view's own records.
class RecordListTest : public engine::testing::StandinAppTest {
protected:
    void SetUp() override {
        StandinAppTest::SetUp();
        me = RegisterUser("13800000001", "我");
    }
    // Runs the given writer inside one transaction with the table and the user's id as a number.
    // The tests call it before they open a list, so the list's first answer already holds the
    // records.
    template <class Write>
    void Store(Write write) {
        backend->database().Transact([&](standins::backend::Connection& connection) {
            standins::backend::WalletTable table(connection);
            write(table, std::stoll(me.userid));
        });
    }
    // The wallet from the Personal tab, then the record list by its entry.
    void OpenList(const std::string& entry) {
        // A failed ASSERT leaves this helper but not the test that called it, which is why the
        // tests check the current view right after the call.
        StartWithLogin(me);
        ASSERT_TRUE(Click(*InView("Content/Tabs/PersonalTab")));
        ASSERT_TRUE(Click(*InView("Content/WalletEntry")));
        ASSERT_TRUE(Click(*InView("Content/" + entry)));
        StepFrames(5);
    }
    // Expects the label to exist in the row: a wrong name ends in a null dereference, not in a
    // failed check.
    static std::string Text(engine::GameObject& row, const std::string& label) {
        return row.transform().Find(label)->gameObject().GetComponent<engine::UILabel>()->text();
    }

    Account me;
};

TEST_F(RecordListTest, IncomeRowsSplitTheirTimeStampAtTheFirstBlank) {
    Store([](standins::backend::WalletTable& table, std::int64_t user) {
        table.AddIncome(user, 1000, "奖励", "2024-03-01 08:30:00");
        table.AddIncome(user, 250, "红包", "2024-02-28 21:05:09");
    });
    OpenList("IncomeRecordEntry");
    ASSERT_EQ(CurrentView(), "IncomeRecordView");
    IncomeRecordControl& view = *IncomeRecordControl::Instance.get();
    ASSERT_EQ(view.recordlist.size(), 2u);
    // Each row is compared with the record of the same index, so the loop holds for whichever
    // order the answer has. Row 0 lies at y 480 and row 1 at 480 - 180 = 300.
    for (std::size_t i = 0; i < 2; ++i) {
        engine::GameObject& row = *view.records.Row(i);
        const auto [date, time] = RecordListView::SplitTime(view.recordlist[i].addtime);
        EXPECT_EQ(Text(row, "DateLabel"), date);
        EXPECT_EQ(Text(row, "TimeLabel"), time);
        EXPECT_EQ(Text(row, "MoneyLabel"), view.recordlist[i].money);
        EXPECT_EQ(row.transform().localPosition(),
                  engine::Vector3(0, 480.f - 180.f * static_cast<float>(i), 0));
    }
    // Literal values pin the result down, because the loop above takes its expected texts from
    // SplitTime itself.
    EXPECT_EQ(Text(*view.records.Row(0), "DateLabel"), "2024-03-01");
    EXPECT_EQ(Text(*view.records.Row(0), "TimeLabel"), "08:30:00");
    EXPECT_FALSE(LoadingShown());
}

// Needs no fixture, since SplitTime works on the text alone. Only the first blank splits: "a b c"
// gives "a" and "b c", and an empty stamp gives two empty parts.
TEST(RecordTimeTest, TimeStampsWithoutABlankAreAllDate) {
    struct Case {
        const char* addtime;
        const char* date;
        const char* time;
    };
    for (const Case& c :
         {Case{"2024-03-01 08:30:00", "2024-03-01", "08:30:00"}, Case{"2024-03-01", "2024-03-01", ""},
          Case{"", "", ""}, Case{"a b c", "a", "b c"}}) {
        const auto [date, time] = RecordListView::SplitTime(c.addtime);
        EXPECT_EQ(date, c.date) << c.addtime;
        EXPECT_EQ(time, c.time) << c.addtime;
    }
}

TEST_F(RecordListTest, WithdrawalsShowTheirStateInItsColour) {
    Store([](standins::backend::WalletTable& table, std::int64_t user) {
        // The income of 50.00 covers the two withdrawals of 5.00 and 8.00 together.
        table.AddIncome(user, 5000, "奖励", "2024-03-01 08:00:00");
        table.AddWithdrawal(user, 500, "", "", "0", "2024-03-02 09:00:00");
        table.AddWithdrawal(user, 800, "", "", "1", "2024-03-01 10:00:00");
    });
    OpenList("WithdrawRecordEntry");
    ASSERT_EQ(CurrentView(), "WithdrawRecordView");
    WithdrawRecordControl& view = *WithdrawRecordControl::Instance.get();
    ASSERT_EQ(view.recordlist.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        engine::GameObject& row = *view.records.Row(i);
        // The expected text and colour follow from the record's state and not from the row's
        // index, so the order of the rows does not matter.
        const bool processing = view.recordlist[i].state == "0";
        const auto* state = row.transform().Find("StateLabel")->gameObject().GetComponent<engine::UILabel>();
        EXPECT_EQ(state->text(), processing ? "处理中" : "完成");
        EXPECT_EQ(state->color(),
                  processing ? WithdrawRecordControl::kProcessingColor : WithdrawRecordControl::kDoneColor);
    }
}

TEST_F(RecordListTest, TallerScreensSpreadTheFirstRow) {
    Store([](standins::backend::WalletTable& table, std::int64_t user) {
        table.AddIncome(user, 1000, "奖励", "2024-03-01 08:30:00");
    });
    StartWithLogin(me);
    // The resolution changes before the view is opened, so that the view is laid out for the
    // taller screen.
    engine::Screen::SetResolution(1080, 2340);
    AppControl::Instance->ChangeViewStay("IncomeRecordView");
    Step();
    ASSERT_TRUE(Settle());
    StepFrames(2);
    IncomeRecordControl& view = *IncomeRecordControl::Instance.get();
    // With a ratio of 1 the next check would not show that the position follows the screen's
    // height.
    ASSERT_GT(view.yRatio, 1.f);
    // At a ratio of 1.2, for example, the first row would lie at 480 * 1.2 * 1.05 = 604.8. The
    // tolerance takes up float rounding.
    EXPECT_NEAR(view.records.Row(0)->transform().localPosition().y, 480.f * view.yRatio * 1.05f, 0.01f);
    // The panel's clip offset equals its base position when the list stands at its start.
    EXPECT_EQ(view.recordPanel->clipOffset(), view.recordBasePos);
}

}  // namespace
}  // namespace wallet
