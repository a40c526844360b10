#pragma once
// The wallet scripts: the balances, the withdrawal to the messaging-service account, and the
// income and withdrawal records. Amounts are yuan with two decimals ("12.50").
//
// A withdrawal is paid only to the messaging-service identity bound to the user of the session:
// the one the user registered with, or the one the wallet bound. The first withdrawal of a user
// without one binds the identity the form names, when the form brings back the `wxtoken` of the
// user-information exchange that gave it. The withdrawal is recorded as being processed.

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class WalletScripts {
public:
    // The smallest withdrawal, in fen.
    static constexpr std::int64_t kMinimumWithdrawal = 100;

    explicit WalletScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

    // "12.50" for 1250 fen.
    [[nodiscard]] static std::string Yuan(std::int64_t fen);
    // A typed amount of yuan with at most two decimals, in fen; none for anything else.
    [[nodiscard]] static std::optional<std::int64_t> Fen(std::string_view yuan);

private:
    [[nodiscard]] ScriptReply GetAccountInfo(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply UserWithdrawWX(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetIncomRecord(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetWithdrawRecord(const ScriptRequest& request) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
