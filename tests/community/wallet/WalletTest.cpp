// The wallet against the stand-in, opened from the Personal tab: the balance, the binding of the
// messaging-service account through the simulated plug-in, the checks of the withdrawal view and
// withdrawals that lower the balance.

#include <gtest/gtest.h>

#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "community/wallet/AccountControl.h"
#include "community/wallet/WithdrawControl.h"
#include "engine/text/TimeFormat.h"
#include "standins/backend/WalletTable.h"
#include "tests/support/http/WebSteps.h"
#include "tests/support/standin/StandinAppTest.h"

namespace wallet {
namespace {

using engine::testing::StepWebUntil;

// Amounts are stored in cents and shown in yuan. Income has to be added before OpenWallet, which
// logs in and loads the figures, and the withdrawal view is reached through two taps: one that
// binds the account and one that opens it.
class WalletTest : public engine::testing::StandinAppTest {
protected:
    void SetUp() override {
        StandinAppTest::SetUp();
        me = RegisterUser("13800000001", "我");
    }
    // Stamped with the fixture's current time, so the amount counts as today's income too.
    void AddIncome(std::int64_t cents) {
        backend->database().Transact([&](standins::backend::Connection& connection) {
            standins::backend::WalletTable(connection)
                .AddIncome(std::stoll(me.userid), cents, "红包",
                           engine::text::DefaultDateTimeText(clock.Now()));
        });
    }
    // The Personal tab, then the wallet by its entry.
    AccountControl& OpenWallet() {
        StartWithLogin(me);
        EXPECT_TRUE(Click(*InView("Content/Tabs/PersonalTab")));
        EXPECT_TRUE(Click(*InView("Content/WalletEntry")));
        EXPECT_EQ(CurrentView(), "AccountView");
        return *AccountControl::Instance.get();
    }
    // Taps the withdrawal button and steps until the plug-in's login answered and was handled.
    void TapToWithdraw(AccountControl& wallet) {
        ASSERT_TRUE(Click(*InView("Content/ToWithdrawButton")));
        // No login is pending when the account is already bound: the tap has then opened the
        // withdrawal view and there is nothing to wait for.
        if (!wallet.waitCode)
            return;
        ASSERT_TRUE(StepWebUntil([&] { return !wallet.waitCode; }));
        // The end of the wait only means that the code has arrived; the requests it sets off still
        // have to finish before wxOpenid can be read.
        ASSERT_TRUE(Settle());
    }
    // Binds the account and opens the withdrawal view.
    WithdrawControl& OpenWithdraw(AccountControl& wallet) {
        TapToWithdraw(wallet);
        EXPECT_FALSE(AppGlobal::wxOpenid.empty());
        // The first tap only bound the account and stayed in the wallet.
        TapToWithdraw(wallet);
        EXPECT_EQ(CurrentView(), "WithdrawView");
        return *WithdrawControl::Instance.get();
    }
    // Returns false without a click when the amount leaves the button disabled. The value has to
    // be set first, because the button's state follows from it, and the tip is closed so that it
    // does not cover the next step.
    static bool Withdraw(WithdrawControl& view, const std::string& amount) {
        view.moneyInput->SetValue(amount);
        if (!view.withdrawButton->isEnabled())
            return false;
        const bool clicked = Click(*view.withdrawButton);
        CloseTip();
        return clicked;
    }

    Account me;
};

TEST_F(WalletTest, TheWalletShowsTheStandinsFigures) {
    AddIncome(1250);
    AccountControl& wallet = OpenWallet();
    EXPECT_EQ(wallet.accountLabel->text(), "12.50");
    EXPECT_EQ(wallet.totalLabel->text(), "12.50");
    EXPECT_EQ(wallet.todayLabel->text(), "12.50");
    // The raw balance is held in cents, 1250, and Account turns it into 12.5 yuan.
    EXPECT_EQ(wallet.account, 1250);
    EXPECT_DOUBLE_EQ(wallet.Account(), 12.5);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(WalletTest, EachAnswerOfThePlugInsLoginEndsTheWait) {
    struct Case {
        const char* answer;
        const char* tip;  // "" : the profile is asked for and the account bound
    };
    for (const Case& c : {Case{"-1", ConstString::WXCancelLogin}, Case{"-2", ConstString::WXDeniedLogin},
                          Case{"-3", ConstString::WXQrcodeFail}, Case{"SIMWXCODE1@wo", ""}}) {
        SCOPED_TRACE(c.answer);
        // Each case starts from a fresh application. The framework has already called SetUp once
        // and will call TearDown at the end, so taking down first and setting up again keeps the
        // calls in pairs.
        TearDown();
        SetUp();
        // Scripted after SetUp and before the tap, so that the answer waits in the plug-in this
        // case uses.
        plugin->messaging().ScriptAnswers({c.answer});
        AccountControl& wallet = OpenWallet();
        ASSERT_TRUE(Click(*InView("Content/ToWithdrawButton")));
        EXPECT_TRUE(wallet.waitCode);
        EXPECT_EQ(AppGlobal::wxCode, "");
        ASSERT_TRUE(StepWebUntil([&] { return !wallet.waitCode; }));
        // The tip is read as soon as the wait ends, because it vanishes by itself: after another
        // 1.1 seconds it has to be gone.
        EXPECT_EQ(TipText(), c.tip);
        ASSERT_TRUE(Settle());
        StepSeconds(1.1f);
        EXPECT_FALSE(TipShown());
        // A case with a tip is a refused login and must leave no account bound; the one with an
        // empty tip must have bound it.
        EXPECT_EQ(AppGlobal::wxOpenid.empty(), *c.tip != 0);
        EXPECT_EQ(CurrentView(), "AccountView");
    }
}

// The button needs plain digits with at most two decimals and a value from 1 to the balance. So
// "12.51" is above 12.50 and "5.001" has a third decimal, while "+5", "1e1" and " 5" are refused
// although a lenient number parser would take them.
TEST_F(WalletTest, TheConfirmButtonTakesAmountsFromOneYuanUpToTheBalance) {
    struct Case {
        std::int64_t balance;
        const char* line;
        const char* all;  // "" : withdraw-all does nothing
        std::vector<std::pair<const char*, bool>> amounts;
    };
    const std::vector<Case> cases = {
        {1250,
         "当前可提现余额12元，[607EFC] 全部提现[-]",
         "12.50",
         {{"1", true},
          {"12.50", true},
          {"12.5", true},
          {"0.99", false},
          {"12.51", false},
          {"5.001", false},
          {"+5", false},
          {"1e1", false},
          {" 5", false},
          {"", false},
          {"0.00", false}}},
        {80, "当前可提现余额0元，[607EFC] 全部提现[-]", "", {{"0.8", false}, {"1", false}, {"0.5", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        TearDown();
        SetUp();
        AddIncome(c.balance);
        AccountControl& wallet = OpenWallet();
        WithdrawControl& view = OpenWithdraw(wallet);
        EXPECT_EQ(view.moneyInput->value(), "0.00");
        EXPECT_EQ(view.accountLabel->text(), c.line);
        EXPECT_FALSE(view.withdrawButton->isEnabled());
        for (const auto& [amount, enabled] : c.amounts) {
            view.moneyInput->SetValue(amount);
            EXPECT_EQ(view.withdrawButton->isEnabled(), enabled) << amount;
        }
        // Puts the field back to its initial value, so that what follows is the work of the
        // withdraw-all line and not of the last amount tried.
        view.moneyInput->SetValue("0.00");
        ASSERT_TRUE(Click(*InView("Content/AccountLine")));
        EXPECT_EQ(view.moneyInput->value(), *c.all ? c.all : "0.00");
        EXPECT_EQ(view.withdrawButton->isEnabled(), *c.all != 0);
    }
}

TEST_F(WalletTest, AWithdrawalLowersTheBalanceHereAndOnTheStandin) {
    AddIncome(1250);
    AccountControl& wallet = OpenWallet();
    WithdrawControl& view = OpenWithdraw(wallet);
    ASSERT_TRUE(Withdraw(view, "5"));
    EXPECT_EQ(view.accountLabel->text(), "当前可提现余额7元，[607EFC] 全部提现[-]");
    EXPECT_EQ(view.moneyInput->value(), "0.00");
    EXPECT_FALSE(view.withdrawButton->isEnabled());
    // The wallet behind the view is lowered at once, 1250 - 500 = 750 cents, before it asks for
    // its figures again.
    EXPECT_EQ(wallet.account, 750);
    // Closing the withdrawal asks the stand-in again.
    ASSERT_TRUE(Click(*InView("Content/TitleBar/BackButton")));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CurrentView(), "AccountView");
    EXPECT_EQ(wallet.accountLabel->text(), "7.50");
}

// Three times 1.10 is exactly 3.30 in cents: 330 - 3 * 110 = 0. In doubles, 3.3 - 1.1 - 1.1 falls
// just below 1.1, and the third withdrawal would be refused as above the balance.
TEST_F(WalletTest, WithdrawalsOfCentsLeaveExactlyNothing) {
    AddIncome(330);
    AccountControl& wallet = OpenWallet();
    WithdrawControl& view = OpenWithdraw(wallet);
    ASSERT_TRUE(Withdraw(view, "1.10"));
    ASSERT_TRUE(Withdraw(view, "1.10"));
    view.moneyInput->SetValue("1.10");
    EXPECT_TRUE(view.withdrawButton->isEnabled());
    ASSERT_TRUE(Withdraw(view, "1.10"));
    EXPECT_EQ(wallet.account, 0);
    EXPECT_EQ(view.accountLabel->text(), "当前可提现余额0元，[607EFC] 全部提现[-]");
}

}  // namespace
}  // namespace wallet
