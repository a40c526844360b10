/*
 * Answers the four wallet requests: each handler runs the shared user check, does its table work
 * in one database transaction and builds the reply from the result. Money is counted in whole fen
 * and turned into or out of yuan text only at the edges, by Yuan and Fen. A withdrawal checks the
 * form first, then checks the payee, compares the balance and records the entry in a single
 * transaction, so that these steps see the same state. A refusal leaves that transaction as a
 * text, and an empty text means success.
 */
#include "standins/backend/WalletScripts.h"

#include <algorithm>
#include <cctype>

#include "engine/text/NumberFormat.h"
#include "standins/backend/BackendMessages.h"
#include "standins/backend/CommunityMessages.h"
#include "standins/backend/RecordPeriods.h"
#include "standins/backend/ScriptChecks.h"
#include "standins/backend/UserTable.h"
#include "standins/backend/WalletTable.h"
#include "standins/backend/WxGrants.h"

namespace standins::backend {
namespace {

// The largest amount a form may name: far above any balance, and safe from overflow.
constexpr std::size_t kMaxYuanDigits = 9;

// True for an empty text as well, so Fen tests for emptiness itself. The parameter is unsigned
// because isdigit is undefined for the negative values that bytes outside ASCII can have as plain
// char.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The identity a withdrawal goes to, checked and (for a first withdrawal) bound inside one
// transaction; the refusal when there is none.
std::string_view CheckPayee(Connection& connection, std::int64_t userid, const FormFields& form,
                            std::string_view now) {
    const std::string& openid = form.Text("openid");
    const auto user = UserTable(connection).ById(userid);
    if (!user)
        return messages::kSessionInvalid;
    WalletTable wallet(connection);
    // The identity the user registered with goes first; the wallet's own binding is looked up only
    // when that one is empty.
    const std::optional<std::string> bound =
        !user->wxopenid.empty() ? std::optional<std::string>(user->wxopenid) : wallet.BoundOpenid(userid);
    // A bound identity settles the matter alone: the form has to name the same one, and its
    // wxtoken is not looked at.
    if (bound)
        return *bound == openid ? std::string_view() : messages::kWxNotYours;
    WxGrants grants(connection);
    const auto grant = grants.Valid(form.Text("wxtoken"), now);
    // The token must be unused and unexpired, and must have been issued for the very identity the
    // form names; a valid token for another openid is refused.
    if (openid.empty() || !grant || grant->openid != openid)
        return messages::kWxNotBound;
    const auto holder = UserTable(connection).ByWxOpenid(openid);
    // Another user can hold the identity in either of two places, the users table or the wallet
    // bindings. Bind comes last because it writes: when a different registered user is found, it
    // does not run.
    if ((holder && holder->userid != userid) || !wallet.Bind(userid, openid))
        return messages::kWxTaken;
    // Spent only once the binding is made, so an attempt refused above leaves the token usable
    // until it expires.
    grants.Consume(form.Text("wxtoken"));
    return {};
}

Json Entries(const std::vector<WalletEntry>& entries, bool withState) {
    Json list = Json::array();
    for (const WalletEntry& entry : entries) {
        Json item{{"addtime", entry.addtime}, {"money", WalletScripts::Yuan(entry.fen)}};
        if (withState)
            item["processed"] = entry.processed;
        list.push_back(std::move(item));
    }
    return list;
}

}  // namespace

std::string WalletScripts::Yuan(std::int64_t fen) {
    const std::string sign = fen < 0 ? "-" : "";
    // The sign is taken off before dividing, because quotient and remainder would both be negative
    // and a small amount would lose its sign: -50 has the quotient 0, yet must read "-0.50".
    const std::int64_t whole = fen < 0 ? -fen : fen;
    return sign + std::to_string(whole / 100) + "." + engine::text::Padded(whole % 100, 2);
}

std::optional<std::int64_t> WalletScripts::Fen(std::string_view yuan) {
    const std::size_t point = yuan.find('.');
    // Without a point, find returns npos and this takes the whole text.
    const std::string_view whole = yuan.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : yuan.substr(point + 1);
    // Refuses "", ".5", "5.", "1.234" and "-5", and also "1.2.3", whose second point lands in the
    // fraction and is no digit. What passes has one to nine digits before the point, so stoll
    // cannot throw and the product by 100 fits easily.
    if (whole.empty() || whole.size() > kMaxYuanDigits || !AllDigits(whole) || !AllDigits(fraction) ||
        fraction.size() > 2 || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    std::int64_t fen = std::stoll(std::string(whole)) * 100;
    // A single decimal counts tenths: "12.5" gives 1200 + 5 * 10 = 1250, while "12.05" gives 1200
    // + 5 * 1 = 1205.
    if (!fraction.empty())
        fen += std::stoll(std::string(fraction)) * (fraction.size() == 1 ? 10 : 1);
    return fen;
}

void WalletScripts::Register(Router& router) const {
    const auto add = [&](const char* script,
                         ScriptReply (WalletScripts::*handler)(const ScriptRequest&) const) {
        // The member pointer is captured by value, since the router calls the lambda after add has
        // returned.
        router.Add(script, ScriptKind::Post,
                   [this, handler](const ScriptRequest& request) { return (this->*handler)(request); });
    };
    add("GetAccountInfo", &WalletScripts::GetAccountInfo);
    add("UserWithdrawWX", &WalletScripts::UserWithdrawWX);
    add("GetIncomRecord", &WalletScripts::GetIncomRecord);
    add("GetWithdrawRecord", &WalletScripts::GetWithdrawRecord);
}

ScriptReply WalletScripts::GetAccountInfo(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const std::string todayStart = RecordPeriods::TodayStart(context_.Now());
    // One transaction around the sums keeps the three figures consistent with each other.
    const WalletBalance balance = context_.database().Transact(
        [&](Connection& connection) { return WalletTable(connection).Balance(request.userid, todayStart); });
    return ScriptReply::Done(Json{{"currentAccount", Yuan(balance.current)},
                                  {"totalAccount", Yuan(balance.total)},
                                  {"todayAccount", Yuan(balance.today)}});
}

ScriptReply WalletScripts::UserWithdrawWX(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"openid", "wxname", "money"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const std::optional<std::int64_t> fen = Fen(form.Text("money"));
    if (!fen)
        return ScriptReply::Refused(messages::kBadAmount);
    // Fen accepts "0" and "0.99" as well-formed amounts; they are turned away here, as 0 and 99
    // fen.
    if (*fen < kMinimumWithdrawal)
        return ScriptReply::Refused(messages::kAmountTooSmall);
    // One clock reading serves the token's expiry, the start of the day and the stored time, so
    // they cannot fall on different sides of midnight.
    const std::string now = context_.Now();
    const std::string todayStart = RecordPeriods::TodayStart(now);
    const std::string_view refusal = context_.database().Transact([&](Connection& connection) {
        // Holds the refusal, not the payee; empty means the withdrawal may go on.
        const std::string_view payee = CheckPayee(connection, request.userid, form, now);
        if (!payee.empty())
            return payee;
        WalletTable wallet(connection);
        // Withdrawals still being processed already count as spent. With 300 fen of income, a
        // first withdrawal of 200 leaves 100, and a second one of 200 is refused. An amount equal
        // to the balance passes.
        if (wallet.Balance(request.userid, todayStart).current < *fen)
            return messages::kBalanceLow;
        wallet.AddWithdrawal(request.userid, *fen, form.Text("openid"), form.Text("wxname"), "0", now);
        return std::string_view();
    });
    if (!refusal.empty())
        return ScriptReply::Refused(refusal);
    return ScriptReply::Done(messages::kWithdrawSubmitted);
}

ScriptReply WalletScripts::GetIncomRecord(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const auto incomes = context_.database().Transact(
        [&](Connection& connection) { return WalletTable(connection).Incomes(request.userid); });
    return ScriptReply::Done(Entries(incomes, false));
}

ScriptReply WalletScripts::GetWithdrawRecord(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const auto withdrawals = context_.database().Transact(
        [&](Connection& connection) { return WalletTable(connection).Withdrawals(request.userid); });
    return ScriptReply::Done(Entries(withdrawals, true));
}

}  // namespace standins::backend
