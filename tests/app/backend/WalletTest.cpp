// The replies of the wallet and shop operations: balances to the wallet view, the withdrawal's
// message and the lowered balance, and the four lists replaced by every accepted reply.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/state/ConstString.h"
#include "tests/app/backend/PhpTest.h"

namespace {

// The script name is given without folder or extension: "GetBannerInfo" becomes the path that ends
// in php/GetBannerInfo.php. It must match the path the client requests, or the prepared answer is
// not the one it gets.
std::string Page(const std::string& script) {
    return "/PelmarSports/php/" + script + ".php";
}

using Calls = std::vector<std::string>;

class WalletTest : public PhpTest {
protected:
    // Returns only the view calls caused by this one reply, since the record is emptied first. The
    // request comes in as a function because it has to start after its answer is in place.
    Calls Reply(const std::string& script, const std::string& body,
                const std::function<engine::Routine(AppPhp&)>& start) {
        ViewCalls().clear();
        server.Answer(Page(script), {200, body});
        // EXPECT and not ASSERT, because a fatal gtest assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Run(start(php())));
        return ViewCalls();
    }
};

// Both views are present, yet only the account view gets a call. The quoted and the bare number
// both arrive as text, so "0.00" keeps its zeros.
TEST_F(WalletTest, TheBalancesGoToTheWalletViewWhoeverAsked) {
    MakeView<RecordingAccount>("AccountView");
    MakeView<RecordingWithdraw>("WithdrawView");
    const auto account = [](AppPhp& p) { return p.GetAccountInfo(); };
    EXPECT_EQ(
        Reply("GetAccountInfo",
              R"({"state":"1","msg":{"currentAccount":"12.50","totalAccount":20,"todayAccount":"0.00"}})",
              account),
        Calls{"Account.SetAccountInfo(12.50,20,0.00)"});
    // Raised by hand so that the next two replies can be seen to leave it up.
    ShowLoading();
    EXPECT_EQ(Reply("GetAccountInfo", R"({"state":"0","msg":"x"})", account), Calls{});
    EXPECT_EQ(Reply("GetAccountInfo", R"({"state":"1","msg":null})", account), Calls{});
    EXPECT_TRUE(LoadingShown());  // it hides itself after its time-out
    EXPECT_FALSE(TipShown());
}

TEST_F(WalletTest, AWithdrawalShowsTheMessageAndLowersTheBalanceWhenAccepted) {
    MakeView<RecordingWithdraw>("WithdrawView");
    struct Case {
        std::string money;
        std::string state;
        Calls calls;
    };
    // The view gets the amount in hundredths: 10.5 becomes 1050. An amount that is no number gives
    // no refresh even when accepted, but its message is still shown.
    const std::vector<Case> cases = {
        {"10.5", "1", {"Withdraw.RefreshAccount(1050)"}},
        {"10.5", "0", {}},
        {"十元", "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money + " " + c.state);
        ShowLoading();
        EXPECT_EQ(Reply("UserWithdrawWX", R"({"state":")" + c.state + R"(","msg":"提现申请已提交"})",
                        [&](AppPhp& p) { return p.WithdrawWX(c.money); }),
                  c.calls);
        EXPECT_EQ(TipText(), "提现申请已提交");
        EXPECT_FALSE(LoadingShown());
        // Each case has to raise the tip itself.
        HideTip();
    }
}

TEST_F(WalletTest, RecordListsAreReplacedByEveryAcceptedReply) {
    auto& income = MakeView<RecordingIncomeRecord>("IncomeRecordView");
    auto& withdrawals = MakeView<RecordingWithdrawRecord>("WithdrawRecordView");
    // The old rows tell replacing from appending: an append would give three income records below,
    // not two.
    income.recordlist = {{"old", "1"}};
    withdrawals.recordlist = {{"old", "1", "1"}};
    EXPECT_EQ(
        Reply(
            "GetIncomRecord",
            R"({"state":"1","msg":[{"addtime":"2024-03-01 08:30:00","money":"6.50"},{"addtime":"t","money":1}]})",
            [](AppPhp& p) { return p.GetIncomeRecord(); }),
        Calls{"IncomeRecord.ShowRecord:2"});
    EXPECT_EQ(income.recordlist[0].addtime, "2024-03-01 08:30:00");
    EXPECT_EQ(income.recordlist[1].money, "1");
    EXPECT_EQ(
        Reply("GetWithdrawRecord", R"({"state":"1","msg":[{"addtime":"t","money":"5.00","processed":"0"}]})",
              [](AppPhp& p) { return p.GetWithdrawRecord(); }),
        Calls{"WithdrawRecord.ShowRecord:1"});
    // The reply's "processed" value ends up in the record's state.
    EXPECT_EQ(withdrawals.recordlist[0].state, "0");
    // An accepted reply with a null message counts as an empty list, so the view is still told to
    // show zero records.
    EXPECT_EQ(Reply("GetWithdrawRecord", R"({"state":"1","msg":null})",
                    [](AppPhp& p) { return p.GetWithdrawRecord(); }),
              Calls{"WithdrawRecord.ShowRecord:0"});
    // A rejected list reply hides the loading display, unlike a rejected balance reply, and leaves
    // the two earlier records in place.
    ShowLoading();
    EXPECT_EQ(
        Reply("GetIncomRecord", R"({"state":"0","msg":"x"})", [](AppPhp& p) { return p.GetIncomeRecord(); }),
        Calls{});
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(income.recordlist.size(), 2u);
}

TEST_F(WalletTest, BannerAndGoodsFillOnlyTheirLinksPicturesAndTitles) {
    auto& shop = MakeView<RecordingShop>("ShopView");
    EXPECT_EQ(Reply("GetBannerInfo",
                    R"({"state":"1","msg":[{"textureurl":"http://127.0.0.1/1.png","openurl":"https://a"},)"
                    R"({"textureurl":"http://127.0.0.1/2.png","openurl":"https://b"}]})",
                    [](AppPhp& p) { return p.GetBanner(); }),
              Calls{"Shop.SetBanner:2"});
    EXPECT_EQ(shop.bannerlist[1].openurl, "https://b");
    // The banner reply has no title, so the field stays empty.
    EXPECT_EQ(shop.bannerlist[1].title, "");
    EXPECT_EQ(
        Reply("GetGoodsInfo", R"({"state":"1","msg":[{"textureurl":"t","openurl":"o","title":"水壶"}]})",
              [](AppPhp& p) { return p.GetGoods(); }),
        Calls{"Shop.SetGoods:1"});
    EXPECT_EQ(shop.goodslist[0].title, "水壶");
    EXPECT_TRUE(shop.goodslist[0].tags.empty());
    EXPECT_EQ(Reply("GetGoodsInfo", R"({"state":"1","msg":null})", [](AppPhp& p) { return p.GetGoods(); }),
              Calls{"Shop.SetGoods:0"});
    EXPECT_EQ(Reply("GetGoodsInfo", R"({"state":"0","msg":"x"})", [](AppPhp& p) { return p.GetGoods(); }),
              Calls{});
    // A transport failure of the silent shop requests still shows the network tip.
    ViewCalls().clear();
    // Set directly, since Reply always answers with status 200.
    server.Answer(Page("GetBannerInfo"), {500, ""});
    ASSERT_TRUE(Run(php().GetBanner()));
    EXPECT_EQ(TipText(), ConstString::serverErrorMsg);
}

}  // namespace
