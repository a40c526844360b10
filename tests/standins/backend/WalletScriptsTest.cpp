// The wallet scripts: balances from the stored income and withdrawals, the amounts a withdrawal
// accepts, and the rule that pays a withdrawal only to the messaging-service identity bound to
// the user of the session.

#include <string>
#include <vector>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/CommunityMessages.h"
#include "standins/backend/WalletScripts.h"
#include "standins/backend/WalletTable.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

// Income is written straight into the wallet table, while withdrawals and queries go through the
// backend's requests. A test can so set a balance to the fen and still pass through the checks of
// the scripts. SetUp registers Ann; another user is registered by the test that needs one.
class WalletScriptsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        ann_ = Register("13800000001");
    }

    // The amount is in fen, hundredths of a yuan. The time is stored as given and decides whether
    // the income counts as today's. The session keeps the user id as text, so std::stoll throws if
    // it is not a number.
    void Income(const Session& session, std::int64_t fen, const std::string& at) {
        server().database().Transact(
            [&](Connection& c) { WalletTable(c).AddIncome(std::stoll(session.userid), fen, "红包", at); });
    }
    // The messaging-service identity of a simulated account, with the grant that vouches for it.
    std::pair<std::string, std::string> WxIdentity(const std::string& account) {
        // The name after the @ selects the simulated account, so repeated calls for one name give
        // the same openid, each time with a new grant.
        const HttpReply reply = Post("WX/GetWXUserInfo", {{"code", "SIMWXCODE1@" + account}});
        return {reply.body["msg"]["openid"], reply.body["msg"]["wxtoken"]};
    }
    HttpReply Withdraw(const Session& session, const std::string& openid, const std::string& money,
                       const std::string& wxtoken = "") {
        Fields fields = {{"openid", openid}, {"wxname", "微信名"}, {"money", money}};
        // An empty grant leaves the field out of the form instead of sending it empty, as a client
        // with an already bound identity would.
        if (!wxtoken.empty())
            fields.emplace_back("wxtoken", wxtoken);
        return Post("UserWithdrawWX", Signed(session, fields));
    }

    Session ann_;
};

TEST_F(WalletScriptsTest, TheBalancesCountIncomeLessWithdrawalsAndTodaysIncome) {
    // A new user has a wallet without any stored income: the answer is zeros with two decimals,
    // not an error or an empty object.
    EXPECT_EQ(Post("GetAccountInfo", Signed(ann_)).body["msg"],
              Json({{"currentAccount", "0.00"}, {"totalAccount", "0.00"}, {"todayAccount", "0.00"}}));
    // The two incomes lie one second apart, on either side of midnight. The fixture's clock stands
    // at 2024-05-01 08:00:00, so the 12.50 is yesterday's and the 0.05 is today's.
    Income(ann_, 1250, "2024-04-30 23:59:59");
    Income(ann_, 5, "2024-05-01 00:00:00");
    const auto [openid, grant] = WxIdentity("ann");
    ASSERT_EQ(Withdraw(ann_, openid, "10.5", grant).body["msg"], msg::kWithdrawSubmitted);
    // Worked in fen: 1250 + 5 = 1255 earned in total, and 1255 - 1050 = 205 left. The withdrawal
    // lowers the current balance but neither the total nor today's income.
    EXPECT_EQ(Post("GetAccountInfo", Signed(ann_)).body["msg"],
              Json({{"currentAccount", "2.05"}, {"totalAccount", "12.55"}, {"todayAccount", "0.05"}}));
    const HttpReply records = Post("GetWithdrawRecord", Signed(ann_));
    // The record carries the time of the backend's clock, and the amount typed as "10.5" comes
    // back as "10.50". A new withdrawal starts with processed at "0".
    EXPECT_EQ(
        records.body["msg"],
        Json::array({Json({{"addtime", "2024-05-01 08:00:00"}, {"money", "10.50"}, {"processed", "0"}})}));
    const HttpReply incomes = Post("GetIncomRecord", Signed(ann_));
    ASSERT_EQ(incomes.body["msg"].size(), 2u);
    // The latest income comes first, although it was added second.
    EXPECT_EQ(incomes.body["msg"][0], Json({{"addtime", "2024-05-01 00:00:00"}, {"money", "0.05"}}));
}

TEST_F(WalletScriptsTest, AmountsAreYuanWithAtMostTwoDecimals) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> fen;
    };
    // A refused text gives an empty optional, not zero. Digits are needed on both sides of a
    // decimal point, so "1." and ".5" fail; signs, exponents, spaces, commas and full-width digits
    // fail too. The last case is plain digits and is refused for its size.
    const std::vector<Case> cases = {{"1", 100},  {"10.5", 1050}, {"0.99", 99},      {"12.50", 1250},
                                     {"", {}},    {"-1", {}},     {"1.234", {}},     {"1.", {}},
                                     {".5", {}},  {"1e3", {}},    {" 1", {}},        {"１", {}},
                                     {"1,5", {}}, {"NaN", {}},    {"9999999999", {}}};
    for (const Case& c : cases) EXPECT_EQ(WalletScripts::Fen(c.text), c.fen) << c.text;
    // The way back pads the fen to two digits: 1050 gives "10.50", and 7 gives "0.07", not "0.7".
    EXPECT_EQ(WalletScripts::Yuan(1050), "10.50");
    EXPECT_EQ(WalletScripts::Yuan(7), "0.07");
}

TEST_F(WalletScriptsTest, AWithdrawalGoesOnlyToTheIdentityBoundToTheUser) {
    // With 100 yuan in the wallet, each withdrawal of 5 is covered, so a refusal below comes from
    // the identity and not from the balance.
    Income(ann_, 10000, "2024-04-01 10:00:00");
    const auto [annOpenid, annGrant] = WxIdentity("ann");
    const auto [eveOpenid, eveGrant] = WxIdentity("eve");
    // Without a bound identity, a grant must vouch for the one named.
    EXPECT_EQ(Withdraw(ann_, annOpenid, "5").body["msg"], msg::kWxNotBound);
    // Eve's grant is genuine, but it vouches for her openid and not for the one named here.
    EXPECT_EQ(Withdraw(ann_, annOpenid, "5", eveGrant).body["msg"], msg::kWxNotBound);
    EXPECT_EQ(Withdraw(ann_, "", "5").body["msg"], msg::kWxNotBound);
    // The first accepted withdrawal also binds the openid to Ann; the steps after this one depend
    // on it.
    EXPECT_EQ(Withdraw(ann_, annOpenid, "5", annGrant).body["state"], "1");
    // Bound now: the next withdrawal needs no grant, and no other identity is paid.
    EXPECT_EQ(Withdraw(ann_, annOpenid, "5").body["state"], "1");
    // Even a valid grant cannot replace the bound identity. The message differs from the one given
    // while nothing was bound.
    EXPECT_EQ(Withdraw(ann_, eveOpenid, "5", eveGrant).body["msg"], msg::kWxNotYours);

    // Another user cannot bind Ann's identity, nor withdraw from Ann's wallet.
    const Session bob = Register("13800000002");
    Income(bob, 10000, "2024-04-01 10:00:00");
    const auto [again, annGrant2] = WxIdentity("ann");
    // Bob has the money and a new, valid grant for this openid; what stops him is that it is
    // already bound to Ann.
    EXPECT_EQ(Withdraw(bob, annOpenid, "5", annGrant2).body["msg"], msg::kWxTaken);
    // The form is built by hand because Signed would pair a user with that user's own token. Here
    // Ann's id goes with Bob's token.
    EXPECT_EQ(Post("UserWithdrawWX", {{"userid", ann_.userid},
                                      {"token", bob.token},
                                      {"openid", annOpenid},
                                      {"wxname", "x"},
                                      {"money", "5"}})
                  .body["msg"],
              msg::kSessionInvalid);
    // The two accepted withdrawals are on record; the refused attempts left no entry for Ann or
    // for Bob.
    EXPECT_EQ(Post("GetWithdrawRecord", Signed(ann_)).body["msg"].size(), 2u);
    EXPECT_EQ(Post("GetWithdrawRecord", Signed(bob)).body["msg"], Json::array());
}

TEST_F(WalletScriptsTest, AWithdrawalMustFitTheBalance) {
    Income(ann_, 1250, "2024-04-01 10:00:00");
    const auto [openid, grant] = WxIdentity("ann");
    EXPECT_EQ(Withdraw(ann_, openid, "abc", grant).body["msg"], msg::kBadAmount);
    // "0.99" is a well-formed amount of 99 fen, but it lies under the minimum, which has its own
    // message.
    EXPECT_EQ(Withdraw(ann_, openid, "0.99", grant).body["msg"], msg::kAmountTooSmall);
    // One fen more than the balance of 12.50 is already too much; the next withdrawal takes
    // exactly the whole of it.
    EXPECT_EQ(Withdraw(ann_, openid, "12.51", grant).body["msg"], msg::kBalanceLow);
    // A refused withdrawal binds nothing: the grant still serves.
    EXPECT_EQ(Withdraw(ann_, openid, "12.50", grant).body["state"], "1");
    // The balance is now zero. One yuan is refused for the balance and not as too small, so it
    // does reach the minimum. No grant is passed, since the withdrawal before bound the openid.
    EXPECT_EQ(Withdraw(ann_, openid, "1").body["msg"], msg::kBalanceLow);
    EXPECT_EQ(Post("GetAccountInfo", Signed(ann_)).body["msg"]["currentAccount"], "0.00");
}

}  // namespace
}  // namespace standins::backend::testing
